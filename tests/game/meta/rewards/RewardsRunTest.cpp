// The treasure box's headless run, played by the line tests' bot through the player's own taps on world level
// 3: two minutes after the world starts the main screen's treasure box is ready; a tap shows its cash,
// Collect pays it; two minutes later the same for diamonds. The bot writes its play as an input script that
// the game replays from a data folder seeded with the same returning player
// (tests/smoke/returning-player.py); .ci/run checks the run's report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../../world/boosts/BoostsRig.h"
#include "../../world/lines/LineBot.h"
#include "engine/ui/UIFactory.h"
#include "game/meta/rewards/UICongtatulations.h"
#include "game/meta/treasurebox/TreasureBoxButton.h"
#include "game/world/kernel/WorldMainForm.h"

using namespace Quindle;
using namespace line_test;

namespace
{

UICongtatulations* Result()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<UICongtatulations*>(
                    UIComponentExtend::GetUIForm(*ui, UIFormType::UICongtatulations))
              : nullptr;
}

} // namespace

// Not a check: writes the run as an input script of the game, for a headless run with the same frame time
// from a data folder seeded by tests/smoke/returning-player.py (QUINDLE_REWARDS_INPUT names the file):
//   quindle --headless --dt 0.016666666666666666 --seed 1 --frames N --data-dir D --services S --input FILE
TEST(Game_RewardsRun, WritesTheRunAsAnInputScriptWhenAsked)
{
    const char* path = std::getenv("QUINDLE_REWARDS_INPUT");
    if (!path) GTEST_SKIP() << "QUINDLE_REWARDS_INPUT is not set";
    const BotScreen botScreen;
    test::StartupSettings seeded = boosts_test::AtLevel(3);
    seeded.ints.push_back({"GMData_IsHadGuidedToOverseer", 1});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, seeded);
    std::vector<std::string> lines = {
        "# The main screen's treasure box on world level 3, played by the line tests' bot "
        "(tests/game/meta/rewards/RewardsRunTest.cpp):",
        "# ready two minutes after the world starts, it gives cash; two minutes after that is collected, "
        "diamonds."};
    Bot bot(rig);
    bot.record = &lines;
    ASSERT_TRUE(bot.StandUntil(
        []
        {
            return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing &&
                   TheWorld()->mainform;
        },
        40));
    for (int award = 0; award < 2; ++award)
    {
        TreasureBoxButton* box = TheWorld()->mainform->SlotPart<TreasureBoxButton>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(bot.StandUntil([&] { return box->CanUseBox(); }, 130)) << "award " << award;
        bot.Stand(0.5);
        bot.Tap(engine::ui::RectOf(
            TheWorld()->mainform->Slot(TreasureBoxSlot::SlotName)->Button()->GetGameObject()));
        ASSERT_TRUE(bot.StandUntil([] { return Result() != nullptr; }, 5));
        bot.Stand(1);
        bot.Tap(engine::ui::RectOf(Result()->m_CollectBtn->GetGameObject()));
        ASSERT_TRUE(bot.StandUntil([] { return Result() == nullptr; }, 5));
        bot.Stand(2.5);
    }
    lines.push_back("# " + std::to_string(static_cast<int>(bot.Seconds() * 60)) + " frames played");
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
}
