// Shortcut tweens on real transforms driven by the engine's frame, and on graphics and rectangles.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"

using namespace engine;

namespace
{

// Checks that the shortcut functions read and write the right properties when the engine's own
// frame moves the tweens. SetUp makes the fixture's manager current and attaches the facade to the
// engine, so Step and RunFrames advance what the shortcuts create. Transforms come from real game
// objects, while the small Object types here offer a getter and a setter for each property
// tweened. Most expected values are a linear quarter of the way after a step of 0.25 s.
struct FakeGraphic : Object
{
    Color color = Color::red();
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
};

// Has no colour, so a fade has to go through the alpha pair here, where FakeGraphic is faded
// through the alpha of its colour.
struct FakeGroup : Object
{
    float alpha = 1;
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

struct FakeRect : Object
{
    Vector2 anchored, size{100, 100};
    Vector2 GetAnchoredPosition() const { return anchored; }
    void SetAnchoredPosition(Vector2 v) { anchored = v; }
    Vector2 GetSizeDelta() const { return size; }
    void SetSizeDelta(Vector2 v) { size = v; }
};

class Engine_TweenShortcuts : public ::testing::Test
{
protected:
    // The shortcuts take no manager and find it through Tweens, so it has to be set before a test
    // makes a tween.
    void SetUp() override
    {
        Tweens::SetManager(&tweens);
        Tweens::AttachTo(engine);
    }
    // The facade outlives the fixture, and its pointer must be cleared before the manager is
    // destroyed with it.
    void TearDown() override { Tweens::SetManager(nullptr); }

    // Members are destroyed in reverse order, so the manager goes before the engine.
    Engine engine;
    TweenManager tweens;
};

} // namespace

TEST_F(Engine_TweenShortcuts, MovesScalesAndRotationsRunInTheEngineFrame)
{
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    GameObject* go = GameObject::Create("piece", &parent->GetTransform());
    Transform& t = go->GetTransform();

    // The target is in world space. The parent stands at x = 10, so the piece goes from 10 to 12
    // and is at 10.5 after a quarter, while its local y goes from 0 to 4.
    DOMove(t, {12, 4, 0}, 1).SetEase(Ease::Linear);
    // A single number applies to each axis: from 1 to 3, a quarter of the way is 1.5.
    DOScale(t, 3, 1).SetEase(Ease::Linear);
    DOLocalRotate(t, {0, 0, 90}, 1).SetEase(Ease::Linear);
    engine.Step(0.25); // made before this frame's update: advanced in it
    EXPECT_NEAR(t.GetPosition().x, 10.5f, 1e-4f);
    EXPECT_NEAR(t.GetLocalPosition().y, 1, 1e-4f);
    EXPECT_NEAR(t.GetLocalScale().z, 1.5f, 1e-5f);
    EXPECT_NEAR(t.GetLocalEulerAngles().z, 22.5f, 1e-3f);
    engine.RunFrames(4, 0.25);
    EXPECT_NEAR(Vector3::Distance(t.GetPosition(), {12, 4, 0}), 0, 1e-4f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Engine_TweenShortcuts, AxisTweensLeaveTheOtherAxesToOtherTweens)
{
    Transform& t = GameObject::Create("piece")->GetTransform();
    DOLocalMoveX(t, 4, 1).SetEase(Ease::Linear);
    // Both tweens write the same position. Each must change its own axis and keep what the other
    // wrote, or x would not be at 2 when y arrives.
    DOLocalMoveY(t, -2, 0.5f).SetEase(Ease::Linear);
    engine.RunFrames(2, 0.25);
    EXPECT_NEAR(t.GetLocalPosition().x, 2, 1e-4f);
    EXPECT_NEAR(t.GetLocalPosition().y, -2, 1e-4f);
}

TEST_F(Engine_TweenShortcuts, RealTimeTweensGoOnAtTimeScaleZero)
{
    Transform& t = GameObject::Create("hand")->GetTransform();
    // Only this tween is put on real time; the scale tween stays on game time and must stand still
    // below.
    DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    DOScaleX(t, 3, 1).SetEase(Ease::Linear);
    Time::SetTimeScale(0);
    engine.Step(0.25);
    EXPECT_NEAR(t.GetLocalPosition().x, 0.25f, 1e-4f);
    EXPECT_EQ(t.GetLocalScale().x, 1);
    // The time scale is static and would otherwise stay at 0 for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(Engine_TweenShortcuts, KilledByTheirTransformAndWithTheirObject)
{
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    DOLocalMove(a->GetTransform(), {1, 1, 1}, 1);
    DOScale(a->GetTransform(), 2, 1);
    DOLocalJump(b->GetTransform(), {3, 0, 0}, 1, 1, 1);
    // Returns the number of tweens killed: the move and the scale on a, but not the jump on b.
    EXPECT_EQ(DOKill(a->GetTransform()), 2);
    EXPECT_TRUE(Tweens::IsTweening(b->GetTransform()));
    engine.Step(0.1);
    // Destruction waits for the end of the next frame, so one more step is needed for the manager
    // to find the target gone and drop the jump.
    Destroy(b);
    engine.Step(0.1); // destroyed at the end of this frame
    engine.Step(0.1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Engine_TweenShortcuts, ShakesAndPunchesComeBackAndPathsFaceAlong)
{
    Transform& board = GameObject::Create("board")->GetTransform();
    board.SetLocalPosition({1, 2, 3});
    DOShakePosition(board, 0.3f);
    Transform& icon = GameObject::Create("icon")->GetTransform();
    DOPunchScale(icon, {0.2f, 0.2f, 0.2f}, 0.5f);
    Transform& flyer = GameObject::Create("flyer")->GetTransform();
    DOPath(flyer, {{0, 5, 0}}, 1, PathType::Linear, PathMode::TopDown2D, 10, 0.1f).SetEase(Ease::Linear);
    engine.Step(0.1);
    EXPECT_NE(board.GetLocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(board.GetLocalPosition().z, 3); // a single strength shakes in the plane
    EXPECT_NEAR(Mathf::DeltaAngle(flyer.GetEulerAngles().z, 0), 0, 0.01f); // up faces +y
    // Makes 1.3 s in total, past the end of the shake, the punch and the path.
    engine.RunFrames(12, 0.1);
    // Exact, since a shake has to give back the start position without leftover offsets.
    EXPECT_EQ(board.GetLocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(icon.GetLocalScale(), Vector3::one());
    EXPECT_NEAR(flyer.GetPosition().y, 5, 1e-4f);
}

TEST_F(Engine_TweenShortcuts, GraphicsGroupsAndRectangles)
{
    FakeGraphic image;
    FakeGroup group;
    FakeRect rect;
    // Fades from 1 to 0, so a quarter of the way is 0.75; the group goes from 1 to 0.5 and is at
    // 0.875.
    DOFade(image, 0, 1).SetEase(Ease::Linear);
    DOFade(group, 0.5f, 1).SetEase(Ease::Linear);
    DOAnchorPos(rect, {10, 20}, 1).SetEase(Ease::Linear);
    DOSizeDelta(rect, {200, 50}, 1).SetEase(Ease::Linear);
    engine.Step(0.25);
    EXPECT_NEAR(image.color.a, 0.75f, 1e-5f);
    EXPECT_EQ(image.color.r, 1); // red kept
    EXPECT_NEAR(group.alpha, 0.875f, 1e-5f);
    EXPECT_NEAR(rect.anchored.y, 5, 1e-4f);
    EXPECT_NEAR(rect.size.x, 125, 1e-3f);
    // The position and size tweens both count. Killing leaves the values where they are, so
    // anchored stays at {2.5, 5} for the tween below.
    EXPECT_EQ(DOKill(rect), 2);
    EXPECT_EQ(DOKill(image), 1);

    DOColor(image, Color::blue(), 0.5f).SetEase(Ease::Linear);
    // Moves y alone; x has to keep the 2.5 at which the killed tween left it.
    DOAnchorPosY(rect, 0, 0.5f).SetEase(Ease::Linear);
    engine.RunFrames(3, 0.25);
    EXPECT_EQ(image.color, Color::blue());
    EXPECT_EQ(rect.anchored, (Vector2{2.5f, 0}));
}
