// The game's way of playing sound: music and effects by sound row id, clips by asset id, stored switches.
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

class Entity;

// Rows come from the Sound table, clips from the asset table; mute and volume changes are stored in the
// settings under "Setting.<group>Muted" and "Setting.<group>Volume" and saved at once. A missing row, asset
// or group plays, changes and stores nothing.
class SoundExtension
{
public:
    static constexpr float FadeVolumeDuration = 1.0f;

    // Plays the row as music and remembers it; music already playing goes on (stop it first if need be).
    static std::optional<int> PlayMusic(framework::SoundManager& soundComponent, int musicId,
                                        framework::UserData userData = {});
    // Fades the remembered music out over a second and forgets it.
    static void StopMusic(framework::SoundManager& soundComponent);
    static std::optional<int> MusicSerialId() { return s_MusicSerialId; }

    // The row as an effect, with all its settings.
    static std::optional<int> PlaySound(framework::SoundManager& soundComponent, int soundId);
    // The clip of an asset id, in the group "Sound" at full volume.
    static std::optional<int> PlaySound(framework::SoundManager& soundComponent, int soundId, bool loop);
    // The clip of an asset id in the group "Sound". The framework's sounds do not follow entities yet, so
    // a binding entity is accepted and not followed (the clips played this way are not positional).
    static std::optional<int> PlaySound(framework::SoundManager& soundComponent, int assetId,
                                        float soundVolume, bool loop, Entity* bindingEntity,
                                        framework::UserData userData);

    // True for an empty name or a group that does not exist.
    static bool IsMuted(framework::SoundManager& soundComponent, const std::string& soundGroupName);
    static void Mute(framework::SoundManager& soundComponent, const std::string& soundGroupName, bool mute);
    // 0 for an empty name or a group that does not exist.
    static float GetVolume(framework::SoundManager& soundComponent, const std::string& soundGroupName);
    static void SetVolume(framework::SoundManager& soundComponent, const std::string& soundGroupName,
                          float volume);

    static std::string MutedKey(const std::string& soundGroupName);
    static std::string VolumeKey(const std::string& soundGroupName);

private:
    static inline std::optional<int> s_MusicSerialId;
};

} // namespace Quindle
