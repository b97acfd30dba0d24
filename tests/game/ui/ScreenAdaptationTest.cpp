// Screen shapes: the scaler's match, the safe-area margin and the rectangles that clear it, the top bar
// scale.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/CanvasScalerAdjust.h"
#include "game/ui/ScreenMarginHelper.h"
#include "game/ui/ScreenUtil.h"
#include "game/ui/UIAdapter.h"

using namespace Quindle;
using engine::GameObject;

namespace
{
// Screen size and safe area are global to the process. Tests set them through Screen, and TearDown
// puts back 1080 x 1920 so that later tests do not inherit an odd shape.
class Game_ScreenAdaptation : public ::testing::Test
{
protected:
    void Screen(int w, int h, engine::Vector4 safe = {})
    {
        engine::Screen::SetSize(w, h);
        // The third component is the width of the safe area. The default vector has 0 there, which
        // stands for no margins, and the whole screen is used.
        engine::Screen::SetSafeArea(
            safe.z > 0 ? safe : engine::Vector4{0, 0, static_cast<float>(w), static_cast<float>(h)});
    }
    void TearDown() override { Screen(1080, 1920); }
    engine::Engine engine;
};
} // namespace

TEST_F(Game_ScreenAdaptation, TheAdapterMatchesTheWidthOnTallPhonesAndLeansToTheHeightOnTablets)
{
    struct Case
    {
        int w, h;
        float match;
    };
    for (const Case& c :
         {Case{1080, 2340, 0.0f}, Case{1080, 1920, 0.0f}, Case{1536, 2048, 0.3444f}, Case{1920, 1080, 1.0f}})
    {
        // The screen is set before the canvas is built, and one step lets the adapter and the
        // scaler work with it.
        Screen(c.w, c.h);
        GameObject* canvas = engine::ui::CreateRootCanvas("Canvas");
        auto& adapter = canvas->AddComponent<UIAdapter>();
        engine.Step(1.0 / 60);
        EXPECT_NEAR(adapter.Match(), c.match, 1e-3) << c.w << "x" << c.h;
        // The reference height over the canvas's own height.
        const float scale = canvas->GetComponent<engine::ui::Canvas>()->ScaleFactor();
        // Dividing the pixel height by the scale factor gives the height in canvas units. With a
        // factor of 1 at 1080 x 2340 the result is 1920 / 2340, about 0.82.
        EXPECT_NEAR(adapter.ScaleWithHeight(), 1920.0f / (c.h / scale), 1e-3);
        engine::DestroyImmediate(canvas);
    }
}

TEST_F(Game_ScreenAdaptation, TheTopMarginIsThePartOfTheCanvasAboveTheSafeArea)
{
    Screen(1080, 2400, {0, 0, 1080, 2300});
    // The safe area ends 100 pixels below the top of 2400, and 100 / 2400 of a canvas 1920 high is
    // 80 units.
    EXPECT_FLOAT_EQ(ScreenMarginHelper::GetScreenMarginTop(1920), 80);
    Screen(1080, 2400);
    EXPECT_FLOAT_EQ(ScreenMarginHelper::GetScreenMarginTop(1920), 0);
}

TEST_F(Game_ScreenAdaptation, TheScalerAdjustChoosesByTheSafeAreaAndMakesRoomForTheMargin)
{
    // Builds a canvas whose root is stretched over it with no size difference. The root's top
    // offset therefore starts at 0, and what is read later is the margin alone.
    auto make = [](bool margin)
    {
        GameObject* canvas = engine::ui::CreateRootCanvas("Canvas");
        canvas->GetComponent<engine::ui::CanvasScaler>()->referenceResolution = {1080, 1920};
        GameObject* root = engine::ui::CreateUIObject("Root", &canvas->GetTransform());
        engine::ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        engine::ui::RectOf(root).SetSizeDelta({0, 0});
        auto& adjust = canvas->AddComponent<CanvasScalerAdjust>();
        adjust.root = &engine::ui::RectOf(root);
        adjust.enableScreenMarginTop = margin;
        return canvas;
    };
    Screen(1080, 1920);
    GameObject* a = make(true);
    engine.Step(1.0 / 60);
    auto* scaler = a->GetComponent<engine::ui::CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1); // 0.5625 is wider than 1080 / 2160
    EXPECT_EQ(scaler->referenceResolution, engine::Vector2(1080, 2160));
    EXPECT_FLOAT_EQ(engine::ui::RectOf(a->GetTransform().Find("Root")->GetGameObject()).GetOffsetMax().y, 0);
    engine::DestroyImmediate(a);

    Screen(1080, 2340, {0, 0, 1080, 2244});
    GameObject* b = make(false);
    // The safe area is 1080 / 2244, about 0.48 and narrower than one to two, so the scaler matches
    // the width and keeps the reference height of 1920.
    engine.Step(1.0 / 60);
    scaler = b->GetComponent<engine::ui::CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0);
    EXPECT_EQ(scaler->referenceResolution, engine::Vector2(1080, 1920));
    // 2340 - 2244 leaves 96 pixels above the safe area, which are about 78.8 units at the
    // reference height. The root is lowered by that amount here with enableScreenMarginTop off.
    const float margin = 96.0f / 2340.0f * 1920.0f;
    EXPECT_NEAR(engine::ui::RectOf(b->GetTransform().Find("Root")->GetGameObject()).GetOffsetMax().y, -margin,
                1e-3);
}

TEST_F(Game_ScreenAdaptation, TopRectanglesMoveBelowTheMarginOrGrowIntoIt)
{
    Screen(1080, 2400, {0, 0, 1080, 2300});
    GameObject* canvas = engine::ui::CreateRootCanvas("Canvas");
    GameObject* bar = engine::ui::CreateUIObject("Bar", &canvas->GetTransform());
    engine::ui::RectOf(bar).SetAnchors({0, 0}, {1, 1});
    engine::ui::RectOf(bar).SetSizeDelta({0, 0});
    // A stretched rectangle has its top edge pulled down by the margin of 80, and its lower edge
    // stays.
    bar->AddComponent<AdjustTopMargin>();
    GameObject* back = engine::ui::CreateUIObject("Back", &canvas->GetTransform());
    auto& rt = engine::ui::RectOf(back);
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 200});
    // This one reaches into the margin: it moves up by 80 and grows from 200 to 280. Its lower
    // edge stays 200 below the canvas top, because 80 - 280 is -200.
    back->AddComponent<AdjustTopMargin>().includeMarginTop = true;
    engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(engine::ui::RectOf(bar).GetOffsetMax().y, -80);
    EXPECT_FLOAT_EQ(rt.GetAnchoredPosition().y, 80);
    EXPECT_FLOAT_EQ(rt.GetSizeDelta().y, 280);
}

TEST_F(Game_ScreenAdaptation, TheTopBarGrowsOnScreensWiderThanOneToTwo)
{
    // The factor is the screen's width over height divided by one half, and not less than 1: 1536
    // / 2048 is 0.75 and gives 1.5, 1080 / 1920 gives 1.125, and 1080 / 2400 would give 0.9 but
    // stays at 1.
    for (const auto& [w, h, factor] :
         {std::tuple{1080, 2400, 1.0f}, std::tuple{1536, 2048, 1.5f}, std::tuple{1080, 1920, 1.125f}})
    {
        Screen(w, h);
        GameObject* bar = engine::ui::CreateUIObject("TopBar");
        bar->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
        // The component is added while the bar is inactive, so activation is what starts it. The
        // scale is read straight afterwards, with no frame between.
        bar->SetActive(false);
        bar->AddComponent<TopbarScale>();
        bar->SetActive(true);
        EXPECT_NEAR(bar->GetTransform().GetLocalScale().x, 0.8f * factor, 1e-4) << w << "x" << h;
        EXPECT_NEAR(bar->GetTransform().GetLocalScale().z, 0.8f * factor, 1e-4);
        engine::DestroyImmediate(bar);
    }
}

TEST_F(Game_ScreenAdaptation, WidthsAndCorners)
{
    GameObject* go = engine::ui::CreateUIObject("Strip");
    auto& rt = engine::ui::RectOf(go);
    rt.SetSizeDelta({300, 120});
    auto& element = go->AddComponent<engine::ui::LayoutElement>();
    // The new width goes to the rect and to the layout element as well, so that a layout asking
    // for the preferred width agrees with the rect. The height of 120 is left alone.
    go->AddComponent<ScreenWidthUI>().UpdateWidth(640);
    EXPECT_EQ(rt.GetSize(), engine::Vector2(640, 120));
    EXPECT_FLOAT_EQ(element.preferredWidth, 640);
    // Corner 0 is the lower left one; corner 1 lies above it and corner 2 on the right side, so
    // the differences give width and height.
    const auto corners = ScreenUtil::GetCorners(rt, false);
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 640);
    EXPECT_FLOAT_EQ(corners[1].y - corners[0].y, 120);
}
