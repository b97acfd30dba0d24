// The props' headless run, played by the line tests' bot through the player's own taps on world level 3: the
// "more" list's props button opens the props screen, its draw takes 50 diamonds and reveals two cards tap by
// tap, then the first card drawn is opened from its tab and worn. The bot writes its play as an input script
// that the game replays from a data folder seeded with the same returning player (tests/smoke/
// returning-player.py with its diamonds); .ci/run checks the run's report and the next launch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../../world/boosts/BoostsRig.h"
#include "../../world/lines/LineBot.h"
#include "engine/ui/UIFactory.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRProps.h"
#include "game/economy/UserProxy.h"
#include "game/meta/props/PropsButton.h"
#include "game/meta/props/forms/PropsCard.h"
#include "game/meta/props/forms/UIGacha.h"
#include "game/meta/props/forms/UIProps.h"
#include "game/world/kernel/WorldMainForm.h"

using namespace Quindle;
using namespace line_test;

namespace
{

const engine::ui::RectTransform& Rect(engine::Component& c)
{
    return engine::ui::RectOf(c.GetGameObject());
}

} // namespace

// Not a check: writes the run as an input script of the game, for a headless run with the same frame time
// from a data folder seeded by tests/smoke/returning-player.py (QUINDLE_PROPS_INPUT names the file):
//   quindle --headless --dt 0.016666666666666666 --seed 1 --frames N --data-dir D --input FILE
TEST(Game_PropsRun, WritesTheRunAsAnInputScriptWhenAsked)
{
    const char* path = std::getenv("QUINDLE_PROPS_INPUT");
    if (!path) GTEST_SKIP() << "QUINDLE_PROPS_INPUT is not set";
    const BotScreen botScreen;
    test::StartupSettings seeded;
    seeded.strings.push_back({"UserProxy", R"({"Level":3,"MaxLevel":3,"Diamond":300})"});
    seeded.strings.push_back({"ActivateVersion", "5.2.0"});
    seeded.ints.push_back({"GMData_IsHadGuidedToOverseer", 1});
    // The VIP offer of the day is not due (it would open over the main screen).
    seeded.strings.push_back({"VipEntrenceMainFormShowTimeInterval", "4102444800"});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, seeded);
    std::vector<std::string> lines = {"# The props on world level 3, played by the line tests' bot "
                                      "(tests/game/meta/props/PropsRunTest.cpp):",
                                      "# the props screen from the \"more\" list, a draw of two cards "
                                      "revealed tap by tap, the first card worn."};
    Bot bot(rig);
    bot.record = &lines;
    ASSERT_TRUE(bot.StandUntil(
        []
        {
            return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing &&
                   TheWorld()->mainform;
        },
        40));
    // The main screen's columns slide in first.
    bot.Stand(2);
    WorldMainForm& form = *TheWorld()->mainform;
    MainFormSlot* props = form.Slot(PropsButton::SlotName);
    ASSERT_NE(props, nullptr);
    engine::Transform* more = TheWorld()->mainform->FormRoot().Find("Left/Column/MoreGroup/More");
    ASSERT_NE(more, nullptr);
    bot.Tap(engine::ui::RectOf(more->GetGameObject()));
    ASSERT_TRUE(bot.StandUntil([&] { return props->IsShown(); }, 3)) << "the \"more\" list opens";
    bot.Stand(0.5);
    bot.Tap(engine::ui::RectOf(props->Button()->GetGameObject()));
    ASSERT_TRUE(bot.StandUntil([] { return Open<UIProps>(UIFormType::UIProps) != nullptr; }, 5));
    bot.Stand(1);
    bot.Tap(Rect(*Open<UIProps>(UIFormType::UIProps)->gachaButton1.Get()));
    ASSERT_TRUE(bot.StandUntil(
        []
        {
            UIGacha* g = Open<UIGacha>(UIFormType::Gacha);
            return g && g->State() == UIGacha::GachaState::StartClick;
        },
        5));
    const std::vector<int> cards = Open<UIGacha>(UIFormType::Gacha)->RoundAllList();
    ASSERT_EQ(cards.size(), 2u);
    // Each tap reveals a card; the tap after the last lays them out, and one more closes the form.
    for (int tap = 0; tap < 8 && Open<UIGacha>(UIFormType::Gacha); ++tap)
    {
        bot.Stand(0.5);
        bot.StandUntil(
            []
            {
                UIGacha* g = Open<UIGacha>(UIFormType::Gacha);
                return !g || g->State() == UIGacha::GachaState::StartClick ||
                       g->State() == UIGacha::GachaState::Finsh;
            },
            4);
        bot.TapAt({270, 480});
    }
    ASSERT_TRUE(bot.StandUntil([] { return Open<UIGacha>(UIFormType::Gacha) == nullptr; }, 5));
    bot.Stand(1);
    UIProps* screen = Open<UIProps>(UIFormType::UIProps);
    ASSERT_NE(screen, nullptr);
    const DRProps* row = PropsProxy::GetPropsConfig(cards.front());
    ASSERT_NE(row, nullptr);
    const bool vehicle = row->Slot() == static_cast<int>(PropsSlot::transpoter);
    if (vehicle)
    {
        bot.Tap(Rect(*screen->tabTransport.Get()->GetTransform().GetParent()));
        bot.Stand(1);
    }
    PropsCard* card = nullptr;
    for (const auto& ref : screen->availableCards)
        if (PropsCard* c = ref.Get(); c && c->GetGameObject().ActiveSelf() && c->PropsId() == cards.front())
            card = c;
    ASSERT_NE(card, nullptr);
    bot.Tap(Rect(*card));
    ASSERT_TRUE(bot.StandUntil([] { return Open<UIPropsDetail>(UIFormType::UIPropsDetail) != nullptr; }, 5));
    bot.Stand(1);
    bot.Tap(Rect(*Open<UIPropsDetail>(UIFormType::UIPropsDetail)->wearButton.Get()));
    ASSERT_TRUE(bot.StandUntil([] { return Open<UIPropsDetail>(UIFormType::UIPropsDetail) == nullptr; }, 5));
    bot.Stand(1.5);
    EXPECT_TRUE(PropsProxy::Get()->GetProps(cards.front())->Equipped);
    bot.Tap(Rect(*Open<UIProps>(UIFormType::UIProps)->closeButton.Get()));
    ASSERT_TRUE(bot.StandUntil([] { return Open<UIProps>(UIFormType::UIProps) == nullptr; }, 5));
    bot.Stand(2);
    lines.push_back("# " + std::to_string(static_cast<int>(bot.Seconds() * 60)) + " frames played");
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
}
