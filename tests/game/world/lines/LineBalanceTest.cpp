// A new player on the first world level, played by the line bot through the same moves a player makes: it
// wakes the sleeping workers by walking past them, carries the line's goods to the truck, takes the cash pile,
// upgrades the line on its floor and pays the next price floor. The times are game seconds.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "LineBot.h"

using namespace Quindle;
using namespace line_test;

namespace
{

// Where the first minutes go: the figures a run prints are the balance of the first world level.
struct FirstMinutes
{
    double lineSeconds = -1;           // the line stands (its floor bought from the starting pile)
    double firstUpgradeAffordable = -1;
    double firstUpgradeBought = -1;
    double firstFloorAffordable = -1;  // the first price floor paid from the line's income
    double firstFloorBought = -1;
    int upgrades = 0;
    // Cash earned since the line stood (spent or not), at each whole half minute of play.
    std::vector<double> earnedByHalfMinute;
};

FirstMinutes PlayFirstMinutes(test::StartupRig& rig, double seconds)
{
    FirstMinutes out;
    GameManager* gm = World();
    Bot bot(rig);
    if (!ReachTheFirstLine(bot)) return out;
    out.lineSeconds = bot.Seconds();
    ConveyorBelt* belt = LineKinds::Belts(*gm)[0];
    GoodsStorage* storage = LineKinds::Storages(*gm)[0];
    SettlementClerk* clerk = LineKinds::Clerks(*gm)[0];
    CBeltUpgradeHelper& rules = CBeltUpgradeHelper::Instance();
    auto& levels = *ProxyManager::GetCBeltLevelProxy();
    auto nextFloor = [&]() -> const PriceFloor* {
        const PriceFloor* best = nullptr;
        for (const auto& ref : gm->PricesFloorList())
            if (const PriceFloor* f = ref.Get(); f && f->GetGameObject().ActiveInHierarchy() && (!best || f->price - f->paid < best->price - best->paid))
                best = f;
        return best;
    };
    double spent = 0;
    const double startCash = Cash();
    while (bot.Seconds() < seconds)
    {
        while (bot.Seconds() >= 30.0 * static_cast<double>(out.earnedByHalfMinute.size() + 1))
            out.earnedByHalfMinute.push_back(Cash() + spent - startCash);
        for (const auto& w : belt->Workers())
            if (w && w->CurWorkerState() == WorkerState::Sleeping) bot.WalkTo(w->GetTransform().GetPosition(), 0.8f);
        bot.WalkTo(storage->GetTransform().GetPosition(), 0.6f);
        bot.StandUntil([&] { return storage->Count() == 0; }, 2);
        bot.WalkTo(clerk->GetTransform().TransformPoint({0, 0, -1.1f}), 0.5f);
        bot.StandUntil([&] { return gm->boss()->Carry()->resourceCount() == 0; }, 5);
        bot.WalkTo(clerk->treasury->GetTransform().GetPosition(), 0.4f);
        bot.Stand(0.2);

        const double price = rules.UpgradePrice(belt->buildingId, belt->ProductID).ToDouble();
        const bool canLevel = !rules.IsLevelMax(belt->buildingId) && belt->GetLevelUpFloor();
        if (canLevel && Cash() >= price)
        {
            if (out.firstUpgradeAffordable < 0) out.firstUpgradeAffordable = bot.Seconds();
            const int before = levels.GetCurrentUpgradeLevel(belt->buildingId);
            bot.WalkTo(belt->GetLevelUpFloor()->GetTransform().GetPosition(), 0.3f);
            framework::UIManager& ui = *GameEntry::UI();
            if (bot.StandUntil([&] { return UIComponentExtend::HasUIForm(ui, UIFormType::UICBeltUpgrade); }, 3))
            {
                auto* screen = dynamic_cast<UICBeltUpgrade*>(UIComponentExtend::GetUIForm(ui, UIFormType::UICBeltUpgrade));
                if (screen && screen->BeltUpgradeCell) screen->BeltUpgradeCell->ClickBigCashBtn();
                bot.Stand(0.6);
                if (screen) screen->Close();
                bot.Stand(0.4);
            }
            if (levels.GetCurrentUpgradeLevel(belt->buildingId) > before)
            {
                spent += price;
                ++out.upgrades;
                if (out.firstUpgradeBought < 0) out.firstUpgradeBought = bot.Seconds();
            }
            // Off the pad, so that the next visit opens the screen again.
            bot.WalkTo(clerk->GetTransform().TransformPoint({0, 0, -1.1f}), 0.5f);
        }
        if (const PriceFloor* floor = nextFloor(); floor && Cash() >= static_cast<double>(floor->price - floor->paid) && out.firstFloorBought < 0)
        {
            if (out.firstFloorAffordable < 0) out.firstFloorAffordable = bot.Seconds();
            const int id = floor->unlockBuildingData.id;
            bot.WalkTo(floor->GetTransform().GetPosition(), 0.3f);
            const double floorPrice = static_cast<double>(floor->price - floor->paid);
            if (bot.StandUntil([&] { return !gm->GetPriceFloorByID(id); }, 8))
            {
                out.firstFloorBought = bot.Seconds();
                spent += floorPrice;
            }
        }
    }
    return out;
}

TEST(Game_LineBalance, ANewPlayerAffordsTheFirstUpgradeWithinAMinuteAndTheNextFloorWithinAFew)
{
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil([] { return World() && World()->boss() && World()->gameState() == GameState::Playing; }, 2400));
    const FirstMinutes m = PlayFirstMinutes(rig, 300);
    std::printf("line at %.0f s; first upgrade affordable %.0f s, bought %.0f s; first floor affordable %.0f s, "
                "bought %.0f s; %d upgrades in 5 minutes; cash %.0f\n",
                m.lineSeconds, m.firstUpgradeAffordable, m.firstUpgradeBought, m.firstFloorAffordable,
                m.firstFloorBought, m.upgrades, Cash());
    for (std::size_t i = 0; i < m.earnedByHalfMinute.size(); ++i)
        std::printf("  earned by %3zu s: %.0f\n", 30 * (i + 1), m.earnedByHalfMinute[i]);
    ASSERT_GE(m.lineSeconds, 0) << "the starting pile buys the line's floor";
    ASSERT_GE(m.firstUpgradeBought, 0);
    EXPECT_LE(m.firstUpgradeAffordable, 75);
    ASSERT_GE(m.firstFloorBought, 0);
    EXPECT_LE(m.firstFloorAffordable, 240);
}

} // namespace
