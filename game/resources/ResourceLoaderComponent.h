// The resource manager of the built-in resources: five asynchronous load slots, a waiting line, a cache.
#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/Sprite.h"
#include "framework/resource/IResourceManager.h"
#include "game/resources/BuiltinAssetSource.h"

namespace Quindle
{

class BuiltinResources;
class SpriteAtlas;

// The asset kind a C++ type is loaded as.
template <typename T> constexpr framework::AssetType AssetTypeOf()
{
    if constexpr (std::is_same_v<T, framework::TextAsset>)
        return framework::AssetType::Text;
    else if constexpr (std::is_same_v<T, engine::render::Texture>)
        return framework::AssetType::Texture;
    else if constexpr (std::is_same_v<T, engine::Sprite>)
        return framework::AssetType::Sprite;
    else if constexpr (std::is_same_v<T, engine::Template>)
        return framework::AssetType::Template;
    else if constexpr (std::is_same_v<T, engine::audio::AudioClip>)
        return framework::AssetType::AudioClip;
    else
        return framework::AssetType::Object;
}

// Asset names are project paths ("Assets/GameMain/Resources/Configs/AssetTable.xml"); the built-in resource
// path drops the "Assets/GameMain/Resources/" prefix and the extension. Data files (configuration, tables,
// dictionaries) are read through LoadBinary within the call. Every failed load is also written to the log
// with the asset and the reason, so that a start-up that cannot go on always says why.
class ResourceLoaderComponent : public engine::Component, public framework::IResourceManager
{
public:
    static constexpr int DefaultMaxLoadingAssetCount = 5;
    static constexpr double LoadTimeoutSeconds = 10.0;
    static constexpr const char* TimeoutMessage = "加载超时间";
    static constexpr int AssetsFolderNameLength = 6;

    ResourceLoaderComponent();
    ~ResourceLoaderComponent() override;

    // The loader in use, for the loads by asset id; null before one was created.
    static ResourceLoaderComponent* Current() { return s_Current.Get(); }

    // The built-in resources this loader reads (to hand them the drawing and sound backends).
    BuiltinResources* Resources() const { return m_Resources.get(); }
    // Replaces where assets come from (tests use a stand-in whose loads finish when told).
    void SetSource(std::shared_ptr<BuiltinAssetSource> source);

    bool EnableCachedAssets() const { return m_EnableCachedAssets; }
    void SetEnableCachedAssets(bool enable) { m_EnableCachedAssets = enable; }
    int LoadingAssetCount() const { return m_LoadingAssetCount; }
    int WaitingAssetCount() const { return static_cast<int>(m_WaitingLoadAssets.size()); }
    int LoadingSceneCount() const { return static_cast<int>(m_LoadingScenes.size()); }
    std::size_t CachedAssetCount() const { return m_CachedAssets.size(); }
    bool IsCached(const std::string& assetName) const { return m_CachedAssets.count(assetName) != 0; }

    // ---- The resource-manager interface
    framework::HasAssetResult HasAsset(const std::string& assetName) override;
    void LoadAsset(const std::string& assetName, framework::AssetType assetType, int priority,
                   std::shared_ptr<const framework::LoadAssetCallbacks> loadAssetCallbacks,
                   framework::UserData userData) override;
    framework::Asset LoadAssetSync(const std::string& assetName, framework::AssetType assetType) override;
    void UnloadAsset(const framework::Asset&) override {}
    void LoadScene(const std::string& sceneAssetName, int priority,
                   std::shared_ptr<const framework::LoadSceneCallbacks> loadSceneCallbacks,
                   framework::UserData userData) override;
    void UnloadScene(const std::string& sceneAssetName,
                     std::shared_ptr<const framework::UnloadSceneCallbacks> unloadSceneCallbacks,
                     framework::UserData userData) override;
    void LoadBinary(const std::string& binaryAssetName,
                    std::shared_ptr<const framework::LoadBinaryCallbacks> loadBinaryCallbacks,
                    framework::UserData userData) override;
    std::string GetBinaryPath(const std::string& binaryAssetName) override;
    const std::string& ReadOnlyPath() const override { return m_ReadOnlyPath; }
    void SetReadOnlyPath(const std::string& path) override;
    const std::string& ReadWritePath() const override { return m_ReadWritePath; }
    void SetReadWritePath(const std::string& path) override;

    // ---- Shorter forms: no type is any type, priority 0, no user data
    void LoadAsset(const std::string& assetName, framework::AssetType assetType, int priority,
                   std::shared_ptr<const framework::LoadAssetCallbacks> callbacks)
    {
        LoadAsset(assetName, assetType, priority, std::move(callbacks), framework::UserData{});
    }
    void LoadAsset(const std::string& assetName,
                   std::shared_ptr<const framework::LoadAssetCallbacks> callbacks,
                   framework::UserData userData = {})
    {
        LoadAsset(assetName, framework::AssetType::Any, 0, std::move(callbacks), std::move(userData));
    }
    void LoadAsset(const std::string& assetName, framework::AssetType assetType,
                   std::shared_ptr<const framework::LoadAssetCallbacks> callbacks,
                   framework::UserData userData = {})
    {
        LoadAsset(assetName, assetType, 0, std::move(callbacks), std::move(userData));
    }
    void LoadAsset(const std::string& assetName, int priority,
                   std::shared_ptr<const framework::LoadAssetCallbacks> callbacks,
                   framework::UserData userData = {})
    {
        LoadAsset(assetName, framework::AssetType::Any, priority, std::move(callbacks), std::move(userData));
    }

    // The asset as a T, or null. A cached asset of another type is reported and gives null.
    template <typename T> std::shared_ptr<const T> LoadAssetSync(const std::string& assetName)
    {
        framework::Asset asset = LoadAssetSync(assetName, AssetTypeOf<T>());
        if (!asset) return nullptr;
        auto typed = asset.Get<T>();
        if (!typed) ReportWrongType(assetName, asset);
        return typed;
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct WaitingLoadAsset
    {
        std::string assetName;
        framework::AssetType assetType;
        int priority;
        double startTime;
        std::shared_ptr<const framework::LoadAssetCallbacks> callbacks;
        framework::UserData userData;
        std::string resourcePath;
    };
    struct LoadingScene
    {
        std::shared_ptr<engine::SceneOperation> operation;
        std::string sceneAssetName;
        int priority;
        double startTime;
        std::shared_ptr<const framework::LoadSceneCallbacks> callbacks;
        framework::UserData userData;
    };

    engine::Routine LoadAssetRoutine(WaitingLoadAsset request);
    void OnAssetLoadFinished();
    void ReportAssetFailure(const WaitingLoadAsset& request, framework::LoadResourceStatus status,
                            const std::string& message);
    static void ReportWrongType(const std::string& assetName, const framework::Asset& asset);
    static double Now();

    bool m_EnableCachedAssets = true;
    std::map<std::string, framework::Asset> m_CachedAssets;
    int m_LoadingAssetCount = 0;
    int m_MaxLoadingAssetCount = DefaultMaxLoadingAssetCount;
    std::deque<WaitingLoadAsset> m_WaitingLoadAssets;
    std::list<LoadingScene> m_LoadingScenes;
    std::string m_ReadOnlyPath;
    std::string m_ReadWritePath;
    std::shared_ptr<BuiltinResources> m_Resources;
    std::shared_ptr<BuiltinAssetSource> m_Source;

    static inline engine::Ref<ResourceLoaderComponent> s_Current;
};

} // namespace Quindle
