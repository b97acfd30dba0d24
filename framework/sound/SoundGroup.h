// A named group of sound agents with its own volume and mute ("Music", "Sound", "UISound").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/sound/SoundAgent.h"

namespace framework
{

class SoundGroup
{
public:
    SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume);
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    const std::string& Name() const { return m_name; }
    int SoundAgentCount() const { return static_cast<int>(m_agents.size()); }
    // When set, a sound never takes the agent of a sound of the same priority.
    bool AvoidBeingReplacedBySamePriority() const { return m_avoidSamePriority; }
    void SetAvoidBeingReplacedBySamePriority(bool avoid) { m_avoidSamePriority = avoid; }
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);
    float Volume() const { return m_volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    void AddSoundAgent(std::unique_ptr<ISoundAgentHelper> helper);
    const std::vector<std::unique_ptr<SoundAgent>>& Agents() const { return m_agents; }
    SoundAgent* FindAgent(int serialId) const;

    // A free agent, else the one holding the lowest priority below (or equal to, unless avoided) the
    // new sound's, the oldest first. Null with the reason in `errorCode` when none may be taken.
    SoundAgent* ChooseAgent(int priority, PlaySoundErrorCode& errorCode) const;

private:
    std::string m_name;
    bool m_avoidSamePriority;
    bool m_mute;
    float m_volume;
    std::vector<std::unique_ptr<SoundAgent>> m_agents;
};

} // namespace framework
