// Events of the sound manager: a sound that started, a sound that could not.
#pragma once

#include <string>

#include "framework/core/UserData.h"
#include "framework/event/GameEventArgs.h"
#include "framework/sound/SoundTypes.h"

namespace framework
{

// Carries the outcome of a play request to listeners, with one type for a sound that started and
// one for a sound that did not. The sound manager acquires either from the reference pool, fills
// it and hands it to the event manager. The serial id matches the one PlaySound returned.
struct PlaySoundSuccessEventArgs : GameEventArgsOf<PlaySoundSuccessEventArgs>
{
    int serialId = 0;
    std::string soundAssetName;
    std::string soundGroupName;
    float duration = 0; // seconds the asset took to load
    UserData userData;
    void Clear() override
    {
        serialId = 0;
        soundAssetName.clear();
        soundGroupName.clear();
        duration = 0;
        // Otherwise an object waiting in the pool could keep the caller's data alive.
        userData.reset();
    }
};

struct PlaySoundFailureEventArgs : GameEventArgsOf<PlaySoundFailureEventArgs>
{
    int serialId = 0;
    std::string soundAssetName;
    std::string soundGroupName;
    PlaySoundParams playSoundParams;
    PlaySoundErrorCode errorCode = PlaySoundErrorCode::Unknown;
    std::string errorMessage;
    UserData userData;
    void Clear() override
    {
        serialId = 0;
        soundAssetName.clear();
        soundGroupName.clear();
        playSoundParams = {};
        errorCode = PlaySoundErrorCode::Unknown;
        errorMessage.clear();
        userData.reset();
    }
};

} // namespace framework
