// Shared pieces of the resource tests: an engine with a loader, a stand-in source, a scratch asset root.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/formats/ScratchDir.h"
#include "framework/resource/IResourceManager.h"
#include "game/core/AssetRoot.h"
#include "game/resources/BuiltinAssetSource.h"
#include "game/resources/ResourceLoaderComponent.h"

namespace test
{

// Loads that finish only when the test says so; every request is kept so it can be finished or left hanging.
class ManualSource : public Quindle::BuiltinAssetSource
{
public:
    struct Request : Quindle::BuiltinLoadRequest
    {
        std::string path;
        bool done = false;
        framework::Asset asset;
        bool IsDone() override { return done; }
        framework::Asset Result() override { return asset; }
    };

    framework::Asset Load(const std::string& path, framework::AssetType, std::string* = nullptr,
                          std::string_view = {}) override
    {
        ++syncLoads;
        auto it = assets.find(path);
        return it == assets.end() ? framework::Asset() : it->second;
    }
    std::shared_ptr<Quindle::BuiltinLoadRequest> LoadAsync(const std::string& path, framework::AssetType,
                                                           std::string_view = {}) override
    {
        auto r = std::make_shared<Request>();
        r->path = path;
        requests.push_back(r);
        return r;
    }
    // Finishes the request of that path started first and not yet finished.
    void Finish(const std::string& path)
    {
        for (auto& r : requests)
            if (r->path == path && !r->done)
            {
                r->done = true;
                auto it = assets.find(path);
                if (it != assets.end()) r->asset = it->second;
                return;
            }
    }
    void AddText(const std::string& path, const std::string& text)
    {
        assets[path] = framework::Asset::FromText(path, text);
    }

    std::map<std::string, framework::Asset> assets;
    std::vector<std::shared_ptr<Request>> requests;
    int syncLoads = 0;
};

// What the callbacks of the loads saw, in order.
struct LoadLog
{
    struct Entry
    {
        bool success;
        std::string name;
        framework::Asset asset;
        float duration = 0;
        framework::LoadResourceStatus status = framework::LoadResourceStatus::Success;
        std::string message;
    };
    std::vector<Entry> entries;

    std::shared_ptr<const framework::LoadAssetCallbacks> Callbacks()
    {
        auto cb = std::make_shared<framework::LoadAssetCallbacks>();
        cb->success = [this](const std::string& name, const framework::Asset& asset, float duration,
                             const framework::UserData&) {
            entries.push_back({true, name, asset, duration, {}, {}});
        };
        cb->failure = [this](const std::string& name, framework::LoadResourceStatus status,
                             const std::string& message, const framework::UserData&) {
            entries.push_back({false, name, {}, 0, status, message});
        };
        return cb;
    }
    int Successes() const
    {
        int n = 0;
        for (const auto& e : entries)
            n += e.success ? 1 : 0;
        return n;
    }
    int Failures() const { return static_cast<int>(entries.size()) - Successes(); }
};

// An engine with a persistent object carrying the loader.
struct LoaderRig
{
    engine::Engine engine;
    Quindle::ResourceLoaderComponent* loader = nullptr;

    LoaderRig()
    {
        engine::GameObject* holder = engine::GameObject::Create("Resources");
        loader = &holder->AddComponent<Quindle::ResourceLoaderComponent>();
    }
    void Frames(int n, double dt = 1.0 / 60) { engine.RunFrames(n, dt); }
};

// A scratch folder used as the asset root for one test; the previous root comes back afterwards.
class ScratchAssetRoot
{
public:
    ScratchAssetRoot() : m_previous(Quindle::AssetRoot::Get()) { Quindle::AssetRoot::Set(m_dir.Path()); }
    ~ScratchAssetRoot() { Quindle::AssetRoot::Set(m_previous); }

    const std::filesystem::path& Path() const { return m_dir.Path(); }
    // Writes a file under the asset root ("GameMain/Resources/Configs/A.txt").
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) const
    {
        const auto path = m_dir.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    ScratchDir m_dir;
    std::filesystem::path m_previous;
};

} // namespace test
