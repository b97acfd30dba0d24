// Plays the board's sound effects by name ("CandySounds/<name>"), dropping a repeat of the same name within
// 30 ms.
#pragma once

#include <functional>
#include <string>

namespace engine::audio
{
class AudioBackend;
}

namespace Pombrel::Game::Scenes
{

class ThreeMatchSoundManager
{
public:
    // The board's sounds go to this backend; without one they are only counted and heard by the
    // listener.
    static void SetBackend(engine::audio::AudioBackend* backend);
    // Called with the name of every sound that is played (not of the dropped repeats).
    static void SetListener(std::function<void(const std::string&)> listener);

    // A missing clip is logged once and otherwise ignored.
    static void PlaySound(const std::string& soundName);

    // Repeats of one name closer than this are dropped.
    static constexpr double RepeatWindowSeconds = 0.03;
};

} // namespace Pombrel::Game::Scenes
