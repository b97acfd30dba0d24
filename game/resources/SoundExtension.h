// The game's conventions on top of the framework's sound manager: music by sound-table id, stored group switches.
#pragma once

#include <optional>
#include <string>

#include "framework/core/UserData.h"

namespace framework
{
class SoundManager;
}

namespace Quindle
{

// Sounds are asked for by the id of a sound-table row; the clip is found through the asset table by the
// row's asset id. A missing row or asset id plays nothing and says nothing.
class SoundExtension
{
public:
    static constexpr float FadeVolumeDuration = 1.0f;
    static constexpr int MusicPriority = 64;
    static constexpr int MusicLoadPriority = 20;
    static constexpr int SoundLoadPriority = 30;

    // Plays the row as music and remembers its serial id. Music already playing is not stopped.
    static std::optional<int> PlayMusic(framework::SoundManager& soundComponent, int musicId,
                                        framework::UserData userData = {});
    // Stops the remembered music with a one-second fade-out and forgets it.
    static void StopMusic(framework::SoundManager& soundComponent);
    static std::optional<int> MusicSerialId() { return s_MusicSerialId; }
    // Plays the row as an effect with every field of the row applied.
    static std::optional<int> PlaySound(framework::SoundManager& soundComponent, int soundId);

    // True for an empty name or a group that does not exist.
    static bool IsMuted(framework::SoundManager& soundComponent, const std::string& soundGroupName);
    // Sets the group's switch, stores it under "Setting.<group>Muted" and saves the settings store.
    static void Mute(framework::SoundManager& soundComponent, const std::string& soundGroupName, bool mute);
    // 0 for an empty name or a group that does not exist.
    static float GetVolume(framework::SoundManager& soundComponent, const std::string& soundGroupName);
    // Sets the group's volume, stores it under "Setting.<group>Volume" and saves the settings store.
    static void SetVolume(framework::SoundManager& soundComponent, const std::string& soundGroupName, float volume);

    // Forgets the remembered music (a new run of the game starts without any).
    static void Reset() { s_MusicSerialId.reset(); }

private:
    static inline std::optional<int> s_MusicSerialId;
};

} // namespace Quindle
