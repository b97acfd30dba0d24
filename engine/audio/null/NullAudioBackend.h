// A silent sound backend that keeps every voice's state and clock, so tests can hear without speakers.
#pragma once

#include <optional>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine::audio
{

class NullAudioBackend final : public AudioBackend
{
public:
    NullAudioBackend();
    ~NullAudioBackend() override;

    using AudioBackend::LoadClip;
    // Reads only the header (WAV, Ogg Vorbis or Opus) for the length.
    AudioClipPtr LoadClip(std::span<const std::uint8_t> bytes, const std::string& name) override;
    // The length is read from the header (and an Ogg stream's last page) of the file where it lies.
    bool ReadsWholeClips() const override { return false; }
    // A clip of the given length for tests that need no file.
    static AudioClipPtr MakeClip(const std::string& name, double durationSeconds);

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    VoiceId GetMusicVoice() const override { return m_musicVoice; }
    void Play(VoiceId voice, const AudioClipPtr& clip, const VoiceParams& params = {}) override;
    void SetParams(VoiceId voice, const VoiceParams& params) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    VoiceParams GetParams(VoiceId voice) const override;
    void Update(float realDeltaSeconds) override;

    // What a voice is doing, for tests.
    struct VoiceState
    {
        AudioClipPtr clip;
        VoiceParams params;
        bool playing = false;
        bool paused = false;
        double position = 0; // seconds into the clip
        int loopsCompleted = 0;
        int playCount = 0;
    };
    std::optional<VoiceState> GetVoice(VoiceId voice) const;
    int VoiceCount() const { return static_cast<int>(m_voices.size()); }

private:
    VoiceState* Find(VoiceId voice);
    const VoiceState* Find(VoiceId voice) const;

    std::unordered_map<VoiceId, VoiceState> m_voices;
    VoiceId m_nextVoice = 1;
    VoiceId m_musicVoice = kNoVoice;
};

} // namespace engine::audio
