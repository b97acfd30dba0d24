// Sound groups and their agents; plays sound assets by name with priorities, fades and serial ids.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/UserData.h"
#include "framework/resource/ResourceTypes.h"
#include "framework/sound/SoundGroup.h"

namespace framework
{

class EventManager;
class IResourceManager;

struct SoundGroupOptions
{
    bool avoidBeingReplacedBySamePriority = false;
    bool mute = false;
    float volume = 1;
    int agentCount = 1;
};

// Playing a sound loads its asset through the resource manager (a cached clip answers at once) and
// hands it to an agent of the group; the outcome is fired as PlaySoundSuccess or PlaySoundFailure.
class SoundManager
{
public:
    // Makes the voice of each new agent.
    using AgentHelperFactory =
        std::function<std::unique_ptr<ISoundAgentHelper>(const std::string& groupName, int index)>;

    explicit SoundManager(EventManager& eventManager);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void SetResourceManager(IResourceManager* resourceManager) { m_resourceManager = resourceManager; }
    void SetAgentHelperFactory(AgentHelperFactory factory) { m_factory = std::move(factory); }

    // False for an empty or taken name, or without an agent helper factory.
    bool AddSoundGroup(const std::string& soundGroupName, SoundGroupOptions options = {});
    bool HasSoundGroup(const std::string& soundGroupName) const
    {
        return m_groups.count(soundGroupName) != 0;
    }
    SoundGroup* GetSoundGroup(const std::string& soundGroupName) const;
    std::vector<SoundGroup*> GetAllSoundGroups() const;
    int SoundGroupCount() const { return static_cast<int>(m_groups.size()); }

    // Returns the new sound's serial id (never 0), also when it fails at once.
    int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority = 0,
                  const PlaySoundParams& params = {}, UserData userData = {});
    // A loading sound will not play; a playing one stops (fading out first when asked).
    bool StopSound(int serialId, float fadeOutSeconds = 0);
    void StopAllLoadedSounds(float fadeOutSeconds = 0);
    void StopAllLoadingSounds();
    bool PauseSound(int serialId, float fadeOutSeconds = 0);
    bool ResumeSound(int serialId, float fadeInSeconds = 0);
    bool IsLoadingSound(int serialId) const { return m_loading.count(serialId) != 0; }
    std::vector<int> GetAllLoadingSoundSerialIds() const;
    // The agent playing that sound; null when it is not playing (loading, ended or stopped).
    SoundAgent* GetSoundAgent(int serialId) const;

    // Fades and ends of sounds, on real time so that sound goes on when the game's time is stopped.
    void Update(float elapsedSeconds, float realElapsedSeconds);
    void Shutdown();

private:
    struct Loading
    {
        int serialId = 0;
        std::string groupName;
        PlaySoundParams params;
        UserData userData;
    };
    void OnLoadSuccess(const std::string& assetName, const Asset& asset, float duration,
                       const Loading& loading);
    void OnLoadFailure(const std::string& assetName, const std::string& error, const Loading& loading);
    void FireFailure(int serialId, const std::string& assetName, const std::string& groupName,
                     const PlaySoundParams& params, PlaySoundErrorCode code, const std::string& error,
                     UserData userData);
    void Unload(const Asset& asset);

    EventManager& m_eventManager;
    IResourceManager* m_resourceManager = nullptr;
    AgentHelperFactory m_factory;
    std::map<std::string, std::unique_ptr<SoundGroup>> m_groups;
    std::set<int> m_loading;
    std::set<int> m_releaseOnLoad;
    int m_serial = 0;
    double m_clock = 0;
    std::shared_ptr<SoundManager*> m_self;
    std::shared_ptr<const LoadAssetCallbacks> m_loadCallbacks;
};

} // namespace framework
