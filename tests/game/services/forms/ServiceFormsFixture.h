// The services with their forms: the economy's small world and the local stand-ins (ServicesTest), plus the
// form manager, the form table and the templates on the same engine.
#pragma once

#include <fstream>
#include <iterator>

#include "../ServicesFixture.h"
#include "framework/event/EventManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/objectpool/ObjectPoolManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/ui/UIManager.h"
#include "game/localization/CsvLocalizationHelper.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTextIds.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/MessageManager.h"
#include "game/ui/UIComponentExtend.h"

namespace services_test
{

// Puts a working form manager on top of the services of ServicesTest, so that tests can open real
// forms and look at them. SetUp loads the form table and the English texts, hands the managers to
// UIServices and hooks their updates into the engine's frame; from then on, running frames drives
// the forms. Tests open a form with Open, fetch it again with Form and ask with IsOpen. TearDown
// undoes this in an order that leaves nothing pointing at the fixture's members.
class ServiceFormsTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetSafeArea({0, 0, 1080, 1920});
        Quindle::DataTableRegistry::RegisterAll(formTables);
        // The reader must be set before LoadDataTable asks for a file. It reports failure by
        // returning nullopt with the path in the error, which keeps an unreadable file apart from
        // an empty one.
        formTables.SetReadBytesFunction(
            [](const std::string& path, std::string& error) -> std::optional<std::vector<std::uint8_t>>
            {
                std::ifstream in(path, std::ios::binary);
                if (!in)
                {
                    error = "cannot read " + path;
                    return std::nullopt;
                }
                return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>());
            });
        Quindle::DataTableExtension::LoadDataTable(
            formTables, "UIForm", std::string(QUINDLE_SOURCE_DIR) + "/content/datatables/UIForm.txt");
        formTables.Update();
        localization.SetLocalizationHelper(std::make_unique<Quindle::CsvLocalizationHelper>());
        localization.SetLanguage(framework::Language::English);
        std::ifstream in(std::string(QUINDLE_ASSET_ROOT) +
                         "/GameMain/Resources/Localization/uiText_English.csv");
        const std::string texts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        localization.ParseData(std::string_view(texts));
        ui.SetResourceManager(&resources);
        Quindle::UIServices::Managers m;
        m.ui = &ui;
        m.dataTable = &formTables;
        m.setting = &settings;
        m.localization = &localization;
        m.resource = &resources;
        Quindle::UIServices::Set(m);
        // Templates and form setup have to be in place before the first form opens.
        Quindle::UIFormTemplates::RegisterAll();
        Quindle::UIFormSetup::Install(ui);
        // The scaled and the unscaled step are both passed on, because forms such as the ad break
        // set the time scale to 0 and still have to move on and close.
        m_hook = engine.AddHook(engine::FramePhase::Update,
                                [this]
                                {
                                    const auto& t = engine.GetTime();
                                    pools.Update(t.deltaTime, t.unscaledDeltaTime);
                                    ui.Update(t.deltaTime, t.unscaledDeltaTime);
                                    events.Update(t.deltaTime, t.unscaledDeltaTime);
                                });
    }
    void TearDown() override
    {
        // The hook captures this and updates the members, so it goes first. UIServices is cleared
        // before the fixture dies because it holds their addresses, and the base class comes last
        // because the engine is still used until then.
        engine.RemoveHook(m_hook);
        ui.Shutdown();
        Quindle::UIServices::Clear();
        engine::Tweens::KillAll();
        ServicesTest::TearDown();
    }

    template <typename T> T* Form(Quindle::UIFormType type)
    {
        // Null means either that the form is not open or that it is of another class than T, so
        // callers check the result before using it.
        return dynamic_cast<T*>(Quindle::UIComponentExtend::GetUIForm(ui, type));
    }
    bool IsOpen(Quindle::UIFormType type)
    {
        return Quindle::UIComponentExtend::GetUIForm(ui, type) != nullptr;
    }
    template <typename T> T* Open(Quindle::UIFormType type, framework::UserData data = {})
    {
        Quindle::UIComponentExtend::OpenUIForm(ui, type, std::move(data));
        // Two frames of 0.02 s let the form finish opening before it is looked up. Time sums in
        // the tests therefore start at 0.04 s, not at 0.
        engine.RunFrames(2, 0.02);
        return Form<T>(type);
    }
    static std::string Text(int id) { return Quindle::ServiceText::Get(id); }

    framework::EventManager events;
    framework::ObjectPoolManager pools;
    // Built from events and pools, so it has to stay declared after them: members are constructed
    // in the order of declaration and destroyed in reverse.
    framework::UIManager ui{events, pools};
    framework::DataTableManager formTables;
    framework::SettingManager settings;
    framework::LocalizationManager localization;
    Quindle::test::TemplateResources resources;

private:
    int m_hook = 0;
};

} // namespace services_test
