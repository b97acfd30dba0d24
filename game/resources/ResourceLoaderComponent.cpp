// Asynchronous and synchronous loads of built-in assets, data files and scenes.
#include "game/resources/ResourceLoaderComponent.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/core/FrameworkRoot.h"
#include "game/core/AssetRoot.h"
#include "game/resources/BuiltinResources.h"

namespace Quindle
{

using framework::Asset;
using framework::AssetType;
using framework::LoadResourceStatus;

namespace
{
// Serves assets, data files and scenes by project path, reporting results through callbacks. Asset
// loads run as routines, up to m_MaxLoadingAssetCount at a time; the rest wait in a queue that
// OnAssetLoadFinished feeds back into LoadAssetRoutine. Binary loads and LoadAssetSync read from
// m_Source within the call, while scene loads are listed by LoadScene and finished by Update.
// Asset loads, both kinds, share the m_CachedAssets cache when it is switched on. Awake registers
// the component with the framework, and OnDestroy withdraws it.
bool StartsWithAssets(const std::string& name)
{
    return name.rfind("Assets/", 0) == 0;
}

// "Assets/GameMain/Scenes/SuccessScene.scene" is known to the engine as "SuccessScene".
std::string SceneNameOf(const std::string& sceneAssetName)
{
    // The folders go first, so a dot in a folder name cannot be taken for the extension. Only the
    // last extension is cut: "Assets/Main.v2.scene" gives "Main.v2".
    std::string name = sceneAssetName;
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.resize(dot);
    return name;
}

std::string Where(const std::string& resourcePath)
{
    return "'" + std::string(BuiltinResources::ResourcesFolder) + "/" + resourcePath +
           ".*' under the asset root '" + AssetRoot::Get().string() + "'";
}
} // namespace

// m_Source is copied from m_Resources, and members are initialised in the order they are declared,
// so m_Resources has to be declared before m_Source.
ResourceLoaderComponent::ResourceLoaderComponent()
    : m_Resources(std::make_shared<BuiltinResources>()), m_Source(m_Resources)
{
}

ResourceLoaderComponent::~ResourceLoaderComponent() = default;

void ResourceLoaderComponent::SetSource(std::shared_ptr<BuiltinAssetSource> source)
{
    // Null puts the built-in resources back, so m_Source is never left empty; the load methods use
    // it without a check.
    m_Source = source ? std::move(source) : m_Resources;
}

double ResourceLoaderComponent::Now()
{
    const engine::Engine* e = engine::Engine::Current();
    // Without an engine every reading is 0, so durations come out as 0 too.
    return e ? e->GetTime().realtimeSinceStartup : 0.0;
}

void ResourceLoaderComponent::Awake()
{
    s_Current = engine::Ref<ResourceLoaderComponent>(this);
    // Every framework manager gets the loader of the framework's resource mode; this one serves the
    // built-in resources, and stands aside in any other mode.
    framework::FrameworkRoot* root = framework::FrameworkRoot::Current();
    // With no framework the component is still reachable through s_Current, which is set above
    // before this return.
    if (!root) return;
    if (root->Base().GetResourceMode() == framework::ResourceMode::BuiltinResources)
    {
        root->SetResourceManager(this);
        SetEnabled(true);
    }
    else
        SetEnabled(false);
}

void ResourceLoaderComponent::OnDestroy()
{
    // Another component may have become the current one since; its reference must survive this
    // one's end.
    if (s_Current.Get() == this) s_Current.Reset();
    // The managers must not keep a loader that is gone.
    if (framework::FrameworkRoot* root = framework::FrameworkRoot::Current())
        if (root->Base().GetResourceManager(framework::ResourceMode::BuiltinResources) == this)
            root->SetResourceManager(nullptr);
}

framework::HasAssetResult ResourceLoaderComponent::HasAsset(const std::string& assetName)
{
    // Nothing is looked up: every data file is read as bytes, and a missing one fails in LoadBinary.
    return assetName.empty() ? framework::HasAssetResult::NotExist : framework::HasAssetResult::BinaryOnDisk;
}

void ResourceLoaderComponent::LoadAsset(
    const std::string& assetName, AssetType assetType, int priority,
    std::shared_ptr<const framework::LoadAssetCallbacks> loadAssetCallbacks, framework::UserData userData)
{
    // With no callbacks there is nobody to answer, so nothing is loaded, not even into the cache.
    if (!loadAssetCallbacks) return;
    // Built before the name checks because ReportAssetFailure takes the whole request. The
    // callbacks and user data are moved into it, so from here on they must be read from request
    // and not from the parameters.
    WaitingLoadAsset request{assetName,           assetType, priority, Now(), std::move(loadAssetCallbacks),
                             std::move(userData), {}};
    if (assetName.empty())
    {
        ReportAssetFailure(request, LoadResourceStatus::NotExist, "Asset name is invalid.");
        return;
    }
    if (!StartsWithAssets(assetName))
    {
        ReportAssetFailure(request, LoadResourceStatus::NotExist,
                           "Asset name '" + assetName + "' is invalid.");
        return;
    }
    if (m_EnableCachedAssets)
        if (auto it = m_CachedAssets.find(assetName); it != m_CachedAssets.end())
        {
            // A cached asset is reported before LoadAsset returns, with a duration of 0, and takes
            // no loading slot. Callers must be ready for their callback to run inside the call;
            // the name failures above arrive the same way.
            if (request.callbacks->success)
                request.callbacks->success(assetName, it->second, 0.0f, request.userData);
            return;
        }
    request.resourcePath = BuiltinResources::ResourcePathOf(assetName);
    if (m_LoadingAssetCount < m_MaxLoadingAssetCount)
    {
        StartRoutine(LoadAssetRoutine(std::move(request)));
        return;
    }
    // Waiting loads start strictly in arrival order; the priority is kept but not used.
    m_WaitingLoadAssets.push_back(std::move(request));
}

// The request is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the routine has waited for a frame. Each way out after the count is raised calls
// OnAssetLoadFinished, and a new one must do so too, or the slot stays taken and the queue can
// stall.
engine::Routine ResourceLoaderComponent::LoadAssetRoutine(WaitingLoadAsset request)
{
    ++m_LoadingAssetCount;
    // Looked up again because the request may have waited in the queue while an earlier load of
    // the same name filled the cache.
    if (m_EnableCachedAssets)
        if (auto it = m_CachedAssets.find(request.assetName); it != m_CachedAssets.end())
        {
            if (request.callbacks->success)
                request.callbacks->success(request.assetName, it->second, 0.0f, request.userData);
            OnAssetLoadFinished();
            co_return;
        }
    std::shared_ptr<BuiltinLoadRequest> load = m_Source->LoadAsync(
        request.resourcePath, request.assetType, BuiltinResources::ExtensionOf(request.assetName));
    const double start = Now();
    // Completion is tested before the timeout, so a load that finishes during a long frame still
    // succeeds even when its time is up. The clock starts here, not when the request was made:
    // time spent in the queue does not count towards the timeout or the reported duration.
    while (!load->IsDone())
    {
        if (Now() - start >= LoadTimeoutSeconds)
        {
            // The engine may still finish the request; its result is dropped with it.
            ReportAssetFailure(request, LoadResourceStatus::AssetError, TimeoutMessage);
            OnAssetLoadFinished();
            co_return;
        }
        co_await engine::NextFrame();
    }
    Asset asset = load->Result();
    if (!asset)
    {
        // Nothing at the path is a failed load, not an empty success: callers would take a null asset for
        // the file they asked for (the asset table, a pool's template) and stop without a word.
        ReportAssetFailure(request, LoadResourceStatus::NotExist,
                           "Asset '" + request.assetName + "' is not in the built-in resources: nothing at " +
                               Where(request.resourcePath) + ".");
        OnAssetLoadFinished();
        co_return;
    }
    // Two loads of one name can run side by side. The first to finish stays in the cache, while
    // each caller is given the result of its own load.
    if (m_EnableCachedAssets && !m_CachedAssets.count(request.assetName))
        m_CachedAssets.emplace(request.assetName, asset);
    if (request.callbacks->success)
        request.callbacks->success(request.assetName, asset, static_cast<float>(Now() - start),
                                   request.userData);
    // Released after the callback, so a load requested from inside it still sees this slot as
    // taken and, at the limit, queues behind those already waiting.
    OnAssetLoadFinished();
}

void ResourceLoaderComponent::OnAssetLoadFinished()
{
    // Each finished load frees one slot and starts at most one waiting request. With a limit of 2,
    // two running and one waiting, the first to finish brings the count to 1, and the waiting
    // request then takes it back to 2.
    if (m_LoadingAssetCount > 0) --m_LoadingAssetCount;
    if (m_LoadingAssetCount < m_MaxLoadingAssetCount && !m_WaitingLoadAssets.empty())
    {
        // Moved out and removed from the queue before the routine starts, because that routine may
        // itself finish at once on a cache hit and come back here for the next entry.
        WaitingLoadAsset next = std::move(m_WaitingLoadAssets.front());
        m_WaitingLoadAssets.pop_front();
        StartRoutine(LoadAssetRoutine(std::move(next)));
    }
}

void ResourceLoaderComponent::ReportAssetFailure(const WaitingLoadAsset& request, LoadResourceStatus status,
                                                 const std::string& message)
{
    // Logged before the callback and regardless of it, so a failure leaves a trace even when the
    // caller gave no failure handler.
    engine::Log::Error("Load asset failure, asset name '" + request.assetName + "', status '" +
                       framework::ToString(status) + "': " + message);
    if (request.callbacks->failure)
        request.callbacks->failure(request.assetName, status, message, request.userData);
}

void ResourceLoaderComponent::ReportWrongType(const std::string& assetName, const Asset& asset)
{
    engine::Log::Error("Asset '" + assetName + "' is a " + framework::ToString(asset.Type()) +
                       " asset, not of the type asked for");
}

Asset ResourceLoaderComponent::LoadAssetSync(const std::string& assetName, AssetType assetType)
{
    // The cache is keyed by name alone; the type asked for plays no part in a hit.
    if (m_EnableCachedAssets)
        if (auto it = m_CachedAssets.find(assetName); it != m_CachedAssets.end()) return it->second;
    Asset asset = m_Source->Load(BuiltinResources::ResourcePathOf(assetName), assetType, nullptr,
                                 BuiltinResources::ExtensionOf(assetName));
    // Empty results are not cached, so a missing asset is looked for again on the next call.
    // Nothing is logged here: the caller has to test the result.
    if (m_EnableCachedAssets && asset) m_CachedAssets.emplace(assetName, asset);
    return asset;
}

void ResourceLoaderComponent::LoadBinary(
    const std::string& binaryAssetName,
    std::shared_ptr<const framework::LoadBinaryCallbacks> loadBinaryCallbacks, framework::UserData userData)
{
    if (!loadBinaryCallbacks) return;
    // The reference stays valid through the call because the shared pointer parameter holds the
    // callbacks until it returns.
    const auto& cb = *loadBinaryCallbacks;
    auto fail = [&](LoadResourceStatus status, const std::string& message)
    {
        engine::Log::Error("Load binary failure, asset name '" + binaryAssetName + "': " + message);
        if (cb.failure) cb.failure(binaryAssetName, status, message, userData);
    };
    if (binaryAssetName.empty())
    {
        fail(LoadResourceStatus::NotExist, "Binary asset name is invalid.");
        return;
    }
    if (!StartsWithAssets(binaryAssetName))
    {
        fail(LoadResourceStatus::NotExist, "Binary asset name '" + binaryAssetName + "' is invalid.");
        return;
    }
    // The search for a dot starts at the last slash, so one in a folder name does not count:
    // "Assets/v1.2/table" is refused, "Assets/v1.2/table.bytes" is accepted.
    const std::size_t slash = binaryAssetName.find_last_of('/');
    if (binaryAssetName.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos)
    {
        fail(LoadResourceStatus::AssetError, "Binary asset name '" + binaryAssetName + "' has no extension.");
        return;
    }
    const std::string path = BuiltinResources::ResourcePathOf(binaryAssetName);
    std::string error;
    Asset asset =
        m_Source->Load(path, AssetType::Text, &error, BuiltinResources::ExtensionOf(binaryAssetName));
    const framework::TextAsset* text = asset.Text();
    if (!text)
    {
        // The source's own error text is preferred; the general message covers the case where it
        // gave none, such as an asset that holds no text.
        fail(LoadResourceStatus::AssetError,
             error.empty() ? "There is no text asset at " + Where(path) + "." : error);
        return;
    }
    // The whole read happens inside the call, so the duration is given as 0 and the callback runs
    // before LoadBinary returns.
    if (cb.success) cb.success(binaryAssetName, text->Bytes(), 0.0f, userData);
}

std::string ResourceLoaderComponent::GetBinaryPath(const std::string& binaryAssetName)
{
    // Project paths begin at the "Assets" folder, which is the asset root on disk.
    if (!StartsWithAssets(binaryAssetName)) return {};
    // The added one skips the slash after the folder name: "Assets/Data/a.bytes" becomes
    // "Data/a.bytes", which is then joined to the asset root. Names that are refused give an empty
    // string.
    const std::string relative = binaryAssetName.substr(AssetsFolderNameLength + 1);
    if (!AssetRoot::IsSafeRelativePath(relative)) return {};
    return (AssetRoot::Get() / relative).generic_string();
}

void ResourceLoaderComponent::SetReadOnlyPath(const std::string& path)
{
    // An empty path is ignored and the earlier one kept.
    if (!path.empty()) m_ReadOnlyPath = path;
}

void ResourceLoaderComponent::SetReadWritePath(const std::string& path)
{
    if (!path.empty()) m_ReadWritePath = path;
}

void ResourceLoaderComponent::LoadScene(
    const std::string& sceneAssetName, int priority,
    std::shared_ptr<const framework::LoadSceneCallbacks> loadSceneCallbacks, framework::UserData userData)
{
    if (!loadSceneCallbacks) return;
    // Captures by reference, so it may only be used before the callbacks and user data are moved
    // into m_LoadingScenes at the end.
    auto fail = [&](LoadResourceStatus status, const std::string& message)
    {
        engine::Log::Error("Load scene failure, asset name '" + sceneAssetName + "': " + message);
        if (loadSceneCallbacks->failure)
            loadSceneCallbacks->failure(sceneAssetName, status, message, userData);
    };
    if (sceneAssetName.empty())
    {
        fail(LoadResourceStatus::NotExist, "Scene asset name is invalid.");
        return;
    }
    engine::Engine* e = engine::Engine::Current();
    std::string name = sceneAssetName;
    // The name is tried as given first, so callers may pass a registered scene name directly;
    // otherwise it is cut down from the project path.
    if (!engine::SceneManager::IsRegistered(name)) name = SceneNameOf(sceneAssetName);
    if (!e || !engine::SceneManager::IsRegistered(name))
    {
        // A scene change waits for this answer; without it the game would sit on the old scene for good.
        fail(LoadResourceStatus::NotExist, "Scene '" + sceneAssetName + "' is not part of the build.");
        return;
    }
    auto operation = e->Scenes().LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    // Success or a later failure is reported from Update, not from here. The start time is taken
    // now, so the reported duration covers the whole wait.
    m_LoadingScenes.push_back({std::move(operation), sceneAssetName, priority, Now(),
                               std::move(loadSceneCallbacks), std::move(userData)});
}

void ResourceLoaderComponent::Update()
{
    for (auto it = m_LoadingScenes.begin(); it != m_LoadingScenes.end();)
    {
        LoadingScene& scene = *it;
        const auto& cb = *scene.callbacks;
        if (!scene.operation->isDone)
        {
            if (cb.update) cb.update(scene.sceneAssetName, scene.operation->progress, scene.userData);
            ++it;
            continue;
        }
        // Taken out of the list before its callback runs, so the finished scene is reported only
        // once. cb stays valid after the move because it refers to the callbacks object itself,
        // which done now keeps alive.
        LoadingScene done = std::move(scene);
        it = m_LoadingScenes.erase(it);
        if (!done.operation->failed)
        {
            if (cb.success)
                cb.success(done.sceneAssetName, static_cast<float>(Now() - done.startTime), done.userData);
        }
        else
        {
            engine::Log::Error("Load scene failure, asset name '" + done.sceneAssetName +
                               "': " + done.operation->error);
            if (cb.failure)
                cb.failure(done.sceneAssetName, LoadResourceStatus::AssetError,
                           "Can not load this scene from asset database.", done.userData);
        }
    }
}

void ResourceLoaderComponent::UnloadScene(
    const std::string& sceneAssetName,
    std::shared_ptr<const framework::UnloadSceneCallbacks> unloadSceneCallbacks, framework::UserData userData)
{
    // Without callbacks the scene is not unloaded at all, even if the name is good.
    if (!unloadSceneCallbacks || sceneAssetName.empty()) return;
    engine::Engine* e = engine::Engine::Current();
    // Answered within the call. A missing engine and a refused unload both end in the failure
    // callback, and neither is logged here.
    if (e && e->Scenes().UnloadScene(SceneNameOf(sceneAssetName)))
    {
        if (unloadSceneCallbacks->success) unloadSceneCallbacks->success(sceneAssetName, userData);
    }
    else if (unloadSceneCallbacks->failure)
        unloadSceneCallbacks->failure(sceneAssetName, userData);
}

} // namespace Quindle
