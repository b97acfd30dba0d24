// Agent choice and the group-wide volume and mute.
#include "framework/sound/SoundGroup.h"

#include <algorithm>

namespace framework
{

// Holds the agents that share one volume and mute, and picks the agent for a new sound. A new
// volume or mute is stored first and then spread through each agent's Refresh, which reads it back
// from the group. ChooseAgent changes no agent, so the caller has to reset the one it gets.
SoundGroup::SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume)
    : m_name(std::move(name)), m_avoidSamePriority(avoidBeingReplacedBySamePriority), m_mute(mute),
      m_volume(std::clamp(volume, 0.0f, 1.0f))
{
}

void SoundGroup::SetMute(bool mute)
{
    m_mute = mute;
    for (auto& a : m_agents)
        a->Refresh();
}

void SoundGroup::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& a : m_agents)
        a->Refresh();
}

void SoundGroup::AddSoundAgent(std::unique_ptr<ISoundAgentHelper> helper)
{
    // A null helper adds no agent, so a group can have fewer than were asked for.
    if (!helper) return;
    auto agent = std::make_unique<SoundAgent>(*this, std::move(helper));
    agent->Refresh();
    m_agents.push_back(std::move(agent));
}

SoundAgent* SoundGroup::FindAgent(int serialId) const
{
    // Free agents hold id 0 and would match.
    if (serialId == 0) return nullptr;
    for (const auto& a : m_agents)
        if (a->SerialId() == serialId) return a.get();
    return nullptr;
}

SoundAgent* SoundGroup::ChooseAgent(int priority, PlaySoundErrorCode& errorCode) const
{
    if (m_agents.empty())
    {
        errorCode = PlaySoundErrorCode::SoundGroupHasNoAgent;
        return nullptr;
    }
    SoundAgent* candidate = nullptr;
    for (const auto& a : m_agents)
    {
        if (!a->IsInUse()) return a.get();
        const bool mayTake = a->Priority() < priority || (!m_avoidSamePriority && a->Priority() == priority);
        if (!mayTake) continue;
        // For a new sound of priority 5 and agents at 3 (set at 10 s), 3 (set at 4 s) and 7, the
        // one set at 4 s is taken.
        if (!candidate || a->Priority() < candidate->Priority() ||
            (a->Priority() == candidate->Priority() &&
             a->SetSoundAssetTime() < candidate->SetSoundAssetTime()))
            candidate = a.get();
    }
    if (!candidate) errorCode = PlaySoundErrorCode::IgnoredDueToLowPriority;
    return candidate;
}

} // namespace framework
