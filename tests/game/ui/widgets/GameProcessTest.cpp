// The small progress bar: the fill and the percentage, at once or run over 0.2 s.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/widgets/GameProcess.h"

using namespace Quindle;

TEST(Game_GameProcess, ShowsTheFractionAtOnceOrRunsToIt)
{
    engine::Engine engine;
    engine::GameObject* bar = engine::ui::CreateUIObject("Bar");
    auto& image = engine::ui::CreateUIObject("Fill", &bar->GetTransform())->AddComponent<engine::ui::Image>();
    auto& text = engine::ui::CreateUIObject("Text", &bar->GetTransform())->AddComponent<engine::ui::Text>();
    auto& process = bar->AddComponent<GameProcess>();
    // The component works on whatever it is given here: an image whose fill it sets and a label
    // for the percentage.
    process.playerCursor = &image;
    process.progressText = &text;

    // With false the values are set inside the call, without a frame. 45.6 is rounded to 46, not
    // cut to 45.
    process.SetUpPlayerProcess(0.456f, false);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.456f);
    EXPECT_EQ(text.text, "46%");

    process.SetUpPlayerProcess(1.0f, true);
    // LastShown already gives the target while the picture still lags behind.
    EXPECT_FLOAT_EQ(process.LastShown(), 1.0f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.456f) << "the run starts on the next frame";
    // 6 x 0.02 = 0.12 s, partway through the run of 0.2 s.
    engine.RunFrames(6, 0.02);
    EXPECT_GT(image.fillAmount, 0.456f);
    EXPECT_LT(image.fillAmount, 1.0f);
    // 0.32 s in all, past the end, so the fill has to stop exactly at its target.
    engine.RunFrames(10, 0.02);
    EXPECT_FLOAT_EQ(image.fillAmount, 1.0f);
    EXPECT_EQ(text.text, "100%");

    // Without a text the bar still fills.
    process.progressText = nullptr;
    process.SetUpPlayerProcess(0.25f, false);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
}
