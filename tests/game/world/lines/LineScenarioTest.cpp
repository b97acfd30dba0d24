// The first world level's line played through the real start-up: goods ride the belt into the storage and
// the line stands while it is full; the machine converts at its clip's moment once the line is upgraded;
// the cash pile pays what it holds, however small; the upgrade row offers what the player can pay and
// charges the price it shows; paid improvements change the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LineBot.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/AdHooks.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/lines/ItemConverter.h"

using namespace Quindle;
using namespace line_test;

namespace
{

// Each test boots its own world. The raw pointers are borrowed from that world and own nothing, so
// they are good only while the rig is running.
class Game_LineScenario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 2400 frames are 40 s at 60 frames a second. A fatal failure here ends SetUp, and
        // googletest then skips the test body, so no test runs on null pointers.
        ASSERT_TRUE(rig.RunUntil(
            [] { return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing; },
            2400));
        // The line has to be reached before the lookups below, because they take element 0 without
        // checking that the lists hold anything.
        ASSERT_TRUE(ReachTheFirstLine(bot));
        gm = TheWorld();
        belt = LineKinds::Belts(*gm)[0];
        storage = LineKinds::Storages(*gm)[0];
        clerk = LineKinds::Clerks(*gm)[0];
        // The new buildings grow into place.
        bot.Stand(1.5);
    }
    // The workers never fall asleep, so the line runs without the player.
    void Tireless()
    {
        // Handles that point at no worker are skipped.
        for (const auto& w : belt->Workers())
            if (Worker* worker = w.Get())
            {
                // Writing the duration changes no worker's state, so one that is already asleep
                // also needs a hit to get going again.
                worker->workingDuration = -1;
                if (worker->CurWorkerState() == WorkerState::Sleeping) worker->HitWorker(true);
            }
    }
    // The amount goes in twice, cut to an int and as a Decimal. The two agree only for whole
    // amounts: 60 gives 60 and 60, while 0.4 would give 0 and 0.4.
    void GiveCash(double amount)
    {
        ProxyManager::Get<ItemProxy>()->AddItem(1, static_cast<int>(amount), CoinTransferType::Undefine,
                                                engine::Decimal(amount));
    }
    // An empty reference counts as not shown, so a false result covers both a hidden button and
    // one that isn't there.
    static bool Shown(const engine::Ref<engine::ui::Button>& b)
    {
        return b && b->GetGameObject().ActiveInHierarchy();
    }

    test::StartupRig rig;
    // Declared after the rig because it is built from it: members are initialised in declaration
    // order and destroyed in reverse.
    Bot bot{rig};
    GameManager* gm = nullptr;
    ConveyorBelt* belt = nullptr;
    GoodsStorage* storage = nullptr;
    SettlementClerk* clerk = nullptr;
};

} // namespace

TEST_F(Game_LineScenario, GoodsRideIntoTheStorageAndTheLineStandsWhileItIsFull)
{
    Tireless();
    // The player waits here, where the storage can fill up without being emptied by him.
    bot.WalkTo(bot.Local({9, 0, 25}));
    ASSERT_TRUE(bot.StandUntil([&] { return !belt->itemsOnBelt.empty(); }, 5));
    engine::Transform& first = belt->itemsOnBelt.front()->GetTransform();
    const engine::Vector3 at = first.GetPosition();
    bot.Step(30);
    // 30 frames are 0.5 s, hence half the speed. The distance is measured in a straight line, so
    // the item must not turn a corner in that time.
    EXPECT_NEAR((first.GetPosition() - at).Magnitude(), belt->originSpeed * 0.5f, 0.1f) << "the belt's speed";

    const int capacity = storage->capacity();
    EXPECT_EQ(capacity, 40);
    // 120 s for 40 goods allows 3 s apiece on average.
    ASSERT_TRUE(bot.StandUntil([&] { return storage->Count() >= capacity; }, 120)) << storage->Count();
    // Two frames let the belt and its workers react to the full storage before their state is
    // read.
    bot.Step(2);
    EXPECT_TRUE(belt->pausing());
    EXPECT_TRUE(storage->IsFullIconShown());
    for (const auto& w : belt->Workers())
        EXPECT_TRUE(w->Pausing());
    // Positions are kept in belt order and compared by index later, which is why the sizes are
    // asserted equal before that loop.
    std::vector<engine::Vector3> riding;
    for (const auto& g : belt->itemsOnBelt)
        riding.push_back(g->GetTransform().GetPosition());
    bot.Stand(3);
    EXPECT_EQ(storage->Count(), capacity) << "nothing more falls in, nothing is lost";
    ASSERT_EQ(belt->itemsOnBelt.size(), riding.size());
    for (std::size_t i = 0; i < riding.size(); ++i)
        EXPECT_LT((belt->itemsOnBelt[i]->GetTransform().GetPosition() - riding[i]).Magnitude(), 1e-4f)
            << "goods stand";

    // The player takes a load: the line runs again.
    bot.WalkTo(storage->GetTransform().GetPosition(), 0.6f);
    ASSERT_TRUE(bot.StandUntil([&] { return !belt->pausing(); }, 3));
    // Shows why the line restarted: the goods went into the player's hands, which made room in the
    // storage.
    EXPECT_GT(gm->boss()->Carry()->resourceCount(), 0);
    EXPECT_FALSE(storage->IsFullIconShown());
    const nlohmann::json report = gm->Report()["lines"];
    EXPECT_EQ(report["belts"][0]["paused"], false);
    EXPECT_EQ(report["storages"][0]["count"], storage->Count());
}

// The paused advert warning's advert: every worker of the line is sped up for 15 s, a sleeper slapped awake
// first, and the next stretch of work is the ordinary one again.
TEST_F(Game_LineScenario, TheWarningsAdvertSpeedsUpEveryWorkerOfTheLineForLonger)
{
    // Tireless is left out here on purpose, since the test needs a worker that falls asleep.
    bot.WalkTo(bot.Local({9, 0, 25}));
    ASSERT_FALSE(belt->Workers().empty());
    Worker* sleeper = belt->Workers().front().Get();
    ASSERT_TRUE(bot.StandUntil([&] { return sleeper->CurWorkerState() == WorkerState::Sleeping; }, 12));
    ASSERT_FALSE(belt->pausing());

    ASSERT_TRUE(AdHooks::SpeedUpWorkers()) << "the world answers the ads manager";
    // The first pair of parentheses fetches the callback and the second runs it.
    AdHooks::SpeedUpWorkers()();
    for (const auto& w : belt->Workers())
    {
        EXPECT_EQ(w->CurWorkerState(), WorkerState::SpeedUp);
        EXPECT_FLOAT_EQ(w->speedUpDuration, Worker::AdSpeedUpDuration);
    }
    // 12 s falls between the slap's 10 s and the advert's 15 s, so only the longer boost can still
    // be running. The wait of up to 4 s after it reaches 16 s, just past the advert's end.
    bot.Stand(12);
    EXPECT_EQ(sleeper->CurWorkerState(), WorkerState::SpeedUp) << "longer than a slap's 10 s";
    ASSERT_TRUE(bot.StandUntil([&] { return sleeper->CurWorkerState() == WorkerState::Working; }, 4));
    // The advert's duration applies to one boost only: once it ends, the field is back at the
    // default for the next slap.
    EXPECT_FLOAT_EQ(sleeper->speedUpDuration, Worker::DefaultSpeedUpDuration);
}

TEST_F(Game_LineScenario, TheUpgradedLinesMachineConvertsAtItsClipsMoment)
{
    Tireless();
    ASSERT_FALSE(belt->Converters().empty());
    // The converter exists from the first level, but its item stays empty until the upgrade. The
    // same pointer is used before and after the level-up.
    ItemConverter* machine = belt->Converters().front().Get();
    EXPECT_FALSE(machine->CurConvertorItem) << "a first-level line has no machine yet";
    GiveCash(100);
    CBeltUpgradeHelper::Instance().OpenUpgradeDialog(belt->buildingId, ProductLineUpgradeFromType::home,
                                                     CBeltUpgradeRedPointGuideType::Null);
    framework::UIManager& ui = *GameEntry::UI();
    ASSERT_TRUE(
        bot.StandUntil([&] { return UIComponentExtend::HasUIForm(ui, UIFormType::UICBeltUpgrade); }, 2));
    auto* screen =
        dynamic_cast<UICBeltUpgrade*>(UIComponentExtend::GetUIForm(ui, UIFormType::UICBeltUpgrade));
    // The handler is called directly, so no pointer input is simulated.
    screen->BeltUpgradeCell->ClickBigCashBtn();
    bot.Stand(0.5);
    screen->Close();
    ASSERT_EQ(belt->GetLevel(), 2);
    ASSERT_TRUE(machine->CurConvertorItem);

    // A tomato entering the machine comes out fine at the clip's "Convert" moment (0.2 s into "Produce").
    bot.WalkTo(bot.Local({9, 0, 25}));
    // Frame counting starts when the tomato is seen inside the machine, so nothing that advances
    // the world may come between this wait and the loop.
    ASSERT_TRUE(bot.StandUntil([&] { return !machine->goodsInSide.empty(); }, 20));
    const engine::Ref<ResourceItem> tomato = machine->goodsInSide.front();
    EXPECT_EQ(tomato->itemId(), 1001);
    int frames = 0;
    // The belt's list holds general units, so each one is cast and those that aren't goods are
    // passed over.
    auto fineOnBelt = [&]
    {
        return std::any_of(belt->itemsOnBelt.begin(), belt->itemsOnBelt.end(),
                           [](const engine::Ref<TUnit>& u)
                           {
                               auto* g = dynamic_cast<ResourceItem*>(u.Get());
                               return g && g->itemId() == 2001;
                           });
    };
    // 0.2 s is 12 frames, inside the accepted 10 to 20. The cap of 120 ends the loop if nothing is
    // converted, and the upper bound then fails.
    while (!fineOnBelt() && frames < 120)
    {
        bot.Step();
        ++frames;
    }
    EXPECT_GE(frames, 10) << "not before the moment";
    EXPECT_LE(frames, 20) << "at it (60 frames a second)";
}

TEST_F(Game_LineScenario, TheCashPilePaysWhatItHoldsEvenBelowOne)
{
    Treasury& pile = *clerk->treasury;
    // Amounts are parsed from text, so 0.4 is compared as a decimal and not as a rounded binary
    // float.
    for (const char* amount : {"25", "0.4"})
    {
        pile.AddCoin(engine::Decimal::Parse(amount));
        EXPECT_EQ(pile.Amount(), engine::Decimal::Parse(amount));
        const engine::Decimal before = ProxyManager::Get<ItemProxy>()->ItemDecimalCount(1);
        // The player steps onto the pile (and off it again after).
        bot.Place(pile.GetTransform().GetPosition());
        bot.Stand(0.3);
        EXPECT_EQ(ProxyManager::Get<ItemProxy>()->ItemDecimalCount(1) - before,
                  engine::Decimal::Parse(amount))
            << amount;
        EXPECT_EQ(pile.Amount(), engine::Decimal(0));
        // The player has to be off the pile before the next round adds coins, or they could be
        // collected before the pile's amount is checked.
        bot.Place(bot.Local({9, 0, 25}));
        bot.Stand(0.3);
    }
    // The total runs over both rounds: 25 + 0.4.
    EXPECT_EQ(gm->Report()["lines"]["settlements"][0]["collected"], "25.4");
}

TEST_F(Game_LineScenario, AParcelPaidStraightToThePlayerInThePileIsWorthWhatThePileHoldsForItBonusIncluded)
{
    Tireless();
    // The bonus is bought before the first parcel, so both parcels are sold under the same terms.
    ProxyManager::Get<FactoryImprovementProxy>()->SetDataLevelUp(1, FactoryUpgradeType::SaleBonus);
    Treasury& pile = *clerk->treasury;
    // One parcel of the line's goods onto the truck, taken from the storage as a carrier takes it.
    const auto load = [&]
    {
        // After 3600 frames without goods the lambda returns -1, a price no parcel has, and the
        // assertion on the price fails.
        if (!rig.RunUntil([&] { return storage->Count() > 0; }, 60 * 60)) return engine::Decimal(-1);
        ResourceItem* goods = storage->resourceItems.back().Get();
        // The price is read before the parcel is handed to the clerk; the goods aren't touched
        // after that.
        const engine::Decimal price = goods->itemPrice();
        goods->LeaveConveyorBelt();
        goods->OnCollected();
        clerk->FillingItem(*goods, true);
        bot.Stand(0.5);
        return price;
    };
    // Only differences are compared, since the running line may already have put money on the
    // pile.
    const engine::Decimal held = pile.Amount();
    const engine::Decimal price = load();
    ASSERT_GT(price, engine::Decimal(0));
    const engine::Decimal onThePile = pile.Amount() - held;
    // With the factor of 1.1, a parcel priced at 10 leaves 11 on the pile.
    EXPECT_EQ(onThePile, price * engine::Decimal(1.1f)) << "the pile holds the sale and its bonus";

    // The player in the pile: the parcel goes straight to the wallet, worth the same.
    pile.isBossInsideTreasury = true;
    const auto wallet = [] { return ProxyManager::Get<ItemProxy>()->ItemDecimalCount(ItemProxy::CashId); };
    const engine::Decimal cash = wallet();
    // Both parcels must have the same price, or the wallet's gain could not be compared with the
    // pile's.
    ASSERT_EQ(load(), price);
    EXPECT_EQ(wallet() - cash, onThePile) << "paid straight, with the bonus too";
    EXPECT_EQ(pile.Amount(), held + onThePile) << "nothing more on the pile";
}

TEST_F(Game_LineScenario, TheLineRowOffersWhatThePlayerCanPayAndChargesThePriceItShows)
{
    framework::UIManager& ui = *GameEntry::UI();
    CBeltUpgradeHelper::Instance().OpenUpgradeDialog(belt->buildingId, ProductLineUpgradeFromType::home,
                                                     CBeltUpgradeRedPointGuideType::Null);
    ASSERT_TRUE(
        bot.StandUntil([&] { return UIComponentExtend::HasUIForm(ui, UIFormType::UICBeltUpgrade); }, 2));
    auto* screen =
        dynamic_cast<UICBeltUpgrade*>(UIComponentExtend::GetUIForm(ui, UIFormType::UICBeltUpgrade));
    CBeltUpgradeCell& row = *screen->BeltUpgradeCell;
    EXPECT_FALSE(screen->AIPorterUpgradeCell &&
                 screen->AIPorterUpgradeCell->GetGameObject().ActiveInHierarchy())
        << "the first world offers the line alone";
    // 50 is the price of the first upgrade, so the cash button can't be offered yet.
    EXPECT_LT(Cash(), 50);

    // Short of cash: an advert, or a ticket once the player holds one.
    EXPECT_TRUE(Shown(row.BigAdBtn));
    EXPECT_FALSE(Shown(row.BigCashBtn));
    ProxyManager::Get<UserProxy>()->AddVideoTicket(1, VideoTicketTransferType::GetAiPorter);
    // The row is refreshed by hand after each change of tickets or cash, before its buttons are
    // read.
    screen->RefreshUpgradeCell();
    EXPECT_TRUE(Shown(row.BigTicketBtn));
    EXPECT_FALSE(Shown(row.BigAdBtn));

    // Enough: the cash button shows the price, and that is what it takes.
    GiveCash(60);
    screen->RefreshUpgradeCell();
    ASSERT_TRUE(Shown(row.BigCashBtn));
    EXPECT_EQ(row.BigCashBtnText->text, "50");
    const engine::Decimal before = ProxyManager::Get<ItemProxy>()->ItemDecimalCount(1);
    row.ClickBigCashBtn();
    bot.Stand(0.8);
    EXPECT_EQ(belt->GetLevel(), 2);
    EXPECT_EQ(before - ProxyManager::Get<ItemProxy>()->ItemDecimalCount(1), engine::Decimal(50));
    EXPECT_EQ(gm->Report()["lines"]["belts"][0]["nextPrice"], "68");

    // At the top: the max sign and nothing to pay.
    GiveCash(100);
    row.ClickBigCashBtn();
    bot.Stand(0.8);
    EXPECT_EQ(belt->GetLevel(), 3);
    screen->RefreshUpgradeCell();
    EXPECT_TRUE(Shown(row.MaxBtn));
    EXPECT_FALSE(Shown(row.BigCashBtn));
    EXPECT_EQ(gm->Report()["lines"]["belts"][0]["max"], true);
}

TEST_F(Game_LineScenario, PaidImprovementsChangeTheLine)
{
    Tireless();
    CBeltCManagerProxy& improvements = *ProxyManager::Get<CBeltCManagerProxy>();
    Worker* worker = belt->Workers().front().Get();
    // The speed is refreshed before both readings, so the difference between them comes from the
    // improvement alone.
    worker->FreshSpeed(false);
    const float pace = worker->WorkingSpeed();
    improvements.SetDataLevelUp(belt->buildingId, CBCUpgradeType::WorkerSpeed);
    worker->FreshSpeed(false);
    // One purchase leads to index 1 of the rate table. The gain is a share of the worker's origin
    // speed, added to the pace he had.
    EXPECT_FLOAT_EQ(worker->WorkingSpeed(), pace + worker->originSpeed * Worker::WorkerSpeedUpgradeRate[1]);

    EXPECT_EQ(storage->capacity(), 40);
    improvements.SetDataLevelUp(belt->buildingId, CBCUpgradeType::GoodsStorageCapacity);
    // Capacity needs no refresh call: it reflects the new level on the next read.
    EXPECT_EQ(storage->capacity(), 40 + GoodsStorage::CapacityUpgradeBonus[1]);
}

TEST_F(Game_LineScenario, TheScreensGuideGivesItsCloseBackToAPlayerWhoCannotPayWhatItPointsAt)
{
    // A new player's first opening: the guide points at the upgrade and holds the close back.
    ProxyManager::Get<ItemProxy>()->ClearCash();
    // The cash is cleared before the screen opens, so the guide points at an upgrade that can't be
    // paid from the start.
    CBeltUpgradeHelper::Instance().OpenUpgradeDialog(belt->buildingId, ProductLineUpgradeFromType::home,
                                                     CBeltUpgradeRedPointGuideType::Null);
    framework::UIManager& ui = *GameEntry::UI();
    ASSERT_TRUE(
        bot.StandUntil([&] { return UIComponentExtend::HasUIForm(ui, UIFormType::UICBeltUpgrade); }, 2));
    auto* screen =
        dynamic_cast<UICBeltUpgrade*>(UIComponentExtend::GetUIForm(ui, UIFormType::UICBeltUpgrade));
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen->Close2Btn)) << "the guide leads first";
    // Stops one second short of the limit; the 1.5 s that follow end half a second past it.
    bot.Stand(UICBeltUpgrade::GuideWayOutSeconds - 1);
    EXPECT_FALSE(Shown(screen->Close2Btn));
    bot.Stand(1.5);
    EXPECT_TRUE(Shown(screen->Close2Btn)) << "no cash for the upgrade: the way out comes back";
    ASSERT_TRUE(screen->Close1Btn);
    EXPECT_TRUE(screen->Close1Btn->IsInteractable());
}
