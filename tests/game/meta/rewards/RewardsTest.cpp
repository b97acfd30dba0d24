// The reward screens on a world level: the general reward dialog's payment on its close, the award box and
// the main screen's treasure box giving cash and diamonds by turns through the result dialog, which credits
// and saves before its icons fly.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "../../world/boosts/BoostsRig.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ModelJson.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/meta/rewards/FreeAward.h"
#include "game/meta/rewards/GeneralRewardDialog.h"
#include "game/meta/rewards/UIAwardBox.h"
#include "game/meta/rewards/UICongtatulations.h"
#include "game/meta/treasurebox/TreasureBoxButton.h"
#include "game/ui/MessageManager.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/ui/forms/GlobalToast.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/level/GameManager.h"
#include "game/world/level/LevelIncomeManager.h"

using namespace Quindle;

namespace
{

// Null covers a missing UI component, a form that is not open and a form of another type alike.
// That lets the tests use it both as the condition they wait on and as the check that a form has
// gone.
template <typename T> T* Form(UIFormType id)
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<T*>(UIComponentExtend::GetUIForm(*ui, id)) : nullptr;
}

// The balance in memory, as a whole number. A missing proxy reads as 0, the same as an empty
// purse, so the checks compare against a balance taken beforehand.
std::int64_t Cash()
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items ? items->ItemDecimalCount(ItemProxy::CashId).ToInt64() : 0;
}

int Diamonds()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Diamond() : 0;
}

// A model as the next launch would read it from the preferences on disk.
std::string OnDisk(const std::filesystem::path& folder, const char* key)
{
    sqlite3* db = nullptr;
    std::string text;
    // SQLite can hand back a handle even when opening fails, so the close stands outside this
    // branch. On any failure the text stays empty, which the callers take as nothing saved.
    if (sqlite3_open((folder / "preferences.db").c_str(), &db) == SQLITE_OK)
    {
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &row, nullptr) == SQLITE_OK)
        {
            // SQLITE_STATIC makes SQLite keep the pointer without copying the key, so the key has
            // to outlive the statement. It does, as the statement is finalized before this
            // function returns.
            sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
            // The column's text belongs to the statement and dies when it is finalized, so it is
            // copied into the string first.
            if (sqlite3_step(row) == SQLITE_ROW)
                text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        }
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return text;
}

// Gives -1 when no model is saved or the saved one has no cash item, so that a missing save cannot
// pass for a balance of 0.
std::int64_t CashOnDisk(const std::filesystem::path& folder)
{
    const std::string text = OnDisk(folder, "ItemProxy");
    if (text.empty()) return -1;
    for (const Item& item : ModelJson::FromText<ItemModel>(text, "ItemProxy").items)
        if (item.itemId == ItemProxy::CashId) return item.decimalCount.ToInt64();
    return -1;
}

int DiamondsOnDisk(const std::filesystem::path& folder)
{
    const std::string text = OnDisk(folder, "UserProxy");
    return text.empty() ? -1 : ModelJson::FromText<UserModel>(text, "UserProxy").Diamond;
}

// Collects the result dialog that is open: the icons take off, the amount is credited and on disk already.
void Collect(test::StartupRig& rig)
{
    // A fatal assertion returns from the function it stands in, which is why this helper is void.
    // It ends this helper and not the test that called it.
    ASSERT_TRUE(rig.RunUntil([] { return Form<UICongtatulations>(UIFormType::UICongtatulations); }, 240));
    rig.Frames(40);
    Form<UICongtatulations>(UIFormType::UICongtatulations)->OnClickCollect();
}

} // namespace

TEST(Game_FreeAward, CashIsTwiceTheIncomeAndNeverBelowFiftyAndTheCountDownReadsMinutesAndSeconds)
{
    const struct
    {
        // Twice the income with a floor of 50: 20 would give 40 and is raised to 50, 25 lands on
        // 50 exactly, and 26 is the first whole income above the floor, with 52. A negative income
        // gets the floor too. The last row is beyond 32 bits, so it fails if the sum is ever done
        // in a plain int.
        std::int64_t efficiency, cash;
    } cash[] = {{0, 50}, {20, 50}, {25, 50}, {26, 52}, {-5, 50}, {3'000'000'000, 6'000'000'000}};
    for (const auto& c : cash)
        EXPECT_EQ(FreeAward::CashAmount(c.efficiency), c.cash) << c.efficiency;
    const struct
    {
        // Part seconds are dropped, not rounded: 59.9 reads 00:59 and not 01:00. 125 splits into 2
        // minutes and 5 seconds, and a time below zero reads as 00:00.
        float left;
        const char* text;
    } clock[] = {{125, "02:05"}, {59, "00:59"}, {59.9f, "00:59"},
                 {120, "02:00"}, {0, "00:00"},  {-1, "00:00"}};
    for (const auto& c : clock)
        EXPECT_EQ(TreasureBoxButton::CountDownText(c.left), c.text) << c.left;
}

TEST(Game_GeneralReward, PaysOnItsCloseHoweverItClosesAndGivesItsDataBack)
{
    auto rig = boosts_test::StartAt(3, true);
    ASSERT_NE(rig, nullptr);
    std::vector<std::string> order;
    // Puts the props change into the same list as the dialog's two actions, so one comparison
    // checks both what ran and in which order.
    EventManager::Instance().AddEventListener(Constant::Event::GamePropChange,
                                              [&](const EventArgList&) { order.push_back("207"); });
    // Each opening starts with an empty record. The actions read the balance at the moment they
    // run, so an entry's number tells whether the payment had been made by then. The check inside
    // is an EXPECT because a fatal assertion cannot be used in a function that returns a value.
    const auto open = [&](bool putIn, bool show)
    {
        order.clear();
        MessageManager::GeneralRewardDialog(
            ItemProxy::CashId, 700, putIn, [&] { order.push_back("click:" + std::to_string(Cash())); },
            [&] { order.push_back("close:" + std::to_string(Cash())); }, show);
        EXPECT_TRUE(rig->RunUntil([] { return Form<GeneralRewardDialog>(UIFormType::GeneralReward); }, 120));
        return Form<GeneralRewardDialog>(UIFormType::GeneralReward);
    };

    // The get button: its click first, then the payment (on disk), the props change and the close action.
    const std::int64_t start = Cash();
    GeneralRewardDialog* dialog = open(true, true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textCount->text, "+700");
    rig->Frames(30);
    EXPECT_NEAR(dialog->Mask->GetAlpha(), GeneralRewardDialog::MaskAlpha, 0.01f);
    EXPECT_EQ(dialog->container->GetLocalScale().x, 1.0f);
    dialog->OnClickGet();
    rig->Frames(2);
    EXPECT_EQ(Form<GeneralRewardDialog>(UIFormType::GeneralReward), nullptr);
    // The click still sees the old balance and the close sees 700 more, which places the payment
    // between the two.
    const std::vector<std::string> got{"click:" + std::to_string(start), "207",
                                       "close:" + std::to_string(start + 700)};
    EXPECT_EQ(order, got);
    EXPECT_EQ(CashOnDisk(rig->DataFolder()), start + 700);

    // Closed some other way: it still pays and runs its close, never its click; without a mask it stays
    // clear.
    dialog = open(true, false);
    rig->Frames(30);
    EXPECT_EQ(dialog->Mask->GetAlpha(), 0.0f);
    // Closing through the UI skips OnClickGet, so no click entry may appear. This second payment
    // of 700 brings the total to 1400 over the start.
    UIComponentExtend::CloseIfOpen(ToInt(UIFormType::GeneralReward));
    rig->Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"207", "close:" + std::to_string(start + 1400)}));

    // Not to be put in: the actions run, nothing is paid and nothing announced.
    dialog = open(false, true);
    dialog->OnClickGet();
    rig->Frames(2);
    // Both actions see the same balance and no props change stands between them.
    EXPECT_EQ(order, (std::vector<std::string>{"click:" + std::to_string(start + 1400),
                                               "close:" + std::to_string(start + 1400)}));
    EXPECT_EQ(Cash(), start + 1400);
    // Asked after three openings with three different endings: the button, a close from outside,
    // and one that paid nothing. A reference still in use would mean that one of these ways keeps
    // its data.
    EXPECT_EQ(framework::ReferencePool::GetInfo<GeneralRewardData>().usingReferenceCount, 0)
        << "every opening's data went back to the pool";
}

TEST(Game_FreeAward, TheAwardBoxAndTheTreasureBoxGiveCashThenDiamondsThenCashCreditedBeforeTheyFly)
{
    auto rig = boosts_test::StartAt(3, true);
    ASSERT_NE(rig, nullptr);
    const std::filesystem::path& disk = rig->DataFolder();

    // Without its action the award box goes at once, and gives nothing.
    ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(UIFormType::UIAwardBox));
    // Opening succeeds even without an action; the box then closes itself within these frames. The
    // turn has to stay on cash, or the award below would be diamonds.
    rig->Frames(10);
    EXPECT_EQ(Form<UIAwardBox>(UIFormType::UIAwardBox), nullptr);
    EXPECT_EQ(Form<UICongtatulations>(UIFormType::UICongtatulations), nullptr);
    EXPECT_EQ(RewardedPropsManager::Instance()->CurCongtatulationsType, E_CongtatulationsType::Coin);

    // The award box: opened twice over, the chest gives one award a second later and goes.
    int finished = 0;
    ASSERT_TRUE(
        UIComponentExtend::OpenIfBuilt(UIFormType::UIAwardBox, std::function<void()>([&] { ++finished; })));
    ASSERT_TRUE(rig->RunUntil([] { return Form<UIAwardBox>(UIFormType::UIAwardBox); }, 60));
    rig->Frames(40);
    Form<UIAwardBox>(UIFormType::UIAwardBox)->OnClickOpen();
    // The second press comes before the chest has given anything. It must not start another award,
    // which the finish count of 1 and the single payment below confirm.
    Form<UIAwardBox>(UIFormType::UIAwardBox)->OnClickOpen();
    rig->Frames(30);
    EXPECT_EQ(Form<UICongtatulations>(UIFormType::UICongtatulations), nullptr) << "the chest takes a second";
    const std::int64_t cash = Cash();
    // The expected amount comes from the same formula and the floor's present income. Both it and
    // the balance are read before collecting, since the credit is made at the press.
    const std::int64_t award = FreeAward::CashAmount(LevelIncomeManager::GetTotalProductiveEffiency());
    Collect(*rig);
    // Waiting until icons are in the air makes the next checks fall in the middle of the flight,
    // where the balance and the disk must already hold the award.
    ASSERT_TRUE(rig->RunUntil([] { return CurrencyFlyEffect::Instance()->Flying() > 0; }, 60));
    EXPECT_EQ(Cash(), cash + award);
    EXPECT_EQ(CashOnDisk(disk), cash + award) << "a kill during the flight loses nothing";
    EXPECT_EQ(finished, 1);
    // The dialog is still there while its icons fly, so collect can be pressed again. The frames
    // after it let the icons land, which must not add to the balance either.
    Form<UICongtatulations>(UIFormType::UICongtatulations)->OnClickCollect();
    rig->Frames(120);
    EXPECT_EQ(Cash(), cash + award) << "paid once, however often collect is pressed or the icons land";
    EXPECT_EQ(Form<UIAwardBox>(UIFormType::UIAwardBox), nullptr);
    EXPECT_EQ(Form<UICongtatulations>(UIFormType::UICongtatulations), nullptr);

    // The main screen's treasure box takes the next turn: diamonds, once its two minutes are up.
    WorldMainForm* form = GameManager::Instance()->mainform;
    // The box shares its turn with the award box through RewardedPropsManager, so the cash just
    // given there makes this one diamonds.
    MainFormSlot* slot = form->Slot(TreasureBoxSlot::SlotName);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->IsShown());
    TreasureBoxButton* box = form->SlotPart<TreasureBoxButton>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->CanUseBox());
    EXPECT_TRUE(box->m_CountDownBar->ActiveSelf());
    form->PressSlot(TreasureBoxSlot::SlotName);
    rig->Frames(10);
    EXPECT_EQ(Form<UICongtatulations>(UIFormType::UICongtatulations), nullptr) << "nothing while counting";
    // But the player is told how long it still waits.
    const GlobalToast* toast = Form<GlobalToast>(UIFormType::GlobalToast);
    ASSERT_NE(toast, nullptr) << "a tap while it counts says nothing";
    EXPECT_EQ(toast->textLab->text, GameText::Format(TreasureBoxButton::WaitText,
                                                     TreasureBoxButton::CountDownText(box->SecondsLeft())));
    // The toast has to contain the very text on the button's countdown, so the player never reads
    // two different times.
    EXPECT_NE(toast->textLab->text.find(box->m_CountText->text), std::string::npos) << toast->textLab->text;
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [&] { return box->CanUseBox(); }, 125));
    EXPECT_FALSE(box->m_CountDownBar->ActiveSelf());
    EXPECT_TRUE(box->m_UIFrame->ActiveSelf());
    const int diamonds = Diamonds();
    // Pressed twice before the result dialog is collected, the box must still give one award.
    form->PressSlot(TreasureBoxSlot::SlotName);
    form->PressSlot(TreasureBoxSlot::SlotName);
    Collect(*rig);
    rig->Frames(2);
    // The number of diamonds is not fixed, so it is taken as the difference, checked against both
    // ends of the range, and then used as the exact amount expected on disk and after the flight.
    const int won = Diamonds() - diamonds;
    EXPECT_GE(won, FreeAward::MinDiamonds);
    EXPECT_LE(won, FreeAward::MaxDiamonds);
    EXPECT_EQ(DiamondsOnDisk(disk), diamonds + won);
    rig->Frames(120);
    EXPECT_EQ(Diamonds(), diamonds + won);
    EXPECT_FALSE(box->CanUseBox()) << "collecting starts the next two minutes";
    EXPECT_TRUE(box->m_CountDownBar->ActiveSelf());

    // Hidden, the countdown goes; shown again, a full one starts. Then cash again.
    slot->Show(false);
    EXPECT_FALSE(RewardedPropsManager::Instance()->IsRewardedPropsEventActive(
        RewardedPropsEventType::AwardBoxInterval));
    slot->Show(true);
    // Some of the countdown begun at collecting had already run, so a resumed one would read less
    // than this.
    EXPECT_EQ(box->m_CountText->text, "02:00");
    // This wait is meant to run out: at 115 seconds the box is still counting, and within 10 more
    // it must be ready. Together they hold the restarted countdown between 115 and 125 seconds.
    ASSERT_FALSE(boosts_test::RunUntilCoarse(
        *rig, [&] { return box->CanUseBox(); }, 115));
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [&] { return box->CanUseBox(); }, 10));
    const std::int64_t before = Cash();
    form->PressSlot(TreasureBoxSlot::SlotName);
    Collect(*rig);
    rig->Frames(2);
    // The third award is cash again, which shows that the turn alternates and does not stay on
    // diamonds.
    EXPECT_EQ(Cash(), before + FreeAward::CashAmount(LevelIncomeManager::GetTotalProductiveEffiency()));
}
