// A resource manager for tests: assets and data files held in memory, asynchronous loads finished by Step.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "framework/resource/IResourceManager.h"

namespace framework::test
{

// Serves assets and binary files from maps that a test fills, and passes scene requests to the
// current engine. The kinds of request differ in timing: asset loads wait in a queue until Step,
// binary loads and unloads answer inside the call, and scene loads complete when the engine
// finishes them. Public members record what was asked for and given back, so tests can check the
// traffic. Callbacks may be null as a whole or one by one, and each is checked before it is
// called.
class FakeResourceManager : public IResourceManager
{
public:
    std::map<std::string, Asset> assets;                       // loaded with LoadAsset
    std::map<std::string, std::vector<std::uint8_t>> binaries; // read with LoadBinary
    std::vector<std::string> unloaded;                         // names of assets given back
    std::vector<std::string> loadRequests;                     // every LoadAsset, in order
    int unloadAssetCount = 0;
    // While set, LoadScene reports a failure inside the call and does not reach the engine.
    bool failSceneLoads = false;

    void AddText(const std::string& name, const std::string& text)
    {
        assets[name] = Asset::FromText(name, text);
    }
    // Copies the whole length of the string, so zero bytes inside it are kept.
    void AddBinary(const std::string& name, const std::string& bytes)
    {
        binaries[name].assign(bytes.begin(), bytes.end());
    }
    int PendingCount() const { return static_cast<int>(m_pending.size()); }

    // Finishes the asynchronous asset loads asked for so far, in order.
    void Step()
    {
        // The queue is taken out before any callback runs, since a callback may call LoadAsset
        // again. Such a request joins the emptied queue and waits for the next Step, and the
        // loop's own list is not changed under it.
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto& p : pending)
        {
            // Looked up now and not when the load was asked for, so a test can still add or
            // replace the asset in between.
            auto it = assets.find(p.name);
            if (it == assets.end())
            {
                if (p.callbacks->failure)
                    p.callbacks->failure(p.name, LoadResourceStatus::NotExist, "no such asset", p.userData);
            }
            else if (p.callbacks->success)
                p.callbacks->success(p.name, it->second, 0.5f, p.userData);
        }
    }

    HasAssetResult HasAsset(const std::string& name) override
    {
        // A name present in both maps counts as a binary.
        if (binaries.count(name)) return HasAssetResult::BinaryOnDisk;
        if (assets.count(name)) return HasAssetResult::AssetOnDisk;
        return HasAssetResult::NotExist;
    }
    // Priority and type are ignored: a text asset is handed over even if a clip was asked for,
    // which lets tests reach the caller's own type check. A request without callbacks is recorded
    // but not queued, so PendingCount does not change.
    void LoadAsset(const std::string& name, AssetType, int,
                   std::shared_ptr<const LoadAssetCallbacks> callbacks, UserData userData) override
    {
        loadRequests.push_back(name);
        if (callbacks) m_pending.push_back({name, std::move(callbacks), std::move(userData)});
    }
    // Answers at once with an empty Asset for an unknown name, and leaves no trace in
    // loadRequests.
    Asset LoadAssetSync(const std::string& name, AssetType) override
    {
        auto it = assets.find(name);
        return it == assets.end() ? Asset() : it->second;
    }
    // Each call is counted, even when the asset matches none held here. The names are found by
    // comparing assets, so one stored under two names is listed twice.
    void UnloadAsset(const Asset& asset) override
    {
        ++unloadAssetCount;
        for (const auto& [name, a] : assets)
            if (a == asset) unloaded.push_back(name);
    }

    // Scenes load through the engine, additively, completing at the end of the frame as the engine does.
    void LoadScene(const std::string& name, int, std::shared_ptr<const LoadSceneCallbacks> callbacks,
                   UserData userData) override
    {
        // Without callbacks the request is dropped and no scene is loaded.
        if (!callbacks) return;
        if (failSceneLoads)
        {
            if (callbacks->failure)
                callbacks->failure(name, LoadResourceStatus::AssetError, "refused", userData);
            return;
        }
        auto op = engine::Engine::Current()->Scenes().LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        if (!op) return;
        // The completion handler runs after this call has returned, so the user data moves into
        // shared storage that the handler keeps alive. From here on it must be reached through
        // data, as userData has been moved from.
        auto data = std::make_shared<UserData>(std::move(userData));
        if (callbacks->update) callbacks->update(name, 0.0f, *data);
        // Everything is captured by value because the parameters, name among them, may be gone
        // when the engine completes the load.
        op->completed = [callbacks, name, data](engine::SceneOperation& o)
        {
            if (o.failed)
            {
                if (callbacks->failure)
                    callbacks->failure(name, LoadResourceStatus::AssetError, o.error, *data);
            }
            else if (callbacks->success)
                callbacks->success(name, 0.25f, *data);
        };
    }
    void UnloadScene(const std::string& name, std::shared_ptr<const UnloadSceneCallbacks> callbacks,
                     UserData userData) override
    {
        // Without callbacks the scene stays loaded: the engine is not asked at all.
        if (!callbacks) return;
        if (engine::Engine::Current()->Scenes().UnloadScene(name))
        {
            if (callbacks->success) callbacks->success(name, userData);
        }
        else if (callbacks->failure)
            callbacks->failure(name, userData);
    }

    // Unlike LoadAsset this does not wait for Step: the callback has run when the call returns. A
    // missing file is reported as AssetError, whereas Step reports a missing asset as NotExist.
    void LoadBinary(const std::string& name, std::shared_ptr<const LoadBinaryCallbacks> callbacks,
                    UserData userData) override
    {
        if (!callbacks) return;
        auto it = binaries.find(name);
        if (it == binaries.end())
        {
            if (callbacks->failure)
                callbacks->failure(name, LoadResourceStatus::AssetError, "missing file", userData);
            return;
        }
        if (callbacks->success) callbacks->success(name, it->second, 0.0f, userData);
    }
    // Builds a path for any name without checking that the binary exists, so "a.bin" gives
    // "/fake/a.bin".
    std::string GetBinaryPath(const std::string& name) override { return "/fake/" + name; }
    const std::string& ReadOnlyPath() const override { return m_readOnly; }
    void SetReadOnlyPath(const std::string& path) override { m_readOnly = path; }
    const std::string& ReadWritePath() const override { return m_readWrite; }
    void SetReadWritePath(const std::string& path) override { m_readWrite = path; }

private:
    // Holds its own copy of the name and a share of the callbacks, so both last until Step.
    struct Pending
    {
        std::string name;
        std::shared_ptr<const LoadAssetCallbacks> callbacks;
        UserData userData;
    };
    std::vector<Pending> m_pending;
    std::string m_readOnly, m_readWrite;
};

} // namespace framework::test
