// The tip over one element: it opens the screen mask with a hole over its target, lets a tap in the hole
// through to the target and stops one elsewhere, refuses to close in its first half second and closes itself
// after five.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/guides/tips/GuideTip.h"
#include "game/ui/effects/MaskView.h"

using Pombrel::Game::Common::GuideTip;

namespace
{

class Game_GuideTip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        engine::GameObject* screen = engine::ui::CreateRootCanvas("Screen");
        // The form leaves a banner's strip at the foot out of its box, as the main form does.
        canvas = engine::ui::CreateUIObject("Form", &screen->GetTransform());
        engine::ui::RectTransform& f = engine::ui::RectOf(canvas);
        f.SetAnchors({0, 0}, {1, 1});
        f.SetOffsetMin({0, BannerStrip});
        f.SetOffsetMax({0, 0});
        // The world behind the form: a full-screen button that counts what reaches it.
        engine::GameObject* world = engine::ui::CreateUIObject("World", &screen->GetTransform());
        world->GetTransform().SetAsFirstSibling();
        engine::ui::RectTransform& w = engine::ui::RectOf(world);
        w.SetAnchors({0, 0}, {1, 1});
        w.SetSizeDelta({0, 0});
        world->AddComponent<engine::ui::Image>();
        world->AddComponent<engine::ui::Button>().onClick.AddListener([this] { ++worldTaps; });
        // The level button, 300 x 200 canvas units standing on the form's centre (its pivot at its foot).
        engine::GameObject* button = engine::ui::CreateUIObject("Level", &canvas->GetTransform());
        target = &engine::ui::RectOf(button);
        target->SetPivot({0.5f, 0});
        target->SetSizeDelta({300, 200});
        button->AddComponent<engine::ui::Image>();
        button->AddComponent<engine::ui::Button>().onClick.AddListener([this] { ++buttonTaps; });
        engine.Step(1.0 / 60);
    }
    void Tap(engine::Vector2 at)
    {
        engine::Input::InjectTap(at);
        engine.RunFrames(3, 1.0 / 60);
    }
    static constexpr float BannerStrip = 100; // canvas units: 50 pixels on this screen
    Quindle::MaskView* Mask() const { return canvas->GetComponentInChildren<Quindle::MaskView>(true); }

    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    engine::ui::RectTransform* target = nullptr;
    int worldTaps = 0, buttonTaps = 0;
};

} // namespace

TEST_F(Game_GuideTip, TheHoleOverItsTargetPassesTapsAndTheVeilStopsTheRest)
{
    int opened = 0, closed = 0;
    GuideTip& tip = GuideTip::Create(*canvas, *target, "");
    tip.onOpen = [&] { ++opened; };
    tip.onClose = [&] { ++closed; };
    engine.Step(1.0 / 60);
    Quindle::MaskView* mask = Mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->GetGameObject().ActiveSelf());
    EXPECT_EQ(opened, 1);
    // 300 x 200 canvas units on a 540 x 960 screen: a hole 150 x 100 pixels round the button's middle, half
    // its height above the form's, which stands half the banner's strip above the screen's.
    const Quindle::MaskViewImage::Hole& hole = mask->bgImg->GetHole();
    EXPECT_EQ(hole.px, 270);
    EXPECT_EQ(hole.py, 555);
    EXPECT_EQ(hole.w, 150);
    EXPECT_EQ(hole.h, 100);
    // Drawn where it is cut: the hole's picture lies over the button, and the veil reaches the screen's foot
    // below the form's box.
    engine::ui::VertexHelper mesh;
    mask->bgImg->PopulateMesh(mesh);
    ASSERT_GE(mesh.vertices.size(), 4u);
    engine::Vector2 centre{0, 0};
    float lowest = 1e9f;
    for (std::size_t i = mesh.vertices.size() - 4; i < mesh.vertices.size(); ++i)
        centre += mesh.vertices[i].position * 0.25f;
    for (const auto& v : mesh.vertices)
        lowest = std::min(lowest, v.position.y);
    EXPECT_NEAR(centre.x, 0, 3);
    EXPECT_NEAR(centre.y, 100, 3);
    EXPECT_NEAR(lowest, mask->bgImg->GetRectTransform()->GetRect().y - BannerStrip, 1);

    Tap({270, 555});
    EXPECT_EQ(buttonTaps, 1) << "the hole lets the tap reach the button";
    Tap({270, 900});
    EXPECT_EQ(worldTaps, 0) << "the veil stops a tap outside the hole";
    Tap({270, 20});
    EXPECT_EQ(worldTaps, 0) << "and one on the strip under the form";

    tip.CloseGuide();
    engine.Step(1.0 / 60);
    EXPECT_EQ(closed, 0) << "closing is refused in the first half second";
    engine.RunFrames(60, 1.0 / 60);
    tip.CloseGuide();
    engine.RunFrames(30, 1.0 / 60);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(mask->GetGameObject().ActiveSelf()) << "the veil fades out and hides";
    Tap({270, 900});
    EXPECT_EQ(worldTaps, 1);
}

TEST_F(Game_GuideTip, ItClosesItselfAfterFiveSecondsAndTheNextTipReusesTheMask)
{
    int closed = 0;
    GuideTip::Create(*canvas, *target, "play").onClose = [&] { ++closed; };
    engine.Step(1.0 / 60);
    Quindle::MaskView* mask = Mask();
    ASSERT_NE(mask, nullptr);
    // The play form: two thirds of the width, moved left by a sixth, one and a half times the height.
    EXPECT_EQ(mask->bgImg->GetHole().px, 245);
    EXPECT_EQ(mask->bgImg->GetHole().w, 100);
    EXPECT_EQ(mask->bgImg->GetHole().h, 150);
    engine.RunFrames(290, 1.0 / 60);
    EXPECT_EQ(closed, 0);
    engine.RunFrames(40, 1.0 / 60);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(mask->GetGameObject().ActiveSelf());

    // Opened by the code that makes it, the tip has its veil in that same frame, before a tap can slip by.
    GuideTip::Create(*canvas, *target, "goal").Open();
    EXPECT_TRUE(mask->GetGameObject().ActiveSelf());
    engine.Step(1.0 / 60);
    EXPECT_EQ(canvas->GetComponentsInChildren<Quindle::MaskView>(true).size(), 1u);
    EXPECT_EQ(mask->bgImg->GetHole().w, 160) << "the goal type's margins";
    EXPECT_EQ(mask->bgImg->GetHole().h, 180);

    // In a landscape window the hole still fits the button as the canvas draws it, not the screen's width.
    engine::Screen::SetSize(960, 540);
    engine.Step(1.0 / 60);
    GuideTip::Create(*canvas, *target, "").Open();
    const auto corners = target->GetWorldCorners();
    EXPECT_NEAR(mask->bgImg->GetHole().w, corners[2].x - corners[0].x, 1);
    EXPECT_NEAR(mask->bgImg->GetHole().h, corners[2].y - corners[0].y, 1);
    EXPECT_LT(mask->bgImg->GetHole().w, 200);
}
