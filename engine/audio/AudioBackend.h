// The sound interface of the engine: clips loaded from WAV/Ogg, voices that play them, one music voice.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine::audio
{

// A voice plays one clip at a time, like a sound source in the scene. 0 is no voice.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

struct VoiceParams
{
    bool loop = false;
    float volume = 1.0f; // 0..1
    float pitch = 1.0f;  // speed and pitch together, kept within MinPitch..MaxPitch
    bool mute = false;   // silent but still running, so unmuting picks up where it would be
    bool operator==(const VoiceParams&) const = default;
};

class AudioBackend
{
public:
    static constexpr float MinPitch = 0.25f;
    static constexpr float MaxPitch = 4.0f;

    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // nullptr (logged with the name) when the file is missing or not a sound this backend reads.
    AudioClipPtr LoadClip(const std::string& path);
    virtual AudioClipPtr LoadClip(std::span<const std::uint8_t> bytes, const std::string& name) = 0;
    // Whether a clip is made from all of its bytes (to be played), rather than from the few that say how long
    // it lasts; a backend that plays nothing reads its files where they lie.
    virtual bool ReadsWholeClips() const { return true; }

    virtual VoiceId CreateVoice() = 0;
    // Stops it; the id is unknown afterwards and further calls with it do nothing.
    virtual void DestroyVoice(VoiceId voice) = 0;
    // The voice that music plays on; it always exists and is never taken by other sounds.
    virtual VoiceId GetMusicVoice() const = 0;

    // From the start, replacing whatever the voice was playing.
    virtual void Play(VoiceId voice, const AudioClipPtr& clip, const VoiceParams& params = {}) = 0;
    // Volume and mute apply at once; loop and pitch may wait for the next Play where the backend
    // cannot change them while playing.
    virtual void SetParams(VoiceId voice, const VoiceParams& params) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // Sounding now (muted counts, paused does not); false once a clip that does not loop has ended.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    virtual VoiceParams GetParams(VoiceId voice) const = 0;

    // Once a frame with unscaled time: sounds run on the clock, not on the game's time scale.
    virtual void Update(float realDeltaSeconds) = 0;

    static float ClampPitch(float pitch);

protected:
    AudioBackend() = default;
};

} // namespace engine::audio
