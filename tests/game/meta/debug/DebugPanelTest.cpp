// The developer panel: closed to a normal run, open to one started with the debug flag; its commands on a
// world level, what it refuses with a message (the login token, a form that needs its data, sign-in day 0),
// its switches held by the running process only, unlocking everything ending the game, and the back door's
// five quick taps.
#include <gtest/gtest.h>

#include "../../world/boosts/BoostsRig.h"
#include "engine/storage/Preferences.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/meta/debug/DebugDialog.h"
#include "game/meta/debug/DebugHandler.h"
#include "game/meta/debug/DebugTexts.h"
#include "game/meta/debug/TappetBackDoorUI.h"
#include "game/services/ads/CPAdManager.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/lines/Worker.h"

using namespace Quindle;

namespace
{

template <typename T> T* Form(UIFormType id)
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<T*>(UIComponentExtend::GetUIForm(*ui, id)) : nullptr;
}

engine::Decimal Cash()
{
    return ProxyManager::Get<ItemProxy>()->ItemDecimalCount(ItemProxy::CashId);
}

// A world run, started with the flag or without it (as the start-up hands it over from the command line).
std::unique_ptr<test::StartupRig> WorldRun(bool flag)
{
    auto rig = boosts_test::StartAt(2, true);
    DebugHandler::SetRunFlag(flag);
    DebugHandler::Instance().RequestConfig();
    return rig;
}

} // namespace

TEST(Game_DebugPanel, WithoutTheFlagNothingOpensIt)
{
    auto rig = WorldRun(false);
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(DebugHandler::Instance().EnableDebug());
    WorldMainForm* form = GameManager::Instance()->mainform;
    form->RefreshSlots();
    EXPECT_FALSE(form->Slot("Debug")->IsShown());
    form->PressSlot("Debug");
    UIComponentExtend::OpenIfBuilt(UIFormType::Debug);
    rig->Frames(5);
    EXPECT_EQ(Form<DebugDialog>(UIFormType::Debug), nullptr);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(TappetBackDoorUI::OnQuickClick(1000.0 + i));
}

TEST(Game_DebugPanel, ItsCommandsChangeThePlayerAndRefuseWhatTheyMayNot)
{
    auto rig = WorldRun(true);
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(DebugHandler::Instance().EnableDebug());
    WorldMainForm* form = GameManager::Instance()->mainform;
    form->RefreshSlots();
    ASSERT_TRUE(form->Slot("Debug")->IsShown());
    form->PressSlot("Debug");
    ASSERT_TRUE(rig->RunUntil([] { return Form<DebugDialog>(UIFormType::Debug) != nullptr; }, 60));
    DebugDialog* panel = Form<DebugDialog>(UIFormType::Debug);
    DebugHandler& handler = DebugHandler::Instance();

    // The field's text is the parameter: a whole number, else a decimal, else 0.
    const engine::Decimal cash = Cash();
    const struct
    {
        const char* field;
        const char* added;
    } coins[] = {{"0", "0"}, {"1.5", "1.5"}, {"250", "250"}, {"abc", "0"}};
    engine::Decimal expected = cash;
    for (const auto& c : coins)
    {
        panel->paramsField->SetText(c.field);
        panel->OnSendCmd("AddCoin");
        expected = expected + engine::Decimal::Parse(c.added);
        EXPECT_EQ(Cash(), expected) << c.field;
    }
    panel->paramsField->SetText("7");
    panel->OnClickParamBtn(10);
    EXPECT_EQ(panel->paramsField->GetText(), "17");
    const int diamonds = ProxyManager::Get<UserProxy>()->Diamond();
    panel->OnSendCmd("AddDiamond");
    EXPECT_EQ(ProxyManager::Get<UserProxy>()->Diamond(), diamonds + 17);

    // Refused, each with its message: the token, a form that needs its data, one not in the game, day 0.
    EXPECT_EQ(handler.OnSendCmd("复制Token信息", "0"), GameText::Get(DebugTexts::TokenNeverShown));
    EXPECT_EQ(handler.OnSendCmd("ShowUI", "10036"), GameText::Format(DebugTexts::NeedsData, 10036));
    EXPECT_EQ(handler.OnSendCmd("ShowUI", "10500"), GameText::Format(DebugTexts::NotInTheGame, 10500));
    EXPECT_EQ(handler.OnSendCmd("no such command", "1"), "");
    panel->paramsField->SetText("0");
    panel->OnClickSetSignDay();
    EXPECT_EQ(panel->LastAnswer(), GameText::Get(DebugTexts::SignDayRefused));
    EXPECT_EQ(handler.OnSendCmd("ShowUI", "10015"), "");
    ASSERT_TRUE(rig->RunUntil([] { return Form<UGuiForm>(UIFormType::IAPStoreUI) != nullptr; }, 60))
        << "a form that opens without data opens";
    UIComponentExtend::CloseIfOpen(ToInt(UIFormType::IAPStoreUI));

    // The switches of this run: held in memory, never in the save.
    handler.OnSendCmd("设置测试时间戳", "1700000000");
    EXPECT_EQ(handler.TestTimestamp(), 1700000000);
    EXPECT_EQ(engine::Preferences::GetString("kTEST_TIMESTAMP", ""), "");
    handler.OnSendCmd("设置测试时间戳", "0");
    EXPECT_FALSE(handler.TestTimestamp().has_value());
    ASSERT_FALSE(panel->debugStatusButtons.empty());
    ProxyManager::Settings().SetBool("AD_SKIP_REWARDED_AD_FLAG", true);
    EXPECT_FALSE(CPAdManager::SkipRewardedAds()) << "a save's flag skips no advert";
    panel->debugStatusButtons[0]->btn->onClick.Invoke();
    EXPECT_TRUE(CPAdManager::SkipRewardedAds());
    EXPECT_TRUE(panel->debugStatusButtons[0]->isSelected);
    panel->debugStatusButtons[0]->btn->onClick.Invoke();
    EXPECT_FALSE(CPAdManager::SkipRewardedAds());

    // The match-3 level to play next, and a prop id without a row.
    handler.OnSendCmd("设置三消等级", "42");
    EXPECT_EQ(engine::Preferences::GetInt(DebugHandler::NextLevelKey, 0), 42);
    EXPECT_EQ(handler.OnSendCmd("增加道具", "9999"), GameText::Get(DebugTexts::NoSuchProp));

    // Every worker of the floor to sleep.
    panel->Sleep();
    rig->Frames(2);
    int sleeping = 0, workers = 0;
    for (const auto& b : GameManager::Instance()->buildings())
        if (auto* w = dynamic_cast<Worker*>(b.Get()))
        {
            ++workers;
            sleeping += w->CurWorkerState() == WorkerState::Sleeping ? 1 : 0;
        }
    EXPECT_EQ(sleeping, workers);
    EXPECT_FALSE(Worker::CanChangeTest);

    // Unlocking everything empties the floor's list and ends the game a second later.
    EXPECT_EQ(handler.OnSendCmd("一键解锁", "0"), GameText::Get(DebugTexts::QuitAfterUnlock));
    EXPECT_TRUE(ProxyManager::Get<BuildingProxy>()->UnlockBuildings.empty());
    rig->Frames(30);
    EXPECT_FALSE(rig->Engine().QuitRequested());
    rig->Frames(40);
    EXPECT_TRUE(rig->Engine().QuitRequested());
    DebugHandler::SetRunFlag(false);
    DebugHandler::Instance().RequestConfig();
}

TEST(Game_DebugPanel, FiveTapsWithinASecondAndAHalfOpenTheBackDoorWhichGoesASecondLater)
{
    auto rig = WorldRun(true);
    ASSERT_NE(rig, nullptr);
    TappetBackDoorUI::FirstClickTime = -1e18;
    TappetBackDoorUI::ClickCount = 0;
    // Four quick taps, a pause past 1.5 s, then five quick ones: only the last five open it.
    const double taps[] = {0, 200, 400, 600, 2200, 2400, 2600, 2800};
    for (double t : taps)
        EXPECT_FALSE(TappetBackDoorUI::OnQuickClick(10'000 + t)) << t;
    EXPECT_TRUE(TappetBackDoorUI::OnQuickClick(13'000));
    ASSERT_TRUE(
        rig->RunUntil([] { return Form<TappetBackDoorUI>(UIFormType::TappetBackDoor) != nullptr; }, 30));
    rig->Frames(40);
    EXPECT_NE(Form<TappetBackDoorUI>(UIFormType::TappetBackDoor), nullptr);
    rig->Frames(40);
    EXPECT_EQ(Form<TappetBackDoorUI>(UIFormType::TappetBackDoor), nullptr) << "gone a second later";
    DebugHandler::SetRunFlag(false);
    DebugHandler::Instance().RequestConfig();
}
