// The run's event log (quindle --event-log FILE): every notification of the game's event bus, every form
// opened and closed, one line each with its frame, so that two runs of the same seed and input can be
// compared line by line and a change of behaviour shows as a diff.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace framework
{
class EventManager;
class GameEventArgs;
} // namespace framework

namespace Quindle
{

class GameEventLog
{
public:
    // Opens (truncates) the file; `ok` reads false, and nothing is written, when it cannot be made.
    GameEventLog(const std::string& path, framework::EventManager& events);
    ~GameEventLog();
    GameEventLog(const GameEventLog&) = delete;
    GameEventLog& operator=(const GameEventLog&) = delete;

    bool ok() const { return m_file != nullptr; }

private:
    void Write(const std::string& line);
    void OnOpened(const void* sender, const framework::GameEventArgs& e);
    void OnClosed(const void* sender, const framework::GameEventArgs& e);

    std::FILE* m_file = nullptr;
    framework::EventManager& m_events;
};

} // namespace Quindle
