// The looped tweens: every picture under a pulsing alpha, a fresh start from the start value each time the
// component is enabled, the default endless clockwise spin, and the anchored bob that ignores z.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/effects/LoopTweens.h"

using namespace Quindle;

namespace
{
constexpr double Frame = 1.0 / 60;
float Turned(const engine::GameObject& go)
{
    return std::fmod(go.GetTransform().GetLocalEulerAngles().z + 720.0f, 360.0f);
}
} // namespace

TEST(Game_LoopTweens, AlphaPulsesEveryPictureLoadedUnderIt)
{
    engine::Engine engine;
    engine::GameObject* root = engine::ui::CreateUIObject("Glow");
    root->SetActive(false);
    auto& a = root->AddComponent<engine::ui::Image>();
    auto& b = engine::ui::CreateUIObject("Star", &root->GetTransform())->AddComponent<engine::ui::Image>();
    auto& pulse = root->AddComponent<TweenAlpha>();
    pulse.startValue = 1;
    pulse.endValue = 0.3f;
    pulse.duration = 0.8f;
    root->SetActive(true);
    auto& late = engine::ui::CreateUIObject("Late", &root->GetTransform())->AddComponent<engine::ui::Image>();
    late.color.a = 0.5f;
    EXPECT_FLOAT_EQ(a.color.a, 1);
    engine.RunFrames(48, Frame); // one leg
    EXPECT_NEAR(a.color.a, 0.3f, 0.02f);
    EXPECT_NEAR(b.color.a, 0.3f, 0.02f);
    engine.RunFrames(48, Frame); // and back, without end
    EXPECT_NEAR(a.color.a, 1.0f, 0.02f);
    engine.RunFrames(24, Frame);
    EXPECT_NEAR(b.color.a, 0.65f, 0.03f);
    EXPECT_FLOAT_EQ(late.color.a, 0.5f) << "added after loading: not animated";

    // Nothing under it: no tween, no harm.
    engine::GameObject* empty = engine::ui::CreateUIObject("Empty");
    empty->AddComponent<TweenAlpha>();
    engine.RunFrames(5, Frame);
}

TEST(Game_LoopTweens, EnablingAgainRestartsFromTheStartValue)
{
    engine::Engine engine;
    engine::GameObject* go = engine::ui::CreateUIObject("Badge");
    auto& breathe = go->AddComponent<TweenScale>();
    breathe.startValue = 1;
    breathe.endValue = 1.2f;
    breathe.duration = 1;
    breathe.SetEnabled(false);
    breathe.SetEnabled(true);
    engine.RunFrames(30, Frame);
    EXPECT_NEAR(go->GetTransform().GetLocalScale().x, 1.1f, 0.01f);
    breathe.SetEnabled(false);
    engine.RunFrames(10, Frame);
    EXPECT_NEAR(go->GetTransform().GetLocalScale().x, 1.1f, 0.01f) << "left where it was";
    breathe.SetEnabled(true);
    EXPECT_FLOAT_EQ(go->GetTransform().GetLocalScale().x, 1) << "and snapped back to the start";

    // The spin's defaults: a full clockwise turn about z every 2 s, at a constant speed.
    engine::GameObject* rays = engine::ui::CreateUIObject("Rays");
    rays->AddComponent<TweenRotation>();
    engine.RunFrames(30, Frame);
    EXPECT_NEAR(Turned(*rays), 270, 1.0f);
    engine.RunFrames(120, Frame);
    EXPECT_NEAR(Turned(*rays), 270, 1.0f) << "one turn later";

    // The anchored bob takes x and y of its triples only.
    engine::GameObject* arrow = engine::ui::CreateUIObject("Arrow");
    arrow->GetTransform().SetLocalPosition({0, 0, 7});
    auto& bob = arrow->AddComponent<TweenAnchorPos>();
    bob.SetEnabled(false);
    bob.startValue = {0, 0, 50};
    bob.endValue = {0, 40, -50};
    bob.SetEnabled(true);
    engine.RunFrames(60, Frame);
    EXPECT_NEAR(engine::ui::RectOf(arrow).GetAnchoredPosition().y, 20, 0.5f);
    EXPECT_FLOAT_EQ(arrow->GetTransform().GetLocalPosition().z, 7);
}
