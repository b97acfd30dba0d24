// The sign-in dialog in the running game on world level 2: it opens by itself and from its button, closing an
// unsigned day claims it plainly (cash paid as cash, on disk while the icons fly, once after a restart), the
// advert's claim pays the larger amounts and doubles the day, an overseer day is locked on the first floor
// and lends a gold overseer from the second, a skin day puts the skin in the collection, and day 7 closes
// without a claim.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "../../world/boosts/BoostsRig.h"
#include "game/core/ModelJson.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/meta/freetrial/FreeTryTimeManager.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/signin/SignInPrizes.h"
#include "game/meta/signin/SignInSlot.h"
#include "game/meta/signin/SignInV2Dialog.h"
#include "game/meta/signin/SignInV2Manger.h"
#include "game/meta/signin/SignInViews.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/level/GameManager.h"

using namespace Quindle;
using Card = SignInClaimCard::CardType;

namespace
{

// A saved program with `signed` days signed, the last one yesterday (or never).
std::string Program(int signedDays)
{
    std::string list;
    for (int d = 1; d <= 7; ++d)
        list += std::string(d > 1 ? "," : "") + "{\"Id\":" + std::to_string(d) +
                ",\"HasSign\":" + (d <= signedDays ? "true" : "false") + "}";
    const std::int64_t yesterday = signedDays ? TimeTool::GetNowSeconds() - 86400 - 60 : 0;
    return "{\"ListData\":[" + list + "],\"SignInDayCount\":" + std::to_string(signedDays) +
           ",\"LastSignInTs\":" + std::to_string(yesterday) + "}";
}

// A returning player on `level` whose next day is `signedDays + 1` (a negative count: the program the store
// holds); the dialog may open by itself today.
std::unique_ptr<test::StartupRig> Start(int level, int signedDays, const std::filesystem::path& folder,
                                        std::vector<std::pair<std::string, std::string>> more = {})
{
    test::StartupSettings s = boosts_test::AtLevel(level);
    s.ints.push_back({"AD_ISVIP_FLAG", 1});
    s.ints.push_back({SignInV2Manger::UnlockLv2Line2Key, 1});
    if (signedDays >= 0) s.strings.push_back({SignInV2Proxy::RegistryName, Program(signedDays)});
    for (auto& p : more)
        s.strings.push_back(std::move(p));
    auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, s, true, folder);
    if (!boosts_test::ReachPlaying(*rig)) return nullptr;
    return rig;
}

SignInV2Dialog* Dialog()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<SignInV2Dialog*>(UIComponentExtend::GetUIForm(*ui, UIFormType::SignInV2Dialog))
              : nullptr;
}

std::int64_t Cash()
{
    return ProxyManager::Get<ItemProxy>()->ItemDecimalCount(ItemProxy::CashId).ToInt64();
}

// A model as the next launch would read it from the store on disk.
std::string OnDisk(const std::filesystem::path& folder, const char* key)
{
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open((folder / "preferences.db").c_str(), &db) == SQLITE_OK)
    {
        sqlite3_stmt* row = nullptr;
        const std::string sql = std::string("SELECT value FROM prefs WHERE key = '") + key + "'";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &row, nullptr) == SQLITE_OK &&
            sqlite3_step(row) == SQLITE_ROW)
            text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return text;
}

std::int64_t CashOnDisk(const std::filesystem::path& folder)
{
    const std::string text = OnDisk(folder, "ItemProxy");
    if (text.empty()) return -1;
    for (const Item& item : ModelJson::FromText<ItemModel>(text, "ItemProxy").items)
        if (item.itemId == ItemProxy::CashId) return item.decimalCount.ToInt64();
    return -1;
}

const SignInV2Model& Model()
{
    return SignInV2Proxy::Get()->Model();
}

} // namespace

TEST(Game_SignInDialog, DayOneClosedClaimsItPlainlyThenTheAdvertPaysMoreAndTheNextDayCountsDown)
{
    test::ScratchDir folder;
    std::int64_t paid = 0;
    {
        auto rig = Start(2, 0, folder.Path());
        ASSERT_NE(rig, nullptr);
        ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 300)) << "it opens by itself";
        SignInV2Dialog* dialog = Dialog();
        EXPECT_EQ(dialog->UserData.Source, SignInV2Dialog::SourceAuto);
        EXPECT_EQ(dialog->FirstSmallCard->Type(), Card::Ad);
        EXPECT_EQ(dialog->SecondSmallCard->Type(), Card::Normal);
        ASSERT_FALSE(dialog->CellList.empty());
        EXPECT_TRUE(dialog->CellList[0]->IsToday());
        EXPECT_FALSE(dialog->CellList[6]->IsToday());
        // Day 7 holds a bag of two prizes: a tap on it opens its bubble for three seconds.
        dialog->CellList[6]->HideBubble();
        dialog->CellList[6]->ClickIcon();
        EXPECT_TRUE(dialog->CellList[6]->IsBubbleShown());
        rig->Frames(170);
        EXPECT_TRUE(dialog->CellList[6]->IsBubbleShown());
        rig->Frames(20);
        EXPECT_FALSE(dialog->CellList[6]->IsBubbleShown());
        dialog->CellList[0]->ClickIcon();
        EXPECT_FALSE(dialog->CellList[0]->IsBubbleShown()) << "a day of one prize has none";

        // Closed with the cross: day 1 is signed with its plain amount, in cash, saved before the icons land.
        const std::int64_t before = Cash();
        dialog->OnClickClose();
        EXPECT_EQ(Cash(), before + 1000);
        EXPECT_GT(CurrencyFlyEffect::Instance()->Flying(), 0);
        EXPECT_EQ(CashOnDisk(folder.Path()), before + 1000) << "a kill during the flight loses nothing";
        EXPECT_NE(OnDisk(folder.Path(), SignInV2Proxy::RegistryName).find("\"SignInDayCount\":1"),
                  std::string::npos);
        paid = before + 1000;
        rig->Frames(20);
        EXPECT_EQ(Dialog(), nullptr);
    }
    // The next launch the same day: the prize is there once, and the day is not offered again.
    auto rig = Start(2, -1, folder.Path());
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(Cash(), paid);
    rig->Frames(60);
    EXPECT_EQ(Dialog(), nullptr) << "opened by itself once a day";

    // From its button: the advert's card pays the advert amount once more and doubles the day.
    WorldMainForm* form = GameManager::Instance()->mainform;
    ASSERT_TRUE(form->Slot(SignInSlot::SlotName)->IsShown());
    form->PressSlot(SignInSlot::SlotName);
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 120));
    EXPECT_EQ(Dialog()->UserData.Source, SignInV2Dialog::SourceHome);
    EXPECT_EQ(Dialog()->SecondSmallCard->Type(), Card::Signed);
    const engine::Ref<SignInV2Dialog> shown(Dialog());
    shown->OnAdRewarded();
    if (SignInV2Dialog* still = shown.Get()) still->OnAdRewarded();
    EXPECT_EQ(Cash(), paid + 2000) << "one advert, one payment";
    EXPECT_TRUE(Model().ListData[0].HasDouble);
    rig->Frames(30);
    form->PressSlot(SignInSlot::SlotName);
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 120));
    EXPECT_EQ(Dialog()->SingleCard->Type(), Card::CountDown);
    EXPECT_EQ(Dialog()->SingleCard->DayId(), 2) << "tomorrow's prize, and the time until it";
    EXPECT_TRUE(Dialog()->SingleCard->CountingDown());
}

TEST(Game_SignInDialog, AnOverseerDayIsLockedOnTheFirstFloorAndLendsAGoldOverseerFromTheSecond)
{
    test::ScratchDir first, second;
    {
        auto rig = Start(1, 3, first.Path());
        ASSERT_NE(rig, nullptr);
        ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 300));
        SignInV2Dialog* dialog = Dialog();
        dialog->OnClickNormalBtn();
        dialog->OnClickTicketBtn();
        dialog->OnClickAdBtn();
        EXPECT_EQ(Model().SignInDayCount, 3) << "no claim path pays a locked overseer";
        dialog->OnClickClose();
        rig->Frames(30);
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(Model().SignInDayCount, 3) << "closing does not claim it";
    }
    // On the second floor, with 600 s of an earlier trial left.
    {
        auto rig = Start(2, 3, second.Path());
        ASSERT_NE(rig, nullptr);
        FreeTryTimeManager::Instance()->AddOverSeerFreeTryTime(600);
        ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 300));
        Dialog()->OnClickNormalBtn();
        EXPECT_NEAR(FreeTryTimeManager::Instance()->OverseerSecondsLeft(), 1200, 2);
        Recruitment* office = GameManager::Instance()->Registry().Single<Recruitment>();
        ASSERT_NE(office, nullptr);
        ASSERT_TRUE(rig->RunUntil([office] { return office->LatestSignInOverseer.Get() != nullptr; }, 60));
        WorldMainForm* form = GameManager::Instance()->mainform;
        ASSERT_TRUE(rig->RunUntil([form] { return form->SlotPart<SignInSlot>()->ShowsTrial(); }, 60))
            << "the button shows the trial's countdown";
    }
    // The next launch: the lent overseer is back out of the office while its time runs.
    auto rig = Start(2, -1, second.Path());
    ASSERT_NE(rig, nullptr);
    EXPECT_GT(FreeTryTimeManager::Instance()->OverseerSecondsLeft(), 1100);
    Recruitment* office = GameManager::Instance()->Registry().Single<Recruitment>();
    ASSERT_NE(office, nullptr);
    EXPECT_NE(office->LatestSignInOverseer.Get(), nullptr);
}

TEST(Game_SignInDialog, ASkinDayFillsTheCollectionAndTheSeventhDayClosesWithoutAClaim)
{
    test::ScratchDir first, second;
    {
        auto rig = Start(2, 5, first.Path());
        ASSERT_NE(rig, nullptr);
        ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 300));
        // The skin's card lists its level-1 buffs and its bubble (day 6 is below 7).
        const auto items = Dialog()->SecondSmallCard->PrizeItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_FALSE(items[0]->ShownBuffs().empty());
        EXPECT_TRUE(items[0]->BubbleObj->ActiveSelf());
        Dialog()->OnAdRewarded();
        EXPECT_EQ(SignInPrizes::LastProps(), (std::vector<int>{2, 2})) << "two copies by the advert";
        const UpgradedProps* skin = PropsProxy::Get()->GetProps(2);
        ASSERT_NE(skin, nullptr);
    }
    auto rig = Start(2, 6, second.Path());
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 300));
    EXPECT_EQ(Dialog()->SingleCard->Type(), Card::Ad) << "day 7 has no plain claim";
    EXPECT_FALSE(Dialog()->SingleCard->PrizeItems()[0]->BubbleObj->ActiveSelf());
    {
        // The card's prize views are copies of one template: day 7's two, then day 1's one with the second
        // hidden, not destroyed, and day 7 again on the same two views.
        SignInClaimCard* card = Dialog()->SingleCard.Get();
        const std::vector<SignInV2Data>& days = *SignInV2Manger::Instance()->SignInData();
        engine::Transform& parent = card->PrizeItemParents->GetTransform();
        EXPECT_EQ(card->PrizeItems().size(), 2u);
        EXPECT_EQ(parent.GetChildCount(), 2);
        card->RefreshUI(days[0], Card::Ad);
        ASSERT_EQ(card->PrizeItems().size(), 1u);
        EXPECT_EQ(parent.GetChildCount(), 2);
        EXPECT_FALSE(card->prizeItemList.GetItem(1)->GetGameObject().ActiveSelf());
        const SignV2PrizeItem* second = card->prizeItemList.GetItem(1);
        card->RefreshUI(days[6], Card::Ad);
        EXPECT_EQ(card->PrizeItems().size(), 2u);
        EXPECT_EQ(parent.GetChildCount(), 2);
        EXPECT_EQ(card->PrizeItems()[1], second);
    }
    Dialog()->OnClickClose();
    rig->Frames(30);
    EXPECT_EQ(Model().SignInDayCount, 6);

    // A player holding a video ticket claims it with the ticket: the advert's amounts, the ticket spent.
    UserProxy& user = *ProxyManager::Get<UserProxy>();
    user.AddVideoTicket(1, VideoTicketTransferType::Store);
    GameManager::Instance()->mainform->PressSlot(SignInSlot::SlotName);
    ASSERT_TRUE(rig->RunUntil([] { return Dialog() != nullptr; }, 120));
    EXPECT_TRUE(Dialog()->SingleCard->TicketBtn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Dialog()->SingleCard->AdBtn->GetGameObject().ActiveSelf());
    const int diamonds = user.Diamond();
    Dialog()->OnClickTicketBtn();
    EXPECT_EQ(user.VideoTicket(), 0);
    EXPECT_EQ(user.Diamond(), diamonds + 100);
    EXPECT_EQ(SignInPrizes::LastProps(), (std::vector<int>{14, 14}));
    EXPECT_TRUE(Model().ListData[6].HasSign && Model().ListData[6].HasDouble);
}
