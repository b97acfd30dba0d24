// The boosts' headless run, played by the line tests' bot through the player's own input on world level 2:
// the floor's reward box starts double revenue and the line's sales pay double, the boxes of cash by the
// settlement are taken (the first free, the next for a watched advert), and the overseer's first launch slaps
// the sleeping workers awake. The bot writes its play as an input script that the game replays from a data
// folder seeded with the same returning player (tests/smoke/returning-player.py); .ci/run checks the run's
// report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../lines/LineBot.h"
#include "BoostsRig.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/meta/rewards/UIInfiniteStack.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerPlatform.h"
#include "game/world/boosts/BoxOfCash.h"
#include "game/world/boosts/BoxOfFloor.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/kernel/RewardedPropsManager.h"

using namespace Quindle;
using namespace line_test;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

constexpr int LineFloor = 1100;

bool Doubling()
{
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    return props && props->IsRewardedPropsEventActive(RewardedPropsEventType::DoubleRevenue);
}

BoxOfFloor* FloorBox()
{
    InitBoxOfFloor* spot = TheWorld()->Registry().Single<InitBoxOfFloor>();
    return spot ? spot->m_BoxOfFloor.Get() : nullptr;
}

BoxOfCash* CashBox()
{
    for (BoxOfCash* box : TheWorld()->Registry().Units<BoxOfCash>())
        if (!box->IsLeaving() && !box->Claimed()) return box;
    return nullptr;
}

using boosts_test::PriceBonus;

SettlementClerk* Clerk()
{
    const auto clerks = LineKinds::Clerks(*TheWorld());
    return clerks.empty() ? nullptr : clerks.front();
}

// A full stack by the storage puts the infinite stack's pickup out beside it, and walking into that opens
// its offer: the player here takes no offer and closes it.
void CloseAnInfiniteStackOffer(Bot& bot)
{
    framework::UIManager* ui = GameEntry::UI();
    auto* offer =
        ui ? dynamic_cast<UIInfiniteStack*>(UIComponentExtend::GetUIForm(*ui, UIFormType::InfiniteStackUI))
           : nullptr;
    if (!offer) return;
    bot.Stand(1.0); // the dialog comes in with a tween
    if (engine::Transform* close = Named(offer->GetGameObject().GetTransform(), "CloseButton"))
        bot.Tap(engine::ui::RectOf(close->GetGameObject()));
    bot.Stand(1.0);
}

// One round of the line: the storage's goods to the truck.
void CarryOnce(Bot& bot, GoodsStorage& storage, SettlementClerk& clerk)
{
    bot.WalkTo(storage.GetTransform().GetPosition(), 0.6f);
    bot.StandUntil([&] { return storage.Count() == 0 || TheWorld()->boss()->Carry()->full(); }, 3);
    CloseAnInfiniteStackOffer(bot);
    bot.WalkTo(clerk.GetTransform().TransformPoint({0, 0, -1.1f}), 0.5f);
    CloseAnInfiniteStackOffer(bot);
    bot.StandUntil([&] { return TheWorld()->boss()->Carry()->resourceCount() == 0; }, 6);
    CloseAnInfiniteStackOffer(bot);
}

// Takes the box of cash by the settlement once one stands there.
bool TakeCashBox(Bot& bot, std::size_t payoutsBefore)
{
    BoxOfCash* box = CashBox();
    if (!box) return false;
    bot.WalkTo(box->GetTransform().GetPosition(), 0.3f);
    return bot.StandUntil([&] { return BoxOfCash::Payouts.size() > payoutsBefore; }, 12);
}

} // namespace

// Not a check: writes the run as an input script of the game, for a headless run with the same frame time
// from a data folder seeded by tests/smoke/returning-player.py (QUINDLE_BOOSTS_INPUT names the file):
//   quindle --headless --dt 0.016666666666666666 --seed 1 --frames N --data-dir D --services S --input FILE
TEST(Game_BoostsRun, WritesTheRunAsAnInputScriptWhenAsked)
{
    const char* path = std::getenv("QUINDLE_BOOSTS_INPUT");
    if (!path) GTEST_SKIP() << "QUINDLE_BOOSTS_INPUT is not set";
    const BotScreen botScreen;
    // The player tests/smoke/returning-player.py seeds: level 2, the overseer's pad already shown.
    test::StartupSettings seeded = boosts_test::AtLevel(2);
    seeded.ints.push_back({"GMData_IsHadGuidedToOverseer", 1});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, seeded);
    // As the run's services file scripts them: every advert is watched to its end.
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    std::vector<std::string> lines = {
        "# The boosts on world level 2, played by the line tests' bot "
        "(tests/game/world/boosts/BoostsRunTest.cpp):",
        "# the floor's reward box (double revenue), the first line paid and its goods sold at double, the "
        "boxes of",
        "# cash by the settlement, and the overseer's first launch waking the sleeping workers."};
    Bot bot(rig);
    bot.record = &lines;
    ASSERT_TRUE(bot.StandUntil(
        [] { return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing; },
        40));
    Overseer::WorkersWoken = 0;
    BoxOfCash::Payouts.clear();

    // The floor's reward box: a watched advert starts double revenue.
    ASSERT_NE(FloorBox(), nullptr);
    bot.WalkTo(FloorBox()->GetTransform().GetPosition(), 0.3f);
    ASSERT_TRUE(bot.StandUntil(Doubling, 15)) << "the floor box starts double revenue";

    // The first line from the floor's cash; its price bonus at the base price.
    GameManager* gm = TheWorld();
    bot.WalkTo(gm->buildingRoot->TransformPoint(gm->GetPriceFloorPoolTransform(LineFloor)->LocalPos), 0.3f);
    ASSERT_TRUE(bot.StandUntil([] { return PriceBonus() != nullptr; }, 20));
    bot.Stand(4.5);
    bot.Tap(engine::ui::RectOf(PriceBonus()->btnStartProduction->GetGameObject()));
    ASSERT_TRUE(bot.StandUntil(
        [] { return PriceBonus() == nullptr && !LineKinds::Belts(*TheWorld()).empty() && Clerk(); }, 20));
    ConveyorBelt* belt = LineKinds::Belts(*gm).front();
    GoodsStorage* storage = LineKinds::Storages(*gm).front();
    SettlementClerk* clerk = Clerk();
    ASSERT_TRUE(bot.StandUntil([&] { return belt->Workers().size() >= 2 && storage->Count() >= 4; }, 30));

    // Goods to the truck while the boost runs: the pile gains twice each sale.
    for (int round = 0; round < 6 && !clerk->treasury->LastDoubledSale().taken; ++round)
        CarryOnce(bot, *storage, *clerk);
    ASSERT_TRUE(clerk->treasury->LastDoubledSale().taken) << "a sale while double revenue runs";

    // The overseer's first launch (free) once a worker sleeps; the player stays away from the line meanwhile.
    auto* pad = dynamic_cast<OverseerPlatform*>(clerk->OverseerPlatform.Get());
    ASSERT_NE(pad, nullptr);
    // Aside: left of the counter's front, clear of the pile, the pad and its leader.
    const engine::Vector3 aside = clerk->GetTransform().TransformPoint({-1.9f, 0, -1.6f});
    bot.WalkTo(aside, 0.5f);
    ASSERT_TRUE(bot.StandUntil([&] { return boosts_test::Sleepers(*belt) > 0; }, 30));
    bot.WalkTo(pad->GetTransform().GetPosition(), 0.3f);
    ASSERT_TRUE(bot.StandUntil([] { return Overseer::OverSeerGoOnPatrolNum > 0; }, 5))
        << "the first launch is free";
    bot.WalkTo(aside, 0.5f);
    ASSERT_TRUE(bot.StandUntil([] { return Overseer::WorkersWoken > 0; }, 40))
        << "the overseer wakes the sleepers";

    // The boxes of cash by the settlement: the first is free, the next pays for a watched advert.
    for (std::size_t taken = BoxOfCash::Payouts.size(); BoxOfCash::Payouts.size() < 2 && bot.Seconds() < 600;)
    {
        if (TakeCashBox(bot, taken))
        {
            taken = BoxOfCash::Payouts.size();
            bot.WalkTo(aside, 0.5f);
            continue;
        }
        CarryOnce(bot, *storage, *clerk);
        bot.WalkTo(aside, 0.5f);
        bot.StandUntil([] { return CashBox() != nullptr; }, 8);
    }
    ASSERT_GE(BoxOfCash::Payouts.size(), 2u);
    bot.Stand(2);
    lines.push_back("# " + std::to_string(static_cast<int>(bot.Seconds() * 60)) + " frames played");
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
}
