// Sound loads, agent choice and the events of playing sounds.
#include "framework/sound/SoundManager.h"

#include "engine/core/Log.h"
#include "framework/event/EventManager.h"
#include "framework/resource/IResourceManager.h"
#include "framework/resource/ManagerLoadCallbacks.h"
#include "framework/sound/SoundEvents.h"

namespace framework
{

// Turns a play request into an asset load and then into a sound on an agent of the named group.
// PlaySound gives out a serial id and starts the load; OnLoadSuccess picks the agent, starts the
// sound and fires the outcome. While the load runs, the id waits in m_loading, or in
// m_releaseOnLoad once the sound has been stopped. Update has to run regularly, as it drives the
// fades and gives back the assets of sounds that ended.
SoundManager::SoundManager(EventManager& eventManager)
    : m_eventManager(eventManager), m_self(std::make_shared<SoundManager*>(this))
{
    // One set of callbacks serves every load; the Loading record passed as user data tells them
    // apart.
    m_loadCallbacks =
        MakeManagerLoadCallbacks(m_self, "sound", &SoundManager::OnLoadSuccess, &SoundManager::OnLoadFailure);
}

SoundManager::~SoundManager()
{
    // Sounds still in use are unloaded here, so the resource manager must still exist unless
    // Shutdown was called earlier.
    Shutdown();
}

bool SoundManager::AddSoundGroup(const std::string& soundGroupName, SoundGroupOptions options)
{
    if (soundGroupName.empty() || HasSoundGroup(soundGroupName)) return false;
    if (!m_factory)
    {
        engine::Log::Error("Sound group '" + soundGroupName + "' needs an agent helper factory.");
        return false;
    }
    auto group = std::make_unique<SoundGroup>(soundGroupName, options.avoidBeingReplacedBySamePriority,
                                              options.mute, options.volume);
    // With an agentCount of 0, or a factory that returns only null, the group is still added, and
    // PlaySound then fails with SoundGroupHasNoAgent.
    for (int i = 0; i < options.agentCount; ++i)
        group->AddSoundAgent(m_factory(soundGroupName, i));
    m_groups.emplace(soundGroupName, std::move(group));
    return true;
}

SoundGroup* SoundManager::GetSoundGroup(const std::string& soundGroupName) const
{
    auto it = m_groups.find(soundGroupName);
    return it == m_groups.end() ? nullptr : it->second.get();
}

std::vector<SoundGroup*> SoundManager::GetAllSoundGroups() const
{
    std::vector<SoundGroup*> out;
    for (const auto& [name, g] : m_groups)
        out.push_back(g.get());
    return out;
}

void SoundManager::FireFailure(int serialId, const std::string& assetName, const std::string& groupName,
                               const PlaySoundParams& params, PlaySoundErrorCode code,
                               const std::string& error, UserData userData)
{
    // Losing out on priority is ordinary in a full group, so it is fired as an event but not
    // logged.
    if (code != PlaySoundErrorCode::IgnoredDueToLowPriority) engine::Log::Warning(error);
    auto e = ReferencePool::Acquire<PlaySoundFailureEventArgs>();
    e->serialId = serialId;
    e->soundAssetName = assetName;
    e->soundGroupName = groupName;
    e->playSoundParams = params;
    e->errorCode = code;
    e->errorMessage = error;
    e->userData = std::move(userData);
    m_eventManager.Fire(this, std::move(e));
}

int SoundManager::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                            int priority, const PlaySoundParams& params, UserData userData)
{
    // Taken before any check, so that a failed request has an id too. The first id is 1, which
    // leaves 0 to mean a free agent.
    const int serialId = ++m_serial;
    SoundGroup* group = GetSoundGroup(soundGroupName);
    // Stays Unknown when the resource manager is not set, as no enumerator stands for that case.
    PlaySoundErrorCode code = PlaySoundErrorCode::Unknown;
    std::string problem;
    if (!m_resourceManager)
        problem = "You must set resource manager first.";
    else if (!group)
    {
        code = PlaySoundErrorCode::SoundGroupNotExist;
        problem = "Sound group '" + soundGroupName + "' is not exist.";
    }
    else if (group->SoundAgentCount() == 0)
    {
        code = PlaySoundErrorCode::SoundGroupHasNoAgent;
        problem = "Sound group '" + soundGroupName + "' has no sound agent.";
    }
    if (!problem.empty())
    {
        FireFailure(serialId, soundAssetName, soundGroupName, params, code, problem, std::move(userData));
        return serialId;
    }
    auto loading = std::make_shared<Loading>();
    loading->serialId = serialId;
    loading->groupName = soundGroupName;
    loading->params = params;
    loading->userData = std::move(userData);
    // Must come before LoadAsset: a cached clip can answer inside that call, and an id inserted
    // after it would stay in m_loading for good. The outcome can therefore be fired before the
    // caller has the id.
    m_loading.insert(serialId);
    // This priority goes to the load alone; params.priority decides later which agent the sound
    // may take.
    m_resourceManager->LoadAsset(soundAssetName, AssetType::AudioClip, priority, m_loadCallbacks,
                                 UserData(loading));
    return serialId;
}

void SoundManager::Unload(const Asset& asset)
{
    // Reset and Update return an empty asset when there is nothing to give back, so their results
    // can be passed in unchecked.
    if (m_resourceManager && asset) m_resourceManager->UnloadAsset(asset);
}

void SoundManager::OnLoadSuccess(const std::string& assetName, const Asset& asset, float duration,
                                 const Loading& loading)
{
    // The sound was stopped while loading: its asset goes straight back and no event is fired.
    if (m_releaseOnLoad.erase(loading.serialId))
    {
        Unload(asset);
        return;
    }
    m_loading.erase(loading.serialId);
    SoundGroup* group = GetSoundGroup(loading.groupName);
    // Covers a missing group; ChooseAgent overwrites it when it finds no agent.
    PlaySoundErrorCode code = PlaySoundErrorCode::SoundGroupNotExist;
    SoundAgent* agent = group ? group->ChooseAgent(loading.params.priority, code) : nullptr;
    std::string problem;
    if (!agent)
        problem = code == PlaySoundErrorCode::IgnoredDueToLowPriority
                      ? "Sound '" + assetName + "' is ignored: every agent of group '" + loading.groupName +
                            "' plays a sound of higher priority."
                      : "Sound group '" + loading.groupName + "' is not exist.";
    else
    {
        Unload(agent->Reset()); // the sound it took the agent from
        if (!agent->Play(loading.serialId, asset, loading.params, m_clock))
        {
            code = PlaySoundErrorCode::SetSoundAssetFailure;
            problem = "Can not set sound asset '" + assetName + "'.";
        }
    }
    if (!problem.empty())
    {
        // No agent kept the asset. On success the agent holds it until it is reset.
        Unload(asset);
        FireFailure(loading.serialId, assetName, loading.groupName, loading.params, code, problem,
                    loading.userData);
        return;
    }
    auto e = ReferencePool::Acquire<PlaySoundSuccessEventArgs>();
    e->serialId = loading.serialId;
    e->soundAssetName = assetName;
    e->soundGroupName = loading.groupName;
    e->duration = duration;
    e->userData = loading.userData;
    m_eventManager.Fire(this, std::move(e));
}

void SoundManager::OnLoadFailure(const std::string& assetName, const std::string& error,
                                 const Loading& loading)
{
    // Nothing was loaded, so a stopped sound only has to be forgotten.
    if (m_releaseOnLoad.erase(loading.serialId)) return;
    m_loading.erase(loading.serialId);
    FireFailure(loading.serialId, assetName, loading.groupName, loading.params,
                PlaySoundErrorCode::LoadAssetFailure, error, loading.userData);
}

SoundAgent* SoundManager::GetSoundAgent(int serialId) const
{
    for (const auto& [name, g] : m_groups)
        if (SoundAgent* a = g->FindAgent(serialId)) return a;
    return nullptr;
}

bool SoundManager::StopSound(int serialId, float fadeOutSeconds)
{
    // The load itself is not cancelled; moving the id makes OnLoadSuccess release the asset when
    // it arrives.
    if (m_loading.erase(serialId))
    {
        m_releaseOnLoad.insert(serialId);
        return true;
    }
    SoundAgent* agent = GetSoundAgent(serialId);
    if (!agent) return false;
    agent->Stop(fadeOutSeconds);
    // Without a fade the agent is freed now and not at the next Update, so the id is already
    // unknown when this returns.
    if (fadeOutSeconds <= 0) Unload(agent->Reset());
    return true;
}

void SoundManager::StopAllLoadedSounds(float fadeOutSeconds)
{
    // StopSound may free agents but does not remove them from their group, so both loops stay
    // valid.
    for (const auto& [name, g] : m_groups)
        for (const auto& a : g->Agents())
            if (a->IsInUse()) StopSound(a->SerialId(), fadeOutSeconds);
}

void SoundManager::StopAllLoadingSounds()
{
    for (int serialId : m_loading)
        m_releaseOnLoad.insert(serialId);
    m_loading.clear();
}

bool SoundManager::PauseSound(int serialId, float fadeOutSeconds)
{
    // A sound that is still loading has no agent yet, so it cannot be paused and will start as
    // usual.
    SoundAgent* agent = GetSoundAgent(serialId);
    if (!agent) return false;
    agent->Pause(fadeOutSeconds);
    return true;
}

bool SoundManager::ResumeSound(int serialId, float fadeInSeconds)
{
    SoundAgent* agent = GetSoundAgent(serialId);
    if (!agent) return false;
    agent->Resume(fadeInSeconds);
    return true;
}

std::vector<int> SoundManager::GetAllLoadingSoundSerialIds() const
{
    return {m_loading.begin(), m_loading.end()};
}

void SoundManager::Update(float, float realElapsedSeconds)
{
    // Stamps new sounds with their age. Sounds started between two updates get the same stamp, and
    // ChooseAgent then prefers the agent that comes first in the group.
    m_clock += realElapsedSeconds;
    for (const auto& [name, g] : m_groups)
        for (const auto& a : g->Agents())
            Unload(a->Update(realElapsedSeconds));
}

void SoundManager::Shutdown()
{
    m_self.reset(); // loads that finish later are dropped
    StopAllLoadingSounds();
    // Has to happen before the groups are cleared, because an agent's destructor resets its helper
    // but does not unload the asset.
    for (const auto& [name, g] : m_groups)
        for (const auto& a : g->Agents())
            if (a->IsInUse()) Unload(a->Reset());
    m_groups.clear();
    m_loading.clear();
    m_releaseOnLoad.clear();
}

} // namespace framework
