// A sound agent's voice on the engine's audio backend.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "framework/sound/ISoundAgentHelper.h"

namespace framework
{

// Plays assets holding an engine::audio::AudioClip. Each helper owns one voice of the backend, or uses
// the backend's music voice when asked (for the music group, whose one agent streams long tracks).
// The backend must outlive the helper. It cannot seek, so a start time is ignored.
class EngineSoundAgentHelper : public ISoundAgentHelper
{
public:
    explicit EngineSoundAgentHelper(engine::audio::AudioBackend& backend, bool useMusicVoice = false);
    ~EngineSoundAgentHelper() override;

    bool SetSoundAsset(const Asset& soundAsset) override;
    void Play(float time) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void Reset() override;
    bool IsPlaying() const override;
    float Length() const override;
    void SetLoop(bool loop) override;
    void SetVolume(float volume) override;
    void SetPitch(float pitch) override;
    void SetMute(bool mute) override;

    engine::audio::VoiceId Voice() const { return m_voice; }

private:
    void Apply();

    engine::audio::AudioBackend& m_backend;
    engine::audio::VoiceId m_voice;
    bool m_ownsVoice;
    engine::audio::AudioClipPtr m_clip;
    engine::audio::VoiceParams m_params;
};

} // namespace framework
