// The sign-in's headless run, played by the line tests' bot through the player's own taps on world level 2:
// on the first day the sign-in button opens the dialog and Claim takes day 1's cash; then the store's sign-in
// time is moved a day back (tests/smoke/returning-player.py --sign-in-day-back), and on the next launch the
// dialog opens by itself and the advert's button takes day 2's doubled diamonds. The bot writes each launch's
// play as an input script that the game replays from a data folder seeded with the same returning player;
// .ci/run checks the runs' reports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../world/boosts/BoostsRig.h"
#include "../../world/lines/LineBot.h"
#include "engine/formats/ScratchDir.h"
#include "engine/ui/UIFactory.h"
#include "game/meta/signin/SignInSlot.h"
#include "game/meta/signin/SignInV2Dialog.h"
#include "game/meta/signin/SignInViews.h"
#include "game/world/kernel/WorldMainForm.h"

using namespace Quindle;
using namespace line_test;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

SignInV2Dialog* Dialog()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<SignInV2Dialog*>(UIComponentExtend::GetUIForm(*ui, UIFormType::SignInV2Dialog))
              : nullptr;
}

void Write(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
}

// One launch of the seeded player, played by the bot; `play` gets the bot and returns false on a failure.
template <typename Play>
void Launch(const std::filesystem::path& folder, const std::string& path, const char* about, Play play)
{
    test::StartupSettings seeded = boosts_test::AtLevel(2);
    seeded.ints.push_back({"GMData_IsHadGuidedToOverseer", 1});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, seeded, true, folder);
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    std::vector<std::string> lines = {std::string("# ") + about +
                                      " (tests/game/meta/signin/SignInRunTest.cpp)"};
    Bot bot(rig);
    bot.record = &lines;
    ASSERT_TRUE(bot.StandUntil(
        []
        {
            return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing &&
                   TheWorld()->mainform;
        },
        40));
    play(bot);
    bot.Stand(3);
    lines.push_back("# " + std::to_string(static_cast<int>(bot.Seconds() * 60)) + " frames played");
    Write(path, lines);
}

} // namespace

// Not a check: writes the two launches as input scripts of the game (QUINDLE_SIGNIN_INPUT names the first;
// the second is the same name with "-2" before its extension), for headless runs with the same frame time
// from a data folder seeded by tests/smoke/returning-player.py:
//   quindle --headless --dt 0.016666666666666666 --seed 1 --frames N --data-dir D --services S --input FILE
TEST(Game_SignInRun, WritesTheRunAsAnInputScriptWhenAsked)
{
    const char* path = std::getenv("QUINDLE_SIGNIN_INPUT");
    if (!path) GTEST_SKIP() << "QUINDLE_SIGNIN_INPUT is not set";
    std::string second = path;
    const std::size_t dot = second.rfind('.');
    second.insert(dot == std::string::npos ? second.size() : dot, "-2");
    const BotScreen botScreen;
    test::ScratchDir folder;

    Launch(folder.Path(), path, "The first day: the sign-in button, then Claim on day 1's card",
           [](Bot& bot)
           {
               MainFormSlot* slot = TheWorld()->mainform->Slot(SignInSlot::SlotName);
               ASSERT_TRUE(bot.StandUntil([slot] { return slot->IsShown(); }, 5));
               bot.Stand(1);
               bot.Tap(slot->Rect());
               ASSERT_TRUE(bot.StandUntil([] { return Dialog() != nullptr; }, 5));
               bot.Stand(1);
               bot.Tap(engine::ui::RectOf(Dialog()->SecondSmallCard->NormalClaimBtn->GetGameObject()));
               ASSERT_TRUE(bot.StandUntil([] { return Dialog() == nullptr; }, 5));
           });

    // A day later, as the smoke run's seeding moves it.
    engine::Preferences::Open(folder.Path());
    nlohmann::json model = nlohmann::json::parse(engine::Preferences::GetString(SignInV2Proxy::RegistryName));
    model["LastSignInTs"] = model["LastSignInTs"].get<std::int64_t>() - 86400;
    engine::Preferences::SetString(SignInV2Proxy::RegistryName, model.dump());
    engine::Preferences::Save();
    engine::Preferences::Close();

    Launch(folder.Path(), second,
           "The next day: the dialog opens by itself; the advert's button on day 2's card",
           [](Bot& bot)
           {
               ASSERT_TRUE(bot.StandUntil([] { return Dialog() != nullptr; }, 5));
               bot.Stand(1);
               bot.Tap(engine::ui::RectOf(Dialog()->FirstSmallCard->AdBtn->GetGameObject()));
               ASSERT_TRUE(bot.StandUntil([] { return Dialog() == nullptr; }, 10));
           });
}
