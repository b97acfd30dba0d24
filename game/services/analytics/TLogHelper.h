// The one queue through which every analytics event leaves the game: events are kept in the order recorded
// and handed to the maker's SDK on every even frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/MonoSingleton.h"

namespace Quindle
{

// Parameter values are always texts, in the order their producer put them.
using EventParams = std::vector<std::pair<std::string, std::string>>;

class TLogHelper : public MonoSingleton<TLogHelper>
{
public:
    // Queues a copy of the event; the caller may reuse its map at once. Never fails, never waits.
    void Record(const std::string& path, const EventParams& dirc);
    void Record(std::string path, EventParams&& dirc);
    static void Send(const std::string& path, const EventParams& dirc) { Instance()->Record(path, dirc); }
    static void Send(std::string path, EventParams&& dirc)
    {
        Instance()->Record(std::move(path), std::move(dirc));
    }

    std::size_t Queued() const { return m_names.size(); }
    // Events handed over so far in this run (for the run report).
    std::uint64_t Delivered() const { return m_delivered; }
    // Hands the queue over now, whatever the frame (a test or the end of the run).
    void FlushNow() { Flush(); }

protected:
    void Update() override;

private:
    void Flush();

    std::vector<std::string> m_names;
    std::vector<EventParams> m_params;
    std::uint64_t m_delivered = 0;
};

} // namespace Quindle
