// The settings dialog in the running game: its switches store what they change and show it the next time,
// and nothing hidden in it opens a debug panel; its buttons' words keep a readable size in every language.
#include <gtest/gtest.h>

#include "../startup/StartupRig.h"
#include "../ui/FormTestRig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/UserProxy.h"
#include "game/meta/SettingDialog.h"
#include "game/services/web/WebViewController.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/level/GameManager.h"
#include "sdk/webview/RecordingWebView.h"

using namespace Quindle;

namespace
{

// Drives the settings dialog through its own controls and checks what reaches the stored settings,
// the web view and the drawn words. The first two tests start the whole game on a scratch store
// and wait for a level to be playing before they open the dialog. The first of them starts the
// game twice on the same store, so the second run can only know the switches from what the first
// one saved. The last test needs no running game and opens the form in a light rig, once per
// language.
SettingDialog* Dialog()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<SettingDialog*>(UIComponentExtend::GetUIForm(*ui, UIFormType::SettingUI))
              : nullptr;
}

// Asks for the form and then runs up to 120 frames until it exists. False means it never appeared,
// and callers must assert on that before they use Dialog(), which would be null.
bool Open(::test::StartupRig& rig)
{
    UIComponentExtend::OpenIfBuilt(UIFormType::SettingUI);
    return rig.RunUntil([] { return Dialog() != nullptr; }, 120);
}

} // namespace

TEST(Game_SettingDialog, SwitchesStoreTheirChoiceAndTheHiddenButtonsStayHidden)
{
    ::test::ScratchDir store;
    {
        ::test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, store.Path());
        // The dialog is opened only once the level is playing; the wait gives up after 2400
        // frames.
        ASSERT_TRUE(rig.RunUntil(
            []
            {
                GameManager* gm = GameManager::Instance();
                return gm && gm->gameState() == GameState::Playing;
            },
            2400));
        ASSERT_TRUE(Open(rig));
        SettingDialog* d = Dialog();
        // With an empty store all three switches start on, so the ones found off after the second
        // launch can only have come from the presses below.
        EXPECT_TRUE(d->soundToggle->GetIsOn());
        EXPECT_TRUE(d->musicToggle->GetIsOn());
        EXPECT_TRUE(d->shakeToggle->GetIsOn());
        ASSERT_NE(d->debugButton.Get(), nullptr);
        EXPECT_FALSE(d->debugButton->GetGameObject().ActiveSelf()) << "no debug panel in a player's game";
        EXPECT_FALSE(d->restoreButton->GetGameObject().ActiveSelf());

        // The version line names the build.
        ASSERT_TRUE(d->versionText);
        EXPECT_NE(d->versionText->text.find(" 1.0.0"), std::string::npos) << d->versionText->text;

        d->soundToggle->SetIsOn(false);
        d->shakeToggle->SetIsOn(false);
        rig.Frames(1);
        // A switch that is off shows the grey track and its one knob, without the green face over it.
        const auto face = [](engine::ui::Toggle* t)
        {
            // Find gives null when there is no such child, which counts as not shown.
            // ActiveInHierarchy also takes the parents into account, so the face counts only if it
            // could really be seen.
            const engine::Transform* on = t->GetTransform().Find("On");
            return on && on->GetGameObject().ActiveInHierarchy();
        };
        EXPECT_FALSE(face(d->soundToggle.Get()));
        EXPECT_FALSE(face(d->shakeToggle.Get()));
        EXPECT_TRUE(face(d->musicToggle.Get()));
        framework::SettingManager* settings = GameEntry::Setting();
        // Sound and music are stored as muted flags, the reverse of the switch: sound switched off
        // reads true here, while music left on reads false. The shake choice is kept the right way
        // round, in UserProxy.
        EXPECT_TRUE(settings->GetBool(Constant::Setting::SoundMuted, false));
        EXPECT_FALSE(settings->GetBool(Constant::Setting::MusicMuted, false));
        EXPECT_FALSE(ProxyManager::Get<UserProxy>()->IsShake());
        d->Close();
        // Lets the dialog finish closing before the rig is destroyed at the end of this block. The
        // first game has to be gone before the second starts on the same store.
        rig.Frames(60);
    }
    // The next launch shows the switches as they were left.
    ::test::StartupRig again(QUINDLE_ASSET_ROOT, {}, true, store.Path());
    // This rig is given the same store path, so it starts from the files the first run left.
    ASSERT_TRUE(again.RunUntil(
        []
        {
            GameManager* gm = GameManager::Instance();
            return gm && gm->gameState() == GameState::Playing;
        },
        2400));
    ASSERT_TRUE(Open(again));
    // Music was never touched and must still be on, which tells restored choices apart from
    // switches that all come up off.
    EXPECT_FALSE(Dialog()->soundToggle->GetIsOn());
    EXPECT_TRUE(Dialog()->musicToggle->GetIsOn());
    EXPECT_FALSE(Dialog()->shakeToggle->GetIsOn());
}

TEST(Game_SettingDialog, ThePagesButtonsOpenTheGamesPagesWhichClosePerTheirOwnClose)
{
    ::test::ScratchDir store;
    ::test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, store.Path());
    ASSERT_TRUE(rig.RunUntil(
        []
        {
            GameManager* gm = GameManager::Instance();
            return gm && gm->gameState() == GameState::Playing;
        },
        2400));
    ASSERT_TRUE(Open(rig));
    SettingDialog* d = Dialog();
    struct Case
    {
        engine::Ref<engine::ui::Button> button;
        std::string page;
    };
    // Only the end of each address is compared, because the part before it depends on where the
    // assets lie on the machine.
    const Case cases[] = {{d->ppButton, "Web/privacy-policy.html"},
                          {d->eulaButton, "Web/user-agreement.html"},
                          {d->contactUsButton, "Web/common/feedback/index.html"}};
    WebViewController* web = WebViewController::Instance();
    for (const Case& c : cases)
    {
        c.button->Press();
        ASSERT_TRUE(web->IsOpen()) << c.page;
        // The view is fetched anew for each page, after the press that opens it.
        auto* view = dynamic_cast<sdk::webview::RecordingWebView*>(web->View());
        ASSERT_TRUE(view);
        // Exactly one load, on the third page as on the first: each opening must begin with an
        // empty record and load its page once.
        ASSERT_EQ(view->loaded.size(), 1u);
        EXPECT_TRUE(view->loaded.front().starts_with("file://")) << view->loaded.front();
        EXPECT_TRUE(view->loaded.front().ends_with(c.page)) << view->loaded.front();
        // While a page is open the back key is held by the web view.
        EXPECT_TRUE(web->HoldsBackKey());
        // Plays the message a page sends when its own close button is used. The controller has to
        // act on it at once, as no frame runs before the next check.
        view->Deliver(R"({"name":"close"})");
        EXPECT_FALSE(web->IsOpen()) << c.page;
    }
}

TEST(Game_SettingDialog, EveryButtonsWordsKeepThreeQuartersOfTheirSizeInEveryLanguage)
{
    for (const framework::Language language :
         {framework::Language::English, framework::Language::French, framework::Language::German,
          framework::Language::Indonesian, framework::Language::Japanese, framework::Language::Korean,
          framework::Language::PortuguesePortugal, framework::Language::Russian, framework::Language::Spanish,
          framework::Language::Thai})
    {
        // A new rig for each language, with the language chosen before the form opens, so the
        // words are laid out in it from the start and no size is left over from the previous one.
        Quindle::test::FormTestRig rig{540, 960};
        rig.texts.Use(language);
        UIComponentExtend::OpenUIForm(rig.ui, UIFormType::SettingUI);
        rig.Frames(2);
        SettingDialog* d =
            dynamic_cast<SettingDialog*>(UIComponentExtend::GetUIForm(rig.ui, UIFormType::SettingUI));
        ASSERT_NE(d, nullptr);
        for (const engine::Ref<engine::ui::Button>& button : {d->ppButton, d->eulaButton, d->contactUsButton})
        {
            ASSERT_TRUE(button);
            engine::ui::Text* words = button->GetGameObject().GetComponentInChildren<engine::ui::Text>();
            ASSERT_NE(words, nullptr);
            words->DrawnBounds(); // lays the words out at the size that fits
            // Both sides are multiplied out to avoid a division: a size of 40 may shrink to 30, as
            // 120 is not less than 120, but 29 gives 116 and fails.
            EXPECT_GE(words->CachedFontSize() * 4, words->fontSize * 3)
                << "\"" << words->text << "\" in " << framework::ToString(language) << " drawn at "
                << words->CachedFontSize() << " of " << words->fontSize;
        }
    }
}
