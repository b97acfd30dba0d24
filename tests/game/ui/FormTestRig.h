// A running UI for form tests: the engine, the framework managers, the UI form table, the groups and
// templates.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/event/EventManager.h"
#include "framework/objectpool/ObjectPoolManager.h"
#include "framework/resource/IResourceManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/EventManager.h"
#include "game/core/UIServices.h"
#include "game/datatables/DataTableExtension.h"
#include "game/datatables/DataTableRegistry.h"
#include "game/startup/UIFormTemplates.h"
#include "game/ui/UIAssets.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/UIFormSetup.h"
#include "game/ui/web/WebImageManager.h"
#include "tests/game/localization/LoadedTexts.h"

namespace Quindle::test
{

// Templates straight from engine::Templates, loaded within the call (or, when `deferLoads` is set, on the
// next Flush, to see forms that are still loading).
class TemplateResources : public framework::IResourceManager
{
public:
    bool deferLoads = false;
    // The name of each LoadAsset call in order, including those that fail or carry no callbacks.
    // LoadAssetSync leaves no entry.
    std::vector<std::string> loads;

    // Takes the list out before running any callback. A callback that asks for another asset while
    // loads are deferred then adds to the emptied m_pending and not to the vector being walked,
    // and that request waits for the next Flush.
    void Flush()
    {
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto& p : pending)
            Finish(p.name, p.callbacks, p.userData);
    }

    framework::HasAssetResult HasAsset(const std::string& name) override
    {
        return engine::Templates::Exists(name) ? framework::HasAssetResult::AssetOnDisk
                                               : framework::HasAssetResult::NotExist;
    }
    void LoadAsset(const std::string& name, framework::AssetType, int,
                   std::shared_ptr<const framework::LoadAssetCallbacks> callbacks,
                   framework::UserData userData) override
    {
        loads.push_back(name);
        // A request without callbacks is still recorded above but has nobody to answer.
        if (!callbacks) return;
        if (deferLoads)
            m_pending.push_back({name, std::move(callbacks), std::move(userData)});
        else
            Finish(name, callbacks, userData);
    }
    framework::Asset LoadAssetSync(const std::string& name, framework::AssetType) override
    {
        return framework::Asset::FromTemplate(engine::Templates::Find(name));
    }
    void UnloadAsset(const framework::Asset&) override {}
    // Scene and binary requests do nothing and never call back, so code that waits for their
    // answer would wait for good under this rig.
    void LoadScene(const std::string&, int, std::shared_ptr<const framework::LoadSceneCallbacks>,
                   framework::UserData) override
    {
    }
    void UnloadScene(const std::string&, std::shared_ptr<const framework::UnloadSceneCallbacks>,
                     framework::UserData) override
    {
    }
    void LoadBinary(const std::string&, std::shared_ptr<const framework::LoadBinaryCallbacks>,
                    framework::UserData) override
    {
    }
    std::string GetBinaryPath(const std::string& name) override { return name; }
    const std::string& ReadOnlyPath() const override { return m_path; }
    // Both setters write the same string, so the last one called decides what either getter
    // returns.
    void SetReadOnlyPath(const std::string& path) override { m_path = path; }
    const std::string& ReadWritePath() const override { return m_path; }
    void SetReadWritePath(const std::string& path) override { m_path = path; }

private:
    struct Pending
    {
        std::string name;
        std::shared_ptr<const framework::LoadAssetCallbacks> callbacks;
        framework::UserData userData;
    };
    // Reports success with a duration of 0 when the template exists, otherwise NotExist. Either
    // callback may be empty and is then skipped, but `callbacks` itself must not be null;
    // LoadAsset sees to that.
    static void Finish(const std::string& name,
                       const std::shared_ptr<const framework::LoadAssetCallbacks>& callbacks,
                       const framework::UserData& userData)
    {
        if (auto tmpl = engine::Templates::Find(name))
        {
            if (callbacks->success)
                callbacks->success(name, framework::Asset::FromTemplate(tmpl), 0.0f, userData);
        }
        else if (callbacks->failure)
            callbacks->failure(name, framework::LoadResourceStatus::NotExist, "no template", userData);
    }
    std::vector<Pending> m_pending;
    std::string m_path;
};

// Use one rig at a time: it clears and sets state that the whole process shares, such as input,
// screen size, tweens, preferences and UIServices. The constructor wipes what an earlier test left
// before it builds anything on top.
class FormTestRig
{
public:
    // A fixed step, so that tests can count time in frames: 30 frames are half a second.
    static constexpr double Dt = 1.0 / 60.0;

    explicit FormTestRig(int width = 1080, int height = 1920)
    {
        engine::Input::Reset();
        engine::Screen::SetSize(width, height);
        // The safe area is the whole screen, so no notch or edge shifts a form's layout.
        engine::Screen::SetSafeArea({0, 0, static_cast<float>(width), static_cast<float>(height)});
        engine::Tweens::KillAll();
        EventManager::DestroyInstance();
        engine::Preferences::Current().DeleteAll();
        UIAssets::SetResolver(nullptr);
        // Forms showing web pictures keep their cache here, not in a folder an earlier test removed.
        m_previousPictures = std::filesystem::path(WebImageManager::CachePath()).parent_path();
        std::string folder =
            (std::filesystem::temp_directory_path() / "quindle-form-pictures-XXXXXX").string();
        // mkdtemp replaces the X's within `folder` itself. If it fails, m_pictures stays empty and
        // the destructor removes nothing.
        if (::mkdtemp(folder.data())) m_pictures = folder;
        WebImageManager::SetDataFolder(m_pictures.string());

        DataTableRegistry::RegisterAll(tables);
        // Has to be set before LoadDataTable below, which reads the file through it.
        tables.SetReadBytesFunction(
            [](const std::string& path, std::string& error) -> std::optional<std::vector<std::uint8_t>>
            {
                std::ifstream in(path, std::ios::binary);
                if (!in)
                {
                    error = "cannot read " + path;
                    return std::nullopt;
                }
                // Stream-buffer iterators copy each byte, whitespace included. An empty file gives
                // an empty vector; only a file that cannot be opened gives nullopt.
                return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>());
            });
        DataTableExtension::LoadDataTable(tables, "UIForm",
                                          std::string(QUINDLE_SOURCE_DIR) + "/content/datatables/UIForm.txt");
        // Run once by hand, because the hook below updates the pools, the UI and the events but
        // not the tables.
        tables.Update();

        ui.SetResourceManager(&resources);
        // These are plain pointers to the rig's own members, so the destructor clears the services
        // before those members go.
        UIServices::Managers m;
        m.ui = &ui;
        m.dataTable = &tables;
        m.setting = &settings;
        m.localization = &texts.manager;
        m.resource = &resources;
        UIServices::Set(m);
        UIFormTemplates::RegisterAll();
        UIFormSetup::Install(ui);
        // Each engine runs its own tweens in its update phase; nothing to attach.
        m_uiHook = engine.AddHook(engine::FramePhase::Update,
                                  [this]
                                  {
                                      const auto& t = engine.GetTime();
                                      // Scaled time goes first and real time second in all three
                                      // calls. A swap would go unnoticed until a test changes the
                                      // time scale, as the two are equal at scale 1.
                                      pools.Update(t.deltaTime, t.unscaledDeltaTime);
                                      ui.Update(t.deltaTime, t.unscaledDeltaTime);
                                      events.Update(t.deltaTime, t.unscaledDeltaTime);
                                  });
    }
    // The hook goes first, so that no frame can update a UI that has been shut down. The UI then
    // shuts down while the services, tables and resources it may use are still alive.
    ~FormTestRig()
    {
        engine.RemoveHook(m_uiHook);
        ui.Shutdown();
        UIServices::Clear();
        engine::Tweens::KillAll();
        EventManager::DestroyInstance();
        // The scale is shared by the process: a test that left it at 0 would stop scaled time for
        // the tests after it.
        engine::Time::SetTimeScale(1);
        WebImageManager::Reset();
        WebImageManager::SetDataFolder(m_previousPictures.string());
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        if (!m_pictures.empty()) std::filesystem::remove_all(m_pictures, ignored);
    }

    void Frame(double dt = Dt) { engine.Step(dt); }
    void Frames(int n, double dt = Dt) { engine.RunFrames(n, dt); }
    // The open form of that id as a T, or null.
    template <typename T> T* Form(UIFormType type)
    {
        // A form that is not open and one of another type both come back as null, since a
        // dynamic_cast of null is null.
        return dynamic_cast<T*>(UIComponentExtend::GetUIForm(ui, type));
    }

    // The order of these members matters. `ui` takes references to `events` and `pools` and so
    // must follow them, and the engine, declared first, is destroyed last.
    engine::Engine engine;
    framework::EventManager events;
    framework::ObjectPoolManager pools;
    framework::UIManager ui{events, pools};
    framework::DataTableManager tables;
    framework::SettingManager settings;
    // The English table at first; `texts.Use(language)` gives the forms opened next another language.
    LoadedTexts texts;
    TemplateResources resources;

private:
    int m_uiHook = 0;
    std::filesystem::path m_pictures;
    std::filesystem::path m_previousPictures;
};

} // namespace Quindle::test
