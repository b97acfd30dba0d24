// One voice of a sound group: the sound it plays, its priority, volume, mute and fades.
#pragma once

#include <memory>

#include "framework/resource/Asset.h"
#include "framework/sound/ISoundAgentHelper.h"
#include "framework/sound/SoundTypes.h"

namespace framework
{

class SoundGroup;

class SoundAgent
{
public:
    SoundAgent(SoundGroup& group, std::unique_ptr<ISoundAgentHelper> helper);
    ~SoundAgent();
    SoundAgent(const SoundAgent&) = delete;
    SoundAgent& operator=(const SoundAgent&) = delete;

    SoundGroup& Group() const { return m_group; }
    ISoundAgentHelper& Helper() const { return *m_helper; }
    // The serial id of the sound it plays; 0 when free.
    int SerialId() const { return m_serialId; }
    bool IsInUse() const { return m_serialId != 0; }
    bool IsPlaying() const { return IsInUse() && m_helper->IsPlaying(); }
    bool IsPaused() const { return m_paused; }
    int Priority() const { return m_priority; }
    bool MuteInSoundGroup() const { return m_muteInSoundGroup; }
    void SetMuteInSoundGroup(bool mute);
    float VolumeInSoundGroup() const { return m_volumeInSoundGroup; }
    void SetVolumeInSoundGroup(float volume);
    // When the current sound was set, on the manager's clock: the oldest of equals is replaced first.
    double SetSoundAssetTime() const { return m_setTime; }

    // Takes the asset and plays it; false (agent left free) when the helper cannot play it.
    bool Play(int serialId, const Asset& soundAsset, const PlaySoundParams& params, double now);
    void Stop(float fadeOutSeconds);
    void Pause(float fadeOutSeconds);
    void Resume(float fadeInSeconds);
    // Stops at once and frees the agent; the asset is handed to `release`.
    Asset Reset();

    // Group volume or mute changed.
    void Refresh();
    // Fades on real time; frees the agent once its sound has ended. Returns the asset of a sound that
    // ended in this call (to give back to the resource manager), else an empty asset.
    Asset Update(float realElapsedSeconds);

private:
    enum class AfterFade
    {
        None,
        Stop,
        Pause,
    };
    void StartFade(float from, float to, float seconds, AfterFade after);
    void ApplyVolume();

    SoundGroup& m_group;
    std::unique_ptr<ISoundAgentHelper> m_helper;
    Asset m_asset;
    int m_serialId = 0;
    int m_priority = 0;
    bool m_muteInSoundGroup = false;
    float m_volumeInSoundGroup = 1;
    bool m_paused = false;
    double m_setTime = 0;
    // Fade factor, multiplied into the volume.
    float m_fade = 1;
    float m_fadeFrom = 1, m_fadeTo = 1, m_fadeElapsed = 0, m_fadeDuration = 0;
    AfterFade m_afterFade = AfterFade::None;
};

} // namespace framework
