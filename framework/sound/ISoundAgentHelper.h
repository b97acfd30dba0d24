// The voice behind a sound agent: plays one sound asset at a time on the audio backend.
#pragma once

#include "framework/resource/Asset.h"

namespace framework
{

// Fades and the group's volume and mute are worked out by the agent, which hands the helper plain
// settings; the helper only has to apply them.
class ISoundAgentHelper
{
public:
    virtual ~ISoundAgentHelper() = default;

    // False when the asset is not a sound this helper can play.
    virtual bool SetSoundAsset(const Asset& soundAsset) = 0;
    // Starts the set asset from `time` seconds (or from the start when the backend cannot seek).
    virtual void Play(float time) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Stops and forgets the asset.
    virtual void Reset() = 0;
    // Sounding (muted counts, paused does not); false once a sound that does not loop has ended.
    virtual bool IsPlaying() const = 0;
    // Length of the set sound in seconds; 0 without one.
    virtual float Length() const = 0;

    virtual void SetLoop(bool loop) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetMute(bool mute) = 0;
};

} // namespace framework
