// The level's banner (in, held, out, in its own colours; the same line not restarted; a new one from
// transparent) and its dark mask flash; and the frame and second delays of forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/match3/hud/LevelMessageHandler.h"
#include "game/ui/FormDelayExtensions.h"

using Pombrel::Game::Common::LevelMessageHandler;
using Quindle::FormDelayExtensions;
using Quindle::FrameDelayedAction;

namespace
{
class Game_LevelMessages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        canvas = engine::ui::CreateRootCanvas("LevelHud", 10);
        banner = &LevelMessageHandler::Create(*canvas);
    }
    float TextAlpha() const { return banner->messageText->color.a; }
    // Frames of a sixtieth of a second until the banner shows nothing.
    int FramesUntilGone(int limit = 2000)
    {
        int n = 0;
        while (!LevelMessageHandler::CurrentText().empty() && n < limit)
        {
            engine.Step(1.0 / 60);
            ++n;
        }
        return n;
    }
    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    LevelMessageHandler* banner = nullptr;
};

TEST_F(Game_LevelMessages, TheBannerFadesInHoldsAndFadesOutInItsOwnColours)
{
    EXPECT_EQ(LevelMessageHandler::Instance(), banner);
    EXPECT_EQ(TextAlpha(), 0.0f) << "nothing shows before the first line";
    // Whatever colour is asked for, the line reads in the banner's orange on its white-lit ribbon.
    banner->ShowMessage("Shuffle!", 1.0f, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(LevelMessageHandler::CurrentText(), "Shuffle!");
    engine.RunFrames(21, 1.0 / 60);
    EXPECT_FLOAT_EQ(TextAlpha(), 1.0f) << "in within a third of a second";
    const engine::Color c = banner->messageText->color;
    EXPECT_NEAR(c.r, 0.81f, 1e-4f);
    EXPECT_NEAR(c.g, 0.35f, 1e-4f);
    EXPECT_NEAR(c.b, 0.02f, 1e-4f);
    EXPECT_FLOAT_EQ(banner->backgroundImage->color.a, 1.0f);
    EXPECT_EQ(banner->backgroundImage->color.r, 1.0f);
    // In a third of a second, held for the second asked, out in a third: then nothing is left on screen.
    EXPECT_NEAR((21 + FramesUntilGone()) / 60.0, 1.0 + 2.0 / 3.0, 0.05);
    EXPECT_EQ(TextAlpha(), 0.0f);
    EXPECT_EQ(banner->backgroundImage->color.a, 0.0f);

    // The default hold is two seconds.
    banner->ShowMessage("Level complete!");
    EXPECT_NEAR(FramesUntilGone() / 60.0, 2.0 + 2.0 / 3.0, 0.05);
}

TEST_F(Game_LevelMessages, TheSameLineIsNotRestartedAndAnotherStartsFromTransparent)
{
    banner->ShowMessage("A", 2.0f);
    engine.RunFrames(60, 1.0 / 60);
    ASSERT_FLOAT_EQ(TextAlpha(), 1.0f);
    // The same line again, during the hold, does not put the clock back.
    banner->ShowMessage("A", 2.0f);
    const int rest = FramesUntilGone();
    EXPECT_NEAR((60 + rest) / 60.0, 2.0 + 2.0 / 3.0, 0.05);

    banner->ShowMessage("A", 2.0f);
    engine.RunFrames(60, 1.0 / 60);
    banner->ShowMessage("B", 2.0f);
    EXPECT_EQ(banner->messageText->text, "B");
    EXPECT_LT(TextAlpha(), 0.1f) << "the new line fades in from transparent";
    EXPECT_NEAR(FramesUntilGone() / 60.0, 2.0 + 2.0 / 3.0, 0.05) << "and has its own full hold";

    banner->ShowMessage("C", 5.0f);
    banner->Reset();
    EXPECT_TRUE(LevelMessageHandler::CurrentText().empty());
    EXPECT_EQ(TextAlpha(), 0.0f);
    engine.RunFrames(30, 1.0 / 60);
    EXPECT_EQ(TextAlpha(), 0.0f) << "a reset stops the fade for good";
}

TEST_F(Game_LevelMessages, TheMaskFlashesDarkThenFadesAndHides)
{
    ASSERT_FALSE(banner->MaskShown());
    banner->ShowMask();
    engine.RunFrames(3, 1.0 / 60);
    EXPECT_TRUE(banner->MaskShown());
    EXPECT_NEAR(banner->mask->color.a, 218.0f / 255.0f, 1e-3f);
    engine.RunFrames(75, 1.0 / 60); // 1.3 s in: still held
    EXPECT_NEAR(banner->mask->color.a, 218.0f / 255.0f, 1e-3f);
    engine.RunFrames(18, 1.0 / 60); // 1.6 s: on its way out
    EXPECT_GT(banner->mask->color.a, 0.05f);
    EXPECT_LT(banner->mask->color.a, 0.8f);
    engine.RunFrames(18, 1.0 / 60); // 1.9 s: gone
    EXPECT_FALSE(banner->MaskShown());

    // A banner without a mask has nothing to flash.
    banner->mask.Reset();
    banner->ShowMask();
    banner->DoFadeColor();
    banner->HideMask();
    EXPECT_FALSE(banner->MaskShown());
}

TEST_F(Game_LevelMessages, FormDelaysCountFramesAndStopWithTheirForm)
{
    auto& form = engine::GameObject::Create("Form")->AddComponent<engine::ui::Image>();
    std::vector<std::string> ran;
    FormDelayExtensions::WaitFramesThen(form, 0, [&] { ran.push_back("now"); });
    EXPECT_EQ(ran, std::vector<std::string>{"now"}) << "no frames to wait: at once";

    FormDelayExtensions::WaitFramesThen(form, 2, [&] { ran.push_back("two"); });
    engine.Step(1.0 / 60);
    EXPECT_EQ(ran.size(), 1u);
    engine.Step(1.0 / 60);
    EXPECT_EQ(ran.back(), "two") << "on the second frame after the call";

    // Entries in turn, each counting its frames from the one before.
    ran.clear();
    FormDelayExtensions::RunFrameDelayedActions(form, {{1, [&] { ran.push_back("a"); }},
                                                       {0, [&] { ran.push_back("b"); }},
                                                       {2, [&] { ran.push_back("c"); }}});
    engine.Step(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    engine.Step(1.0 / 60);
    EXPECT_EQ(ran.size(), 2u);
    engine.Step(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));

    // Seconds: handed back unstarted; started on the form it runs once the time is up.
    ran.clear();
    engine::Routine later = FormDelayExtensions::WaitSecondsThen(form, 0.5f, [&] { ran.push_back("late"); });
    engine.RunFrames(40, 1.0 / 60);
    EXPECT_TRUE(ran.empty());
    form.StartRoutine(std::move(later));
    engine.RunFrames(25, 1.0 / 60);
    EXPECT_TRUE(ran.empty());
    engine.RunFrames(10, 1.0 / 60);
    EXPECT_EQ(ran, std::vector<std::string>{"late"});

    // A form that goes takes its waiting actions with it.
    ran.clear();
    FormDelayExtensions::WaitFramesThen(form, 3, [&] { ran.push_back("never"); });
    engine::Destroy(&form.GetGameObject());
    engine.RunFrames(5, 1.0 / 60);
    EXPECT_TRUE(ran.empty());
}

} // namespace
