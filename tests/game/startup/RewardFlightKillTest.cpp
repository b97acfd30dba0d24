// A game killed at a random frame of a reward's flight: the next launch finds the reward paid once and not
// to be claimed again (the home land, the sign-in, the star dialog, the treasure box, the free cash, a task,
// a won level, a booster bought, the second floor's box of diamonds, the first video tickets). Each reward is
// claimed through its own form in the real start-up; the kill is the store as it stands on the disk at that
// frame, copied aside before the game could write anything more, and the next launch plays from the copy.
// A hire on a pad paid in diamonds (a porter, an overseer's launch), killed while the diamonds fly to the pad
// or after, is found with the diamonds taken and the hire made, or with neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "../world/boosts/BoostsRig.h"
#include "StartupRig.h"
#include "engine/scene2d/FillRenderer.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/UserProxy.h"
#include "game/guides/task/TaskGuideHelper.h"
#include "game/guides/task/TaskGuideProxy.h"
#include "game/guides/task/UITaskGuide.h"
#include "game/match3/boosters/forms/BuyBoosterDialog.h"
#include "game/match3/levels/forms/LevelSuccessDialog.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/meta/freecash/FreeCashDialog.h"
#include "game/meta/freecash/FreeCashSlot.h"
#include "game/meta/homeland/HomeLandManager.h"
#include "game/meta/rewards/FreeAward.h"
#include "game/meta/rewards/StarDialog.h"
#include "game/meta/rewards/UICongtatulations.h"
#include "game/meta/signin/SignInV2Dialog.h"
#include "game/meta/signin/SignInV2Manger.h"
#include "game/meta/signin/SignInV2Proxy.h"
#include "game/meta/tickets/VideoTicketDialog.h"
#include "game/services/ABTestManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AiPorterPlatform.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerPlatform.h"
#include "game/world/boosts/BoxOfDiamond.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"

using namespace Quindle;
using namespace Pombrel::Game::Common;

namespace
{

// The player's money and stars.
struct Money
{
    engine::Decimal cash;
    int diamonds = 0, tickets = 0, stars = 0;

    // A proxy that is not there counts as zero, so a reading taken too early looks like a player
    // without money. KillAndRestart and KillDuringPurchase therefore wait for UserProxy before
    // they compare.
    static Money Now()
    {
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        const ItemProxy* items = ProxyManager::Get<ItemProxy>();
        return {items ? items->ItemDecimalCount(ItemProxy::CashId) : engine::Decimal(0),
                user ? user->Diamond() : 0, user ? user->VideoTicket() : 0, user ? user->Star() : 0};
    }
    // Each amount is subtracted on its own and may come out negative: a purchase that takes
    // diamonds gives a negative diamonds field.
    Money operator-(const Money& o) const
    {
        return {cash - o.cash, diamonds - o.diamonds, tickets - o.tickets, stars - o.stars};
    }
    // All four amounts must match exactly, the cash as a Decimal without tolerance, so a reward
    // paid in the wrong currency does not pass for the right one.
    bool operator==(const Money&) const = default;
    // True for a change in either direction, so the diamonds spent on a booster count as well as
    // those gained from a reward.
    bool Any() const { return cash != engine::Decimal(0) || diamonds || tickets || stars; }
};

// GoogleTest prints a Money with this when a comparison fails. It has to stay in Money's own
// namespace to be found there.
std::ostream& operator<<(std::ostream& out, const Money& m)
{
    return out << "cash " << m.cash.ToString() << ", diamonds " << m.diamonds << ", tickets " << m.tickets
               << ", stars " << m.stars;
}

// Null while there is no UI, and null when what GetUIForm returns is no T, since dynamic_cast
// passes a null pointer through. That makes it fit to be a RunUntil condition: the wait goes on
// until the form is there.
template <typename T> T* Form(UIFormType id)
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<T*>(UIComponentExtend::GetUIForm(*ui, id)) : nullptr;
}

// What a killed game leaves: the store's files as they are on the disk now.
void KillInto(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // The second file is SQLite's write-ahead log. Committed writes can still be there and not yet
    // in the main file, so a copy of preferences.db alone could lose the very credit under test.
    // The log need not exist, hence the check.
    for (const char* name : {"preferences.db", "preferences.db-wal"})
        if (std::filesystem::exists(from / name))
            std::filesystem::copy_file(from / name, to / name,
                                       std::filesystem::copy_options::overwrite_existing);
}

// One reward: the player who is to be paid it, the claim through its form (false: the form was not there),
// and what the next launch must find to say it is not to be claimed again.
struct Reward
{
    const char* name;
    // A function and not a value: it is called again for every kill, so each run starts from fresh
    // settings.
    std::function<test::StartupSettings()> player;
    // KillAndRestart reads the money straight after this returns, with no frame in between, so the
    // credit must be in by then. It may run frames itself while it waits for a form; whatever is
    // credited meanwhile counts as paid.
    std::function<bool(test::StartupRig&)> claim;
    // Runs in the second launch, once UserProxy and the home land's proxy are there. A reward with
    // nothing more to check gives an empty lambda, not an empty std::function, which would throw
    // when called.
    std::function<void()> claimed;
    // The reward is claimed once the world plays (a reward that holds the world's start up does not).
    bool inTheWorld = true;
};

// A hire on a pad paid in diamonds: the player, the pad readied with the player put on it (false: the pad was
// not there), its ring, its price, and whether the next launch finds the hire made.
struct Purchase
{
    const char* name;
    std::function<test::StartupSettings()> player;
    // Putting the player on the pad comes last, with no frame run after it: the diamonds and the
    // price are read next, and must be those from before the ring fills.
    std::function<engine::FillRenderer*(test::StartupRig&)> stepOn;
    // Asked after stepOn, because a pad may settle its price there: the porter's is read from the
    // pad that stepOn has just refreshed.
    std::function<int()> price;
    // Asked in the second launch, where the first launch's pads are gone. It must go by the state
    // loaded from the store or by an id kept from before, never by a pad pointer.
    std::function<bool()> hired;
};

// The ring's angle, which KillDuringPurchase takes as full from 360 on.
float Filled(engine::FillRenderer& ring)
{
    return ring.GetMaterial().GetFloat(engine::FillRenderer::AngleProperty);
}

// The fixture keeps no state of its own. KillAtRandomFrames drives KillAndRestart for rewards and
// KillAroundTheFlight drives KillDuringPurchase for hires; each kill has its own directories and
// two launches, so one kill leaves nothing on disk for the next.
class Game_RewardFlightKill : public ::testing::Test
{
protected:
    // Claims the reward, kills the game at `frames` frames of its flight and launches it again from what
    // was on the disk.
    void KillAndRestart(const Reward& r, int frames)
    {
        // An ASSERT below leaves this function but not the caller's loop, so the remaining kills
        // still run. The trace tells which of them failed.
        SCOPED_TRACE(std::string(r.name) + ", killed at frame " + std::to_string(frames) + " of the flight");
        // The first launch plays in `store` and the second in `killed`. Both are declared outside
        // the inner block because the copy has to outlive the first game.
        test::ScratchDir store, killed;
        Money before, paid;
        {
            // The first game lives in this block alone. It is destroyed after the copy is taken
            // and before the second launch, so whatever it writes while closing goes to `store`
            // and cannot repair the copy.
            auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, r.player(), true, store.Path());
            if (r.inTheWorld)
            {
                // Skipped for a reward that holds the start-up back, such as the star dialog: play
                // would not be reached before its claim.
                ASSERT_TRUE(boosts_test::ReachPlaying(*rig));
            }
            // Anything the start-up itself credits during these frames falls into `before` and is
            // not taken for the reward.
            rig->Frames(30);
            before = Money::Now();
            ASSERT_TRUE(r.claim(*rig)) << "the reward's form";
            paid = Money::Now() - before;
            // Guards the comparisons below: with nothing paid they would hold for a reward that
            // was never given.
            ASSERT_TRUE(paid.Any()) << "credited when it is claimed, before the flight";
            // With 0 frames the game is killed right after the claim, so the credit must already
            // be on the disk and not wait for a later save.
            rig->Frames(frames);
            // Catches icons that credit the reward a second time when they land.
            EXPECT_EQ(Money::Now() - before, paid) << "the flight credits nothing more";
            // Taken while the game still runs. After an orderly shutdown the files could hold
            // writes that a killed game never made.
            KillInto(store.Path(), killed.Path());
        }
        // Empty settings: the player must come from the copied store. Passing r.player() again
        // would put the unpaid player back.
        auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, test::StartupSettings{}, true,
                                                      killed.Path());
        // Both proxies are needed: Money::Now() would read zeros without the user's, and the home
        // land's check reads the other. The wait does not ask for the world to play.
        ASSERT_TRUE(
            rig->RunUntil([] { return ProxyManager::Get<UserProxy>() && HomeLandManager::Proxy(); }, 600));
        rig->Frames(2);
        // `before` is from the first launch, so this compares across the kill. For the home land's
        // 2 diamonds, a difference of 0 would mean the reward was lost and 4 that it was paid
        // twice.
        EXPECT_EQ(Money::Now() - before, paid) << "paid once after the kill: nothing lost, nothing twice";
        r.claimed();
    }

    // Puts the player on the pad, kills the game `frames` frames after its ring filled and launches it again.
    void KillDuringPurchase(const Purchase& p, int frames)
    {
        SCOPED_TRACE(std::string(p.name) + ", killed " + std::to_string(frames) +
                     " frames after the ring filled");
        test::ScratchDir store, killed;
        int diamonds = 0, price = 0;
        {
            auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, p.player(), true, store.Path());
            ASSERT_TRUE(boosts_test::ReachPlaying(*rig));
            rig->Frames(30);
            engine::FillRenderer* ring = p.stepOn(*rig);
            ASSERT_NE(ring, nullptr) << "the pad";
            // Read before any frame runs with the player on the pad, so this is the balance with
            // nothing taken yet.
            diamonds = Money::Now().diamonds;
            price = p.price();
            // A price of 0 would make a hire and no hire look the same below, and too few diamonds
            // could not pay for one.
            ASSERT_GT(price, 0);
            ASSERT_GE(diamonds, price);
            // The kill's frames are counted from the first check that sees the ring full, not from
            // the step onto the pad.
            ASSERT_TRUE(rig->RunUntil([&] { return Filled(*ring) >= 360; }, 180)) << "the ring fills";
            rig->Frames(frames);
            KillInto(store.Path(), killed.Path());
        }
        auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, test::StartupSettings{}, true,
                                                      killed.Path());
        ASSERT_TRUE(
            rig->RunUntil([] { return ProxyManager::Get<UserProxy>() && HomeLandManager::Proxy(); }, 600));
        rig->Frames(2);
        // Either outcome is accepted, as the kill may fall before or after the hire is saved, but
        // the two must agree: hired with the whole price gone, or not hired with the balance
        // untouched. Diamonds taken without a hire, or a hire without payment, fail.
        if (p.hired())
            EXPECT_EQ(diamonds - Money::Now().diamonds, price) << "hired for its price";
        else
            EXPECT_EQ(Money::Now().diamonds, diamonds) << "nothing taken for a hire not made";
    }

    // Kills twice while the diamonds fly (half a second from the ring's filling) and once after they landed.
    void KillAroundTheFlight(const Purchase& p)
    {
        // The purchase's functions run anew for each count, so whatever they capture must be set
        // again each time, as the porter's id is.
        for (int frames : {2, 20, 45})
            KillDuringPurchase(p, frames);
    }

    // Kills at random frames over the flight's length (icons take up to about two seconds).
    void KillAtRandomFrames(const Reward& r)
    {
        // The seed is fixed and the generator local, so each reward is killed at the same frames
        // and a failure can be repeated. Another standard library may draw other frames from the
        // same seed.
        std::mt19937 random(20261231u);
        std::uniform_int_distribution<int> frame(0, 130);
        // The first kill is always at frame 0, the tightest case; the other two are drawn from 0
        // to 130, both ends included.
        for (int kill = 0; kill < 3; ++kill)
            KillAndRestart(r, kill == 0 ? 0 : frame(random));
    }
};

// Adds to the settings of boosts_test::AtLevel; without that qualifier the call would find this
// function again. The extra strings go behind the existing ones, so strings.front() stays the
// player's record, which several tests replace.
test::StartupSettings AtLevel(int level, std::vector<std::pair<std::string, std::string>> strings = {})
{
    test::StartupSettings s = boosts_test::AtLevel(level);
    s.ints.push_back({"AD_ISVIP_FLAG", 1});
    for (auto& p : strings)
        s.strings.push_back(std::move(p));
    return s;
}

// Somewhere on the main screen for icons to take off from: its cash counter.
engine::Transform* OnTheScreen()
{
    return CurrencyFlyEffect::Instance()->Target(FlyType::Cash);
}

} // namespace

TEST_F(Game_RewardFlightKill, TheHomeLandsDiamonds)
{
    // The house holds 2.5 diamonds and the others none. The claim pays the whole ones, 2, and
    // leaves 0.5, which the next launch must find; 2.5 would mean they could be claimed again.
    const std::string saved =
        R"({"HouseItem":{"Level":1,"DiamondCurrent":2.5,"DiamondMax":50,"Type":0},)"
        R"("HumanItem":{"Level":1,"DiamondCurrent":0,"DiamondMax":50,"Type":1},)"
        R"("CarItem":{"Level":1,"DiamondCurrent":0,"DiamondMax":50,"Type":2},"LastSpwanDiamondTs":"","TotalSpendStarCount":0})";
    KillAtRandomFrames(
        {"the home land",
         [saved] {
             return AtLevel(3, {{"HomeLandProxy", saved}});
         },
         [](test::StartupRig&)
         { return HomeLandManager::Instance()->ClaimDiamond(HomeLandItemType::House, OnTheScreen()) == 2; },
         []
         {
             EXPECT_NEAR(HomeLandManager::Proxy()->GetHomeLandItem(HomeLandItemType::House)->DiamondCurrent,
                         0.5, 1e-9);
         }});
}

TEST_F(Game_RewardFlightKill, TheSignInsFirstDay)
{
    KillAtRandomFrames(
        {"the sign-in",
         []
         {
             test::StartupSettings s = AtLevel(2);
             s.ints.push_back({SignInV2Manger::UnlockLv2Line2Key, 1});
             return s;
         },
         [](test::StartupRig& rig)
         {
             // Nothing here opens the dialog: the start-up has to bring it up by itself for this
             // player. Closing it is the last step, and the first day's reward must be credited by
             // then.
             if (!rig.RunUntil([] { return Form<SignInV2Dialog>(UIFormType::SignInV2Dialog); }, 300))
                 return false;
             rig.Frames(40);
             Form<SignInV2Dialog>(UIFormType::SignInV2Dialog)->OnClickClose();
             return true;
         },
         []
         {
             const SignInV2Model& model = SignInV2Proxy::Get()->Model();
             EXPECT_EQ(model.SignInDayCount, 1);
             EXPECT_TRUE(SignInV2Manger::SignedToday(model.LastSignInTs)) << "signed today";
         }});
}

TEST_F(Game_RewardFlightKill, TheStarDialogsStarsAndBonus)
{
    // IsShowStarPop false leaves the dialog still due, with 4 current stars waiting. After the
    // claim the store must say true and 0, or the next launch would pay them again.
    const std::string user = R"({"Level":3,"MaxLevel":3,"IsShowStarPop":false,"Star":5,"CurrentStar":4,)"
                             R"("CurrentEarnCoin":1000000})";
    KillAtRandomFrames({"the star dialog",
                        [user]
                        {
                            test::StartupSettings s;
                            s.strings.push_back({"UserProxy", user});
                            s.strings.push_back({"ActivateVersion", "5.2.0"});
                            s.ints.push_back({"StoryShow_IsStoryShowLevel2", 1});
                            s.ints.push_back({"AD_ISVIP_FLAG", 1});
                            return s;
                        },
                        [](test::StartupRig& rig)
                        {
                            // The longest wait among the rewards, because the world has not been
                            // waited for: the dialog comes up during the start-up itself.
                            if (!rig.RunUntil([] { return Form<StarDialog>(UIFormType::StarDialog); }, 1200))
                                return false;
                            rig.Frames(60);
                            Form<StarDialog>(UIFormType::StarDialog)->ContinueBtnDidClick();
                            return true;
                        },
                        []
                        {
                            const UserProxy& u = *ProxyManager::Get<UserProxy>();
                            EXPECT_TRUE(u.IsShowStarPop()) << "it does not come back to pay again";
                            EXPECT_EQ(u.CurrentStar(), 0);
                        },
                        false});
}

TEST_F(Game_RewardFlightKill, TheTreasureBoxsAward)
{
    KillAtRandomFrames(
        {"the treasure box", [] { return AtLevel(3); },
         [](test::StartupRig& rig)
         {
             // `before` is read ahead of this call, so the award counts whether it is credited
             // here or at the collect button.
             FreeAward::GiveCoin({});
             if (!rig.RunUntil([] { return Form<UICongtatulations>(UIFormType::UICongtatulations); }, 240))
                 return false;
             rig.Frames(40);
             Form<UICongtatulations>(UIFormType::UICongtatulations)->OnClickCollect();
             return true;
         },
         [] {}});
}

TEST_F(Game_RewardFlightKill, TheFreeCash)
{
    KillAtRandomFrames({"the free cash", [] { return AtLevel(2); },
                        [](test::StartupRig& rig)
                        {
                            WorldMainForm* form = GameManager::Instance()->mainform;
                            if (!form) return false;
                            // No button is pressed in the dialog: the claim ends once it shows, so
                            // the cash must be credited by then.
                            form->PressSlot(FreeCashSlot::SlotName);
                            return rig.RunUntil(
                                [] { return Form<FreeCashDialog>(UIFormType::FreeCashDialog); }, 120);
                        },
                        [] {}});
}

TEST_F(Game_RewardFlightKill, ATasksClaim)
{
    // The claim writes the task's id in the first launch and the check reads it in the second. The
    // lambdas are copied into std::function, so a shared int is what keeps them on the same value.
    auto task = std::make_shared<int>(0);
    KillAtRandomFrames(
        {"a task's claim", [] { return AtLevel(2); },
         [task](test::StartupRig& rig)
         {
             if (!rig.RunUntil([] { return TaskGuideHelper::Instance()->panel.Get() != nullptr; }, 600))
                 return false;
             UITaskGuide& panel = *TaskGuideHelper::Instance()->panel.Get();
             if (!rig.RunUntil([&] { return panel.Shown().has_value(); }, 120)) return false;
             *task = panel.Shown()->TaskId;
             // Marks the shown task as done without playing it, then waits for the panel to offer
             // the claim.
             GuideProgress::TryDoneTaskGuide(panel.Shown()->TaskType);
             if (!rig.RunUntil([&] { return panel.ClaimShown(); }, 120)) return false;
             panel.OnCheckTaskDone();
             return true;
         },
         [task] { EXPECT_TRUE(TaskGuideProxy::Get()->GetTaskGuideData(*task).IsDone) << "claimed"; }});
}

TEST_F(Game_RewardFlightKill, AWonLevelsDiamondsAndCoins)
{
    KillAtRandomFrames(
        {"the win dialog", [] { return AtLevel(2); },
         [](test::StartupRig& rig)
         {
             LevelSuccessDialog::OpenLevelSuccessPopup(5, 0, 3, 150, 4, 0, true);
             if (!rig.RunUntil([] { return Form<LevelSuccessDialog>(UIFormType::LevelSuccessDialog); }, 120))
                 return false;
             rig.Frames(30);
             Form<LevelSuccessDialog>(UIFormType::LevelSuccessDialog)->OnClickNextBtn();
             return true;
         },
         [] {}});
}

TEST_F(Game_RewardFlightKill, ABoosterBoughtForDiamonds)
{
    auto stock = std::make_shared<int>(0);
    KillAtRandomFrames(
        {"a booster bought",
         []
         {
             test::StartupSettings s = AtLevel(2);
             // Replaces the player's record, first in the list, with one that has diamonds to
             // spend.
             s.strings.front().second = R"({"Level":2,"MaxLevel":2,"Diamond":100})";
             return s;
         },
         [stock](test::StartupRig& rig)
         {
             *stock = BoosterInventory::GetBoosterCount(CandyBoosterType::Bomb);
             BuyBoosterDialogData data;
             data.boosterType = CandyBoosterType::Bomb;
             UIComponentExtend::OpenIfBuilt(UIFormType::BuyBoosterDialog, framework::UserData(data));
             if (!rig.RunUntil([] { return Form<BuyBoosterDialog>(UIFormType::BuyBoosterDialog); }, 120))
                 return false;
             rig.Frames(30);
             // Here `paid` is negative: the relaunch comparison checks that the price was taken
             // exactly once.
             Form<BuyBoosterDialog>(UIFormType::BuyBoosterDialog)->OnBuyButtonPressed();
             return true;
         },
         [stock]
         {
             // The money check alone would pass if the diamonds were gone and the booster lost
             // with them.
             EXPECT_EQ(BoosterInventory::GetBoosterCount(CandyBoosterType::Bomb), *stock + 1)
                 << "the booster the diamonds paid for";
         }});
}

TEST_F(Game_RewardFlightKill, TheSecondFloorsBoxOfDiamonds)
{
    KillAtRandomFrames(
        {"the box of diamonds", [] { return AtLevel(2); },
         [](test::StartupRig& rig)
         {
             BoxOfDiamond* box = nullptr;
             engine::Transform* root = GameManager::Instance()->buildingRoot.Get();
             // Without a building root the loop does not run and the claim reports no box. There
             // is no break, so the last matching box that is not leaving is used.
             for (int i = 0; root && i < root->GetChildCount(); ++i)
                 if (auto* b = root->GetChild(i)->GetGameObject().GetComponent<BoxOfDiamond>())
                     if (b->PoolPrefabBase::AssetId == BoxOfDiamond::GivenAssetId && !b->IsLeaving()) box = b;
             if (!box) return false;
             const int diamonds = ProxyManager::Get<UserProxy>()->Diamond();
             boosts_test::PlaceAt(box->GetTransform().GetPosition());
             // Ends as soon as the diamonds rise, so the kill's frames count from the pickup and
             // not from the walk to the box.
             return rig.RunUntil([&] { return ProxyManager::Get<UserProxy>()->Diamond() > diamonds; }, 300);
         },
         []
         {
             EXPECT_TRUE(ProxyManager::Settings().GetBool(Constant::Setting::IsUsedTreasureBox))
                 << "the box does not come back to pay again";
         }});
}

TEST_F(Game_RewardFlightKill, TheFirstVideoTickets)
{
    KillAtRandomFrames(
        {"the first video tickets", [] { return AtLevel(1); },
         [](test::StartupRig& rig)
         {
             if (!UIComponentExtend::OpenIfBuilt(UIFormType::VideoTicketDialog)) return false;
             if (!rig.RunUntil([] { return Form<VideoTicketDialog>(UIFormType::VideoTicketDialog); }, 120))
                 return false;
             rig.Frames(40);
             Form<VideoTicketDialog>(UIFormType::VideoTicketDialog)->CollectBtnClick();
             return true;
         },
         []
         {
             // The default is true, so a setting that never reached the disk reads as true and
             // fails: the claim must have written false.
             EXPECT_FALSE(ProxyManager::Settings().GetBool(Constant::Setting::IsFirstGuideTicket, true))
                 << "the introduction does not come back to give them again";
         }});
}

TEST_F(Game_RewardFlightKill, APorterHiredForDiamonds)
{
    auto porter = std::make_shared<int>(0);
    KillAroundTheFlight(
        {"a porter hired for diamonds",
         []
         {
             test::StartupSettings s = AtLevel(2);
             s.strings.front().second = R"({"Level":2,"MaxLevel":2,"Diamond":10000000})";
             return s;
         },
         [porter](test::StartupRig& rig) -> engine::FillRenderer*
         {
             const auto pads = GameManager::Instance()->Registry().Units<AiPorterPlatform>();
             if (pads.empty()) return nullptr;
             AiPorterPlatform* pad = pads.front();
             if (!rig.RunUntil([&] { return pad->AiPorter.Get() != nullptr; }, 120)) return nullptr;
             *porter = pad->AiPorterPlatformId;
             // A porter already hired would make the check after the relaunch succeed without any
             // purchase.
             if (!ProxyManager::Get<RecruitmentProxy>()->GetAiPorterData(*porter)->IsLock) return nullptr;
             // A buyer pays in diamonds where the pad offers its ring, as it does for a step priced in them.
             ABTestManager::SetIsPurchaseAnyItem(true);
             // The pad is refreshed after the purchase flag is set and before the player is
             // placed, so that its ring and price are ready when the player arrives.
             pad->FreshDiamondCon();
             pad->FreshPriceCon(-1);
             boosts_test::PlaceAt(pad->GetTransform().GetPosition());
             return pad->fillpercentageRender.Get();
         },
         [] { return GameManager::Instance()->Registry().Units<AiPorterPlatform>().front()->payDiamondNum; },
         [porter] { return !ProxyManager::Get<RecruitmentProxy>()->GetAiPorterData(*porter)->IsLock; }});
}

TEST_F(Game_RewardFlightKill, AnOverseersLaunchPaidInDiamonds)
{
    KillAroundTheFlight(
        {"an overseer's launch paid in diamonds",
         []
         {
             test::StartupSettings s = AtLevel(2);
             s.strings.front().second = R"({"Level":2,"MaxLevel":2,"Diamond":100})";
             return s;
         },
         [](test::StartupRig& rig) -> engine::FillRenderer*
         {
             // The first line and its settlement open, the first launch (the free one) had: later ones are
             // paid, by a buyer in diamonds.
             GuideProgress::SetIsHadGuidedToOverseer(true);
             ABTestManager::SetIsPurchaseAnyItem(true);
             ABTestManager::SetRewardPropFirstFreeDone(RewardPropFirstFreeType::OverseerActivate);
             if (!boosts_test::OpenFirstLine(rig)) return nullptr;
             OverseerPlatform* pad = nullptr;
             // The pad is looked up afresh at each check, and is null while there is no clerk or
             // its platform is of another type. The null test comes first in the condition, so the
             // overseer is not read through a null pad.
             const bool ready = rig.RunUntil(
                 [&]
                 {
                     GameManager& gm = *GameManager::Instance();
                     const auto clerks = LineKinds::Clerks(gm);
                     const auto belts = LineKinds::Belts(gm);
                     pad = clerks.empty()
                               ? nullptr
                               : dynamic_cast<OverseerPlatform*>(clerks.front()->OverseerPlatform.Get());
                     return pad && pad->overseer && !belts.empty() && belts.front()->Workers().size() >= 2;
                 },
                 1200);
             if (!ready) return nullptr;
             rig.Frames(60);
             pad->FreshAdOrFreeCon();
             // A free launch would take no diamonds, and one already passed would make the check
             // after the relaunch true without a purchase. Either makes the pad unfit for this
             // test.
             if (pad->IsFreeToOverseer() || OverseerPlatform::IsOverseerHadPassAd()) return nullptr;
             boosts_test::PlaceAt(pad->GetTransform().GetPosition());
             return pad->fillpercentageRender.Get();
         },
         [] { return OverseerPlatform::DiamondPrice; },
         [] { return OverseerPlatform::IsOverseerHadPassAd(); }});
}
