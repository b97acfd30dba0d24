// A new player on the first world level, played by the line bot through the same moves a player makes: it
// wakes the sleeping workers by walking past them, carries the line's goods to the truck, takes the cash
// pile, upgrades the line on its floor and pays the next price floor. The times are game seconds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "LineBot.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/BaseDialog.h"

using namespace Quindle;
using namespace line_test;

namespace
{

// Where the first minutes go: the figures a run prints are the balance of the first world level.
struct FirstMinutes
{
    double lineSeconds = -1; // the line stands (its floor bought from the starting pile)
    double firstUpgradeAffordable = -1;
    double firstUpgradeBought = -1;
    double firstFloorAffordable = -1; // the first price floor paid from the line's income
    double firstFloorBought = -1;
    int upgrades = 0;
    // Cash earned since the line stood (spent or not), at each whole half minute of play.
    std::vector<double> earnedByHalfMinute;
};

// With `record`, the bot plays through the game's input and the play is written down as an input script.
FirstMinutes PlayFirstMinutes(Bot& bot, double seconds)
{
    FirstMinutes out;
    GameManager* gm = TheWorld();
    const bool record = bot.record != nullptr;
    if (!ReachTheFirstLine(bot)) return out;
    out.lineSeconds = bot.Seconds();
    ConveyorBelt* belt = LineKinds::Belts(*gm)[0];
    GoodsStorage* storage = LineKinds::Storages(*gm)[0];
    SettlementClerk* clerk = LineKinds::Clerks(*gm)[0];
    CBeltUpgradeHelper& rules = CBeltUpgradeHelper::Instance();
    auto& levels = *ProxyManager::Get<CBeltLevelProxy>();
    auto nextFloor = [&]() -> const PriceFloor*
    {
        const PriceFloor* best = nullptr;
        for (const auto& ref : gm->PricesFloorList())
            if (const PriceFloor* f = ref.Get(); f && f->GetGameObject().ActiveInHierarchy() &&
                                                 (!best || f->price - f->paid < best->price - best->paid))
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
            if (w && w->CurWorkerState() == WorkerState::Sleeping)
                bot.WalkTo(w->GetTransform().GetPosition(), 0.8f);
        bot.WalkTo(storage->GetTransform().GetPosition(), 0.6f);
        bot.StandUntil([&] { return storage->Count() == 0; }, 2);
        bot.WalkTo(clerk->GetTransform().TransformPoint({0, 0, -1.1f}), 0.5f);
        bot.StandUntil([&] { return gm->boss()->Carry()->resourceCount() == 0; }, 5);
        bot.WalkTo(clerk->treasury->GetTransform().GetPosition(), 0.4f);
        bot.Stand(0.2);

        const double price = rules.UpgradePrice(belt->buildingId, belt->ProductID).ToDouble();
        // The script upgrades once: it is to show a line upgraded with its next price.
        const bool canLevel =
            !rules.IsLevelMax(belt->buildingId) && belt->GetLevelUpFloor() && !(record && out.upgrades > 0);
        if (canLevel && Cash() >= price)
        {
            if (out.firstUpgradeAffordable < 0) out.firstUpgradeAffordable = bot.Seconds();
            const int before = levels.GetCurrentUpgradeLevel(belt->buildingId);
            bot.WalkTo(belt->GetLevelUpFloor()->GetTransform().GetPosition(), 0.3f);
            framework::UIManager& ui = *GameEntry::UI();
            if (bot.StandUntil([&] { return UIComponentExtend::HasUIForm(ui, UIFormType::UICBeltUpgrade); },
                               3))
            {
                auto* screen = dynamic_cast<UICBeltUpgrade*>(
                    UIComponentExtend::GetUIForm(ui, UIFormType::UICBeltUpgrade));
                bot.Stand(0.5);
                if (screen && screen->BeltUpgradeCell && screen->BeltUpgradeCell->BigCashBtn)
                {
                    if (record)
                        bot.Tap(engine::ui::RectOf(screen->BeltUpgradeCell->BigCashBtn->GetGameObject()));
                    else
                        screen->BeltUpgradeCell->ClickBigCashBtn();
                }
                bot.Stand(0.8);
                // A milestone level shows its tip over the screen (the first world's top level twice, one
                // after the other); a tap anywhere closes one.
                for (int tips = 0;
                     tips < 3 &&
                     bot.StandUntil(
                         [&] { return UIComponentExtend::HasUIForm(ui, UIFormType::CBeltLevelUpPoint); },
                         0.5);
                     ++tips)
                {
                    auto* tip = dynamic_cast<BaseDialog*>(
                        UIComponentExtend::GetUIForm(ui, UIFormType::CBeltLevelUpPoint));
                    bot.Stand(1.0);
                    if (record)
                        bot.TapAt({270, 480});
                    else if (tip)
                        tip->Close();
                    bot.Stand(1.0);
                }
                if (screen && record && screen->Close2Btn)
                    bot.Tap(engine::ui::RectOf(screen->Close2Btn->GetGameObject()));
                else if (screen)
                    screen->Close();
                bot.Stand(0.6);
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
        if (const PriceFloor* floor = nextFloor();
            floor && Cash() >= static_cast<double>(floor->price - floor->paid) && out.firstFloorBought < 0)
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
    if (record)
    {
        // For the script: the workers woken again and again while nobody takes the goods, until the storage
        // is full and the line stands.
        for (int round = 0; round < 12 && !belt->pausing(); ++round)
        {
            for (const auto& w : belt->Workers())
                if (w && w->CurWorkerState() == WorkerState::Sleeping)
                    bot.WalkTo(w->GetTransform().GetPosition(), 0.8f);
            bot.WalkTo(bot.Local({9, 0, 25}));
            bot.StandUntil([&] { return belt->pausing(); }, 6);
        }
    }
    return out;
}

TEST(Game_LineBalance, ANewPlayerAffordsTheFirstUpgradeWithinAMinuteAndTheNextFloorWithinAFew)
{
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil(
        [] { return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing; },
        2400));
    Bot bot(rig);
    const FirstMinutes m = PlayFirstMinutes(bot, 300);
    std::printf(
        "line at %.0f s; first upgrade affordable %.0f s, bought %.0f s; first floor affordable %.0f s, "
        "bought %.0f s; %d upgrades in 5 minutes; cash %.0f\n",
        m.lineSeconds, m.firstUpgradeAffordable, m.firstUpgradeBought, m.firstFloorAffordable,
        m.firstFloorBought, m.upgrades, Cash());
    for (std::size_t i = 0; i < m.earnedByHalfMinute.size(); ++i)
        std::printf("  earned by %3zu s: %.0f\n", 30 * (i + 1), m.earnedByHalfMinute[i]);
    ASSERT_GE(m.lineSeconds, 0) << "the starting pile buys the line's floor";
    EXPECT_GE(m.upgrades, 2) << "the first world's line is upgraded to its top";
    ASSERT_GE(m.firstUpgradeBought, 0);
    EXPECT_LE(m.firstUpgradeAffordable, 75);
    ASSERT_GE(m.firstFloorBought, 0);
    EXPECT_LE(m.firstFloorAffordable, 240);
}

// Not a check: writes the play of the first minutes as an input script of the game, for a headless run from
// a fresh data folder with the same frame time (QUINDLE_LINE_INPUT names the file):
//   quindle --headless --dt 0.016666666666666666 --seed 1 --frames 8400 --data-dir D --input FILE
TEST(Game_LineBalance, WritesThePlayAsAnInputScriptWhenAsked)
{
    const char* path = std::getenv("QUINDLE_LINE_INPUT");
    if (!path) GTEST_SKIP() << "QUINDLE_LINE_INPUT is not set";
    // The game's frame of a headless run, which the script's positions are pixels of.
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    engine::Screen::SetSize(540, static_cast<int>(Bot::ScreenHeight));
    // A new player, whom the first start's story meets.
    test::StartupSettings newPlayer;
    newPlayer.storiesTold = false;
    test::StartupRig rig(QUINDLE_ASSET_ROOT, newPlayer, false);
    std::vector<std::string> lines = {
        "# The first minutes of a new player on the first world level, played by the line tests' bot:",
        "# the first start's story read, the pile, the first pad, goods carried to the truck, the cash pile",
        "# taken, the line upgraded once on its pad, the next pad paid, then the storage filled until the",
        "# line stands."};
    Bot bot(rig);
    bot.record = &lines;
    bot.Script("0.5 tap 270 830");
    ASSERT_TRUE(ReadTheStory(bot));
    ASSERT_TRUE(bot.StandUntil(
        [] { return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing; },
        40));
    const FirstMinutes m = PlayFirstMinutes(bot, 100);
    EXPECT_EQ(m.upgrades, 1);
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
    engine::Screen::SetSize(width, height);
}

} // namespace
