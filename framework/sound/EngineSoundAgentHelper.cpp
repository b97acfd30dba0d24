// Voices of the audio backend behind the framework's sound agents.
#include "framework/sound/EngineSoundAgentHelper.h"

namespace framework
{

// Drives one backend voice for a sound agent. The setters keep loop, volume, pitch and mute in one
// parameter block and push all of it to the voice through Apply; Play sends the same block along
// with the clip, so settings made before Play still count. The voice is fixed at construction,
// either created here or borrowed as the backend's music voice.
EngineSoundAgentHelper::EngineSoundAgentHelper(engine::audio::AudioBackend& backend, bool useMusicVoice)
    : m_backend(backend), m_voice(useMusicVoice ? backend.GetMusicVoice() : backend.CreateVoice()),
      m_ownsVoice(!useMusicVoice)
{
}

EngineSoundAgentHelper::~EngineSoundAgentHelper()
{
    // A borrowed music voice is stopped but not destroyed, since it was not created here.
    if (m_ownsVoice)
        m_backend.DestroyVoice(m_voice);
    else
        m_backend.Stop(m_voice);
}

bool EngineSoundAgentHelper::SetSoundAsset(const Asset& soundAsset)
{
    auto clip = soundAsset.Get<engine::audio::AudioClip>();
    // A refused asset leaves the previous clip set.
    if (!clip) return false;
    // Clips are never changed once loaded; the backend's interface just takes them unqualified.
    m_clip = std::const_pointer_cast<engine::audio::AudioClip>(clip);
    return true;
}

void EngineSoundAgentHelper::Play(float)
{
    if (m_clip) m_backend.Play(m_voice, m_clip, m_params);
}

void EngineSoundAgentHelper::Stop()
{
    m_backend.Stop(m_voice);
}
void EngineSoundAgentHelper::Pause()
{
    m_backend.Pause(m_voice);
}
void EngineSoundAgentHelper::Resume()
{
    m_backend.Resume(m_voice);
}

void EngineSoundAgentHelper::Reset()
{
    // m_params survives the reset, so the next sound inherits these settings until the agent sets
    // them again.
    m_backend.Stop(m_voice);
    m_clip.reset();
}

bool EngineSoundAgentHelper::IsPlaying() const
{
    return m_clip && m_backend.IsPlaying(m_voice);
}

float EngineSoundAgentHelper::Length() const
{
    return m_clip ? static_cast<float>(m_clip->Duration()) : 0.0f;
}

void EngineSoundAgentHelper::Apply()
{
    m_backend.SetParams(m_voice, m_params);
}

void EngineSoundAgentHelper::SetLoop(bool loop)
{
    m_params.loop = loop;
    Apply();
}
void EngineSoundAgentHelper::SetVolume(float volume)
{
    m_params.volume = volume;
    Apply();
}
void EngineSoundAgentHelper::SetPitch(float pitch)
{
    m_params.pitch = engine::audio::AudioBackend::ClampPitch(pitch);
    Apply();
}
void EngineSoundAgentHelper::SetMute(bool mute)
{
    m_params.mute = mute;
    Apply();
}

} // namespace framework
