// Parameters of a sound to play and the reasons a sound can fail to play.
#pragma once

namespace framework
{

struct PlaySoundParams
{
    float time = 0; // where to start, in seconds (backends that cannot seek start at 0)
    bool muteInSoundGroup = false;
    bool loop = false;
    int priority = 0;             // higher sounds may take the agent of lower ones when a group is full
    float volumeInSoundGroup = 1; // multiplied by the group's volume
    float fadeInSeconds = 0;
    float pitch = 1;
    float panStereo = 0; // the positional values are kept for backends that place sounds
    float spatialBlend = 0;
    float maxDistance = 100;
    float dopplerLevel = 1;
};

enum class PlaySoundErrorCode
{
    Unknown,
    SoundGroupNotExist,
    SoundGroupHasNoAgent,
    LoadAssetFailure,
    IgnoredDueToLowPriority,
    SetSoundAssetFailure,
};

const char* ToString(PlaySoundErrorCode code);

} // namespace framework
