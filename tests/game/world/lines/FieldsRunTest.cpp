// The fields' headless run on world level 3, played by the line tests' bot through the player's own input:
// the first pad opens the floor's line and its wheat field, the plants ripen and the player cuts them by
// walking through the field. The bot writes its play as an input script that the game replays from a data
// folder seeded with the same returning player (tests/smoke/returning-player.py); .ci/run checks the report's
// world.fields.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../boosts/BoostsRig.h"
#include "LineBot.h"
#include "engine/ui/UIFactory.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/lines/FarmField.h"

using namespace Quindle;
using namespace line_test;

namespace
{

constexpr int FirstPad = 1200;

using boosts_test::PriceBonus;

// The rating prompt that a level-3 unlock opens: the player answers "later".
engine::GameObject* LaterButton()
{
    framework::UIManager* ui = GameEntry::UI();
    framework::UIFormLogic* form = ui ? UIComponentExtend::GetUIForm(*ui, UIFormType::ScoreGuideUI) : nullptr;
    if (!form) return nullptr;
    std::vector<engine::Transform*> open = {&form->GetTransform()};
    while (!open.empty())
    {
        engine::Transform* t = open.back();
        open.pop_back();
        if (t->GetGameObject().GetName() == "LaterButton") return &t->GetGameObject();
        for (int i = 0; i < t->GetChildCount(); ++i)
            open.push_back(t->GetChild(i));
    }
    return nullptr;
}

FarmField* Field()
{
    const auto fields = TheWorld()->Registry().Units<FarmField>();
    return fields.empty() ? nullptr : fields.front();
}

} // namespace

// Not a check: writes the run as an input script of the game (QUINDLE_FIELDS_INPUT names the file):
//   quindle --headless --dt 0.016666666666666666 --seed 1 --frames N --data-dir D --input FILE
TEST(Game_FieldsRun, WritesTheRunAsAnInputScriptWhenAsked)
{
    const char* path = std::getenv("QUINDLE_FIELDS_INPUT");
    if (!path) GTEST_SKIP() << "QUINDLE_FIELDS_INPUT is not set";
    const BotScreen botScreen;
    // The player tests/smoke/returning-player.py seeds: level 3, the overseer's pad already shown.
    test::StartupSettings seeded = boosts_test::AtLevel(3);
    seeded.ints.push_back({"GMData_IsHadGuidedToOverseer", 1});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, seeded);
    std::vector<std::string> lines = {
        "# The wheat field of world level 3, played by the line tests' bot "
        "(tests/game/world/lines/FieldsRunTest.cpp):",
        "# the first pad opens the line and the field, the plants ripen and the player cuts them."};
    Bot bot(rig);
    bot.record = &lines;
    ASSERT_TRUE(bot.StandUntil(
        [] { return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing; },
        40));

    GameManager* gm = TheWorld();
    bot.WalkTo(gm->buildingRoot->TransformPoint(gm->GetPriceFloorPoolTransform(FirstPad)->LocalPos), 0.3f);
    ASSERT_TRUE(bot.StandUntil([] { return PriceBonus() != nullptr || Field() != nullptr; }, 30));
    if (PriceBonus())
    {
        bot.Stand(4.5);
        bot.Tap(engine::ui::RectOf(PriceBonus()->btnStartProduction->GetGameObject()));
        ASSERT_TRUE(bot.StandUntil([] { return PriceBonus() == nullptr; }, 20));
    }
    ASSERT_TRUE(bot.StandUntil([] { return Field() != nullptr; }, 20)) << "the first pad opens the field";
    if (bot.StandUntil([] { return LaterButton() != nullptr; }, 3))
    {
        bot.Stand(1);
        bot.Tap(engine::ui::RectOf(*LaterButton()));
        ASSERT_TRUE(bot.StandUntil([] { return LaterButton() == nullptr; }, 5)) << "the rating prompt closes";
    }
    FarmField* field = Field();
    ASSERT_TRUE(bot.StandUntil([field] { return field->RipeCount() > 0; }, 30)) << "the plants ripen";

    // Through the field, plant by plant, until some are cut.
    for (std::size_t i = 0; i < field->plants.size() && field->harvestCount < 3; ++i)
        if (Plant* plant = field->plants[i].Get(); plant && plant->IsRipe())
        {
            // In front of it and facing it, so that the swing reaches it.
            const engine::Vector3 at = plant->GetTransform().GetPosition();
            bot.WalkTo(at - engine::Vector3{0, 0, 1.6f}, 0.3f);
            bot.WalkTo(at - engine::Vector3{0, 0, 0.6f}, 0.2f);
            bot.StandUntil([field, plant] { return !plant->IsRipe() || field->harvestCount >= 3; }, 5);
        }
    ASSERT_GT(field->harvestCount, 0) << "walking through the ripe field cuts plants";
    bot.Stand(2);
    lines.push_back("# " + std::to_string(static_cast<int>(bot.Seconds() * 60)) + " frames played");
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
}
