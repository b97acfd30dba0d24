// Plays the board's sound effects by name ("CandySounds/<name>"), dropping a repeat of the same name within
// 30 ms, while the sound switch of the settings is on (a fresh install has it on). A looping sound plays
// until it is stopped.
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

    // A played sound, for stopping a looping one; 0 for none.
    using SoundHandle = unsigned;

    // A missing clip is logged once and otherwise ignored. A looping sound keeps its voice until
    // StopSound.
    static SoundHandle PlaySound(const std::string& soundName, bool loop = false);
    static void StopSound(SoundHandle handle);
    // A looping sound that has not been stopped is still playing.
    static bool IsPlaying(SoundHandle handle);

    // The switches the settings dialog writes ("Setting.SoundMuted", "Setting.MusicMuted"): a missing
    // switch reads as on.
    static bool IsSoundEnabled();
    static void SetSoundEnabled(bool on);
    static void SetMusicEnabled(bool on);
    static void ToggleSound();
    static void ToggleMusic();

    // Repeats of one name closer than this are dropped.
    static constexpr double RepeatWindowSeconds = 0.03;
};

} // namespace Pombrel::Game::Scenes
