// The back key in the whole game: it closes the top dialog as its cross would, one press a dialog, leaves a
// dialog whose cross a tap could not reach, gives way to a page over the game, and does nothing on the world.
// The system's toasts reach the player in the player's language.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "framework/ui/UIManager.h"
#include "game/core/CUtilityTools.h"
#include "game/core/UIServices.h"
#include "game/services/web/WebViewController.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/startup/StartupRig.h"
#include "game/ui/BackKey.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/GlobalToast.h"
#include "game/ui/web/PolicyWebView.h"
#include "game/ui/web/WebPages.h"
#include "game/world/level/GameManager.h"

using namespace Quindle;

namespace
{
class Game_BackKey : public ::testing::Test
{
protected:
    Game_BackKey() : rig(QUINDLE_ASSET_ROOT, Russian()) {}
    static test::StartupSettings Russian()
    {
        test::StartupSettings settings;
        settings.strings.emplace_back("Setting.Language", "Russian");
        return settings;
    }
    void SetUp() override
    {
        ASSERT_TRUE(rig.RunUntil(
            []
            {
                GameManager* gm = GameManager::Instance();
                return gm && gm->gameState() == GameState::Playing && Open(UIFormType::UIMainForm);
            },
            3000));
    }
    void TearDown() override { CUtility::Tools::SetNetworkForTests(std::nullopt); }

    static UGuiForm* Open(UIFormType form)
    {
        framework::UIManager* ui = UIServices::UI();
        return ui ? UIComponentExtend::GetUIForm(*ui, form) : nullptr;
    }
    // A dialog opened and popped in, so that its cross stands where a tap finds it.
    bool OpenDialog(UIFormType form)
    {
        UIComponentExtend::OpenIfBuilt(form);
        return rig.RunUntil([form] { return Open(form) && BackKey::ReachableClose(*Open(form)); }, 120);
    }
    // Escape goes down and up as a player presses it.
    void Escape()
    {
        engine::Input::Inject({engine::InputEvent::Kind::KeyDown, 0, {}, engine::KeyCode::Escape});
        rig.Frames(1);
        engine::Input::Inject({engine::InputEvent::Kind::KeyUp, 0, {}, engine::KeyCode::Escape});
        rig.Frames(1);
    }
    bool Closes(UIFormType form)
    {
        return rig.RunUntil([form] { return !Open(form); }, 60);
    }

    test::StartupRig rig;
};
} // namespace

TEST_F(Game_BackKey, ClosesTheTopDialogAsItsCrossWouldOnePressADialog)
{
    ASSERT_TRUE(OpenDialog(UIFormType::SettingUI));
    ASSERT_TRUE(OpenDialog(UIFormType::IAPStoreUI));
    Escape();
    Escape(); // a second press while the store scales out closes nothing more
    ASSERT_TRUE(Closes(UIFormType::IAPStoreUI));
    EXPECT_TRUE(Open(UIFormType::SettingUI));
    rig.Frames(30);
    Escape();
    ASSERT_TRUE(Closes(UIFormType::SettingUI));

    // On the world with no dialog open (the new player's guide arrows stand there, with no close) the key
    // opens and closes nothing.
    const std::size_t forms = UIServices::UI()->GetAllLoadedUIForms().size();
    EXPECT_NE(BackKey::Instance()->Press(), BackKey::Outcome::DialogClosed);
    Escape();
    rig.Frames(10);
    EXPECT_TRUE(Open(UIFormType::UIMainForm));
    EXPECT_EQ(UIServices::UI()->GetAllLoadedUIForms().size(), forms);
}

TEST_F(Game_BackKey, ADialogWhoseCrossATapCouldNotReachStaysOpen)
{
    ASSERT_TRUE(OpenDialog(UIFormType::SettingUI));
    // Something over the whole screen (a guide's veil, an advert) takes a tap on the cross.
    engine::GameObject* veil = engine::ui::CreateRootCanvas("Veil", 32000);
    veil->AddComponent<engine::ui::Image>();
    rig.Frames(1);
    EXPECT_EQ(BackKey::ReachableClose(*Open(UIFormType::SettingUI)), nullptr);
    EXPECT_EQ(BackKey::Instance()->Press(), BackKey::Outcome::DialogKept);
    rig.Frames(30);
    EXPECT_TRUE(Open(UIFormType::SettingUI));
    engine::Destroy(veil);
    rig.Frames(1);
    Escape();
    EXPECT_TRUE(Closes(UIFormType::SettingUI));
}

TEST_F(Game_BackKey, APageOverTheGameTakesTheKeyFirst)
{
    ASSERT_TRUE(OpenDialog(UIFormType::SettingUI));
    WebViewController::Instance()->openWebView(WebPages::Feedback(), "");
    ASSERT_TRUE(WebViewController::Instance()->IsOpen());
    Escape();
    EXPECT_FALSE(WebViewController::Instance()->IsOpen());
    rig.Frames(30);
    EXPECT_TRUE(Open(UIFormType::SettingUI)) << "the dialog under the page stays";

    PolicyWebView::Instance()->OpenURL(WebPages::PrivacyPolicy());
    ASSERT_TRUE(PolicyWebView::Instance()->IsOpen());
    Escape();
    EXPECT_FALSE(PolicyWebView::Instance()->IsOpen());
    rig.Frames(30);
    EXPECT_TRUE(Open(UIFormType::SettingUI));
    Escape();
    EXPECT_TRUE(Closes(UIFormType::SettingUI));
}

TEST_F(Game_BackKey, TheSystemsToastsReachThePlayerInTheirLanguage)
{
    CUtility::Tools::SetNetworkForTests(false);
    WebViewController::Instance()->openWebView("https://" + WebPages::PageServer() + "/", "");
    std::string shown;
    ASSERT_TRUE(rig.RunUntil(
        [&]
        {
            auto* toast = dynamic_cast<GlobalToast*>(Open(UIFormType::GlobalToast));
            if (toast && toast->textLab) shown = toast->textLab->text;
            return !shown.empty();
        },
        60));
    EXPECT_EQ(shown, "Ой! Нет подключения к интернету.");
    EXPECT_FALSE(WebViewController::Instance()->IsOpen());
}
