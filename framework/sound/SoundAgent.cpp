// Playback, fades and the end of a sound on one agent.
#include "framework/sound/SoundAgent.h"

#include <algorithm>

#include "framework/sound/SoundGroup.h"

namespace framework
{

// Runs one sound at a time on a helper, from Play through fades and pauses until the agent is free
// again. A nonzero serial id marks the agent as in use; Stop leaves it set, and Reset clears it
// and returns the asset for the caller to unload. StartFade records where a fade goes and what
// follows it, while Update moves it forward, so Update has to be called regularly.
const char* ToString(PlaySoundErrorCode code)
{
    switch (code)
    {
    case PlaySoundErrorCode::Unknown:
        return "Unknown";
    case PlaySoundErrorCode::SoundGroupNotExist:
        return "SoundGroupNotExist";
    case PlaySoundErrorCode::SoundGroupHasNoAgent:
        return "SoundGroupHasNoAgent";
    case PlaySoundErrorCode::LoadAssetFailure:
        return "LoadAssetFailure";
    case PlaySoundErrorCode::IgnoredDueToLowPriority:
        return "IgnoredDueToLowPriority";
    case PlaySoundErrorCode::SetSoundAssetFailure:
        return "SetSoundAssetFailure";
    }
    return "?";
}

SoundAgent::SoundAgent(SoundGroup& group, std::unique_ptr<ISoundAgentHelper> helper)
    : m_group(group), m_helper(std::move(helper))
{
}

SoundAgent::~SoundAgent()
{
    if (m_helper) m_helper->Reset();
}

void SoundAgent::SetMuteInSoundGroup(bool mute)
{
    m_muteInSoundGroup = mute;
    Refresh();
}

void SoundAgent::SetVolumeInSoundGroup(float volume)
{
    m_volumeInSoundGroup = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void SoundAgent::Refresh()
{
    // Either mute silences the sound and neither overwrites the other, so unmuting the group keeps
    // an agent silent that is muted on its own.
    m_helper->SetMute(m_group.Mute() || m_muteInSoundGroup);
    ApplyVolume();
}

void SoundAgent::ApplyVolume()
{
    // With a group volume of 0.5, an own volume of 0.8 and a fade factor of 0.5, the helper gets
    // 0.2.
    m_helper->SetVolume(m_group.Volume() * m_volumeInSoundGroup * m_fade);
}

bool SoundAgent::Play(int serialId, const Asset& soundAsset, const PlaySoundParams& params, double now)
{
    // The asset returned by Reset is dropped here, so a caller that has to unload it resets the
    // agent first, as the sound manager does.
    if (IsInUse()) Reset();
    if (!m_helper->SetSoundAsset(soundAsset)) return false;
    m_asset = soundAsset;
    m_serialId = serialId;
    m_priority = params.priority;
    m_muteInSoundGroup = params.muteInSoundGroup;
    m_volumeInSoundGroup = std::clamp(params.volumeInSoundGroup, 0.0f, 1.0f);
    m_paused = false;
    m_setTime = now;
    m_helper->SetLoop(params.loop);
    m_helper->SetPitch(params.pitch);
    m_afterFade = AfterFade::None;
    m_fadeDuration = 0;
    m_fade = 1;
    // Set up before the helper plays, so that the voice starts at volume 0 and not with a burst at
    // full volume.
    if (params.fadeInSeconds > 0) StartFade(0, 1, params.fadeInSeconds, AfterFade::None);
    Refresh();
    m_helper->Play(params.time);
    return true;
}

void SoundAgent::StartFade(float from, float to, float seconds, AfterFade after)
{
    m_fadeFrom = from;
    m_fadeTo = to;
    m_fadeElapsed = 0;
    m_fadeDuration = seconds;
    m_afterFade = after;
    m_fade = from;
    ApplyVolume();
}

void SoundAgent::Stop(float fadeOutSeconds)
{
    if (!IsInUse()) return;
    if (fadeOutSeconds > 0 && !m_paused)
    {
        // Starts from the current factor: a stop during a fade-in that has reached 0.4 falls from
        // 0.4 to 0 without a jump.
        StartFade(m_fade, 0, fadeOutSeconds, AfterFade::Stop);
        return;
    }
    m_helper->Stop();
}

void SoundAgent::Pause(float fadeOutSeconds)
{
    if (!IsInUse() || m_paused) return;
    if (fadeOutSeconds > 0)
    {
        StartFade(m_fade, 0, fadeOutSeconds, AfterFade::Pause);
        return;
    }
    m_paused = true;
    m_helper->Pause();
}

void SoundAgent::Resume(float fadeInSeconds)
{
    if (!IsInUse()) return;
    if (m_afterFade == AfterFade::Pause)
        m_afterFade = AfterFade::None; // a pause still fading out is called off
    if (m_paused)
    {
        m_paused = false;
        m_helper->Resume();
    }
    if (fadeInSeconds > 0)
        StartFade(0, 1, fadeInSeconds, AfterFade::None);
    else
    {
        // Update advances only fades with a positive duration, so 0 ends one that is still
        // running.
        m_fadeDuration = 0;
        m_fade = 1;
        ApplyVolume();
    }
}

Asset SoundAgent::Reset()
{
    m_helper->Reset();
    Asset asset = std::move(m_asset);
    m_asset = Asset();
    m_serialId = 0;
    m_priority = 0;
    m_muteInSoundGroup = false;
    m_volumeInSoundGroup = 1;
    m_paused = false;
    m_fade = 1;
    m_fadeDuration = 0;
    m_afterFade = AfterFade::None;
    return asset;
}

Asset SoundAgent::Update(float realElapsedSeconds)
{
    if (!IsInUse()) return Asset();
    if (m_fadeDuration > 0)
    {
        m_fadeElapsed += realElapsedSeconds;
        // Capped at 1 so that a long frame lands on the target. A fade from 1 to 0 over 0.5 s has
        // t = 0.4 and a factor of 0.6 after 0.2 s.
        const float t = std::min(1.0f, m_fadeElapsed / m_fadeDuration);
        m_fade = m_fadeFrom + (m_fadeTo - m_fadeFrom) * t;
        ApplyVolume();
        if (t >= 1)
        {
            m_fadeDuration = 0;
            const AfterFade after = m_afterFade;
            m_afterFade = AfterFade::None;
            if (after == AfterFade::Stop)
                m_helper->Stop();
            else if (after == AfterFade::Pause)
            {
                // Keeps the check at the end of Update from taking the paused voice for a sound
                // that has ended.
                m_paused = true;
                m_helper->Pause();
            }
        }
    }
    // A sound that ended (or was stopped) frees its agent.
    if (!m_paused && !m_helper->IsPlaying()) return Reset();
    return Asset();
}

} // namespace framework
