// Sound through SDL_mixer: clips decoded into mixer chunks, each playing voice on a mixer channel.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio
{

struct SdlAudioOptions
{
    std::string driver; // empty: SDL's choice; "dummy" plays to nowhere in real time
    int frequency = 44100;
    int mixChannels = 32; // sounds at once, the music channel aside
};

class MixerDevice;

class SdlAudioBackend final : public AudioBackend
{
    struct Private
    {
    };

public:
    // nullptr (and error set) when no sound device opens; one backend at a time owns the device.
    static std::unique_ptr<SdlAudioBackend> Create(const SdlAudioOptions& options = {},
                                                   std::string* error = nullptr);
    SdlAudioBackend(Private, std::shared_ptr<MixerDevice> device, int channels);
    ~SdlAudioBackend() override;

    using AudioBackend::LoadClip;
    AudioClipPtr LoadClip(std::span<const std::uint8_t> bytes, const std::string& name) override;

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

private:
    struct Voice
    {
        VoiceId id = kNoVoice;
        AudioClipPtr clip;
        VoiceParams params;
        int channel = -1;
        bool paused = false;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    bool Sounding(const Voice& v) const;
    int FreeChannel() const;
    void Halt(Voice& v);
    void Release(Voice& v);
    void ApplyVolume(const Voice& v) const;

    std::shared_ptr<MixerDevice> m_device;
    int m_channels;
    std::unordered_map<VoiceId, Voice> m_voices;
    std::vector<VoiceId> m_channelOwner;
    VoiceId m_nextVoice = 1;
    VoiceId m_musicVoice = kNoVoice;
};

} // namespace engine::audio
