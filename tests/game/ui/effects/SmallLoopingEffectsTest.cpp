// The small looping effects and the three template effects: turns and held scales, the twinkle's timing, the
// frame pictures, the ticket burst, particles that follow the screen, the picture by index, the curve loop's
// start, the wipe's two moments, the particles' stop report, the texture slide and the one-shot animation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/ScrollingSurfaceRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/effects/LoopingEffects.h"
#include "game/ui/effects/SmallEffects.h"

using namespace Quindle;

namespace
{
// Frame counts below read as time at this rate: 60 frames make one second, 30 make half a second,
// 15 a quarter.
constexpr double Frame = 1.0 / 60;

// The engine is a member, and gtest builds a new fixture object for each test, so objects made in
// one test do not carry over into the next. Members are constructed before SetUp runs, so the
// screen is sized while an engine already exists.
class Game_SmallLoopingEffects : public ::testing::Test
{
protected:
    void SetUp() override { engine::Screen::SetSize(540, 960); }
    engine::Engine engine;
};

// GetSpriteIndex is the hook through which the base class learns which entry of its list to show.
// Overriding it with a plain field lets a test choose the index from outside.
class SecondPicture : public ABImage
{
public:
    int index = 1;
    int GetSpriteIndex() override { return index; }
};

// A call makes a new sprite, and comparing two SpritePtr values compares addresses. Two pictures
// therefore count as equal only when they are the same object, whatever their names say.
engine::SpritePtr Picture(int n)
{
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "frame" + std::to_string(n);
    return sprite;
}
} // namespace

TEST_F(Game_SmallLoopingEffects, TurnsAndHeldScalesFollowTheirAxisAndParent)
{
    engine::GameObject* spinner = engine::GameObject::Create("Rotor");
    auto& rotation = spinner->AddComponent<AutoRotation>();
    EXPECT_EQ(rotation.Axis(), (engine::Vector3{0, 0, 1})) << "forward by default";
    engine.RunFrames(60, Frame);
    EXPECT_NEAR(spinner->GetTransform().GetLocalEulerAngles().z, 90, 0.5f) << "a quarter turn a second";

    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::GameObject::Create("Badge", &parent->GetTransform());
    auto& keep = child->AddComponent<KeepScale>();
    // The held scale is one over the parent's scale, so the child keeps its size as the parent
    // grows: a parent at 2 asks for 0.5, since 2 x 0.5 = 1. The second row is only 0.05 away from
    // its target of 1. In the third a parent scale of 0 on x would mean a division by zero.
    const struct
    {
        engine::Vector3 parentScale, childScale, expected;
    } cases[] = {
        {{2, 2, 2}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}},
        {{1, 1, 1}, {1.05f, 1, 1}, {1.05f, 1, 1}}, // within 0.1 of the held scale: left alone
        {{0, 1, 1}, {3, 3, 3}, {3, 3, 3}},         // a flat parent: skipped
    };
    // The rows share one parent and one child, so both scales are written again in each row.
    // Without that a row would start from what the last one left behind.
    for (const auto& c : cases)
    {
        parent->GetTransform().SetLocalScale(c.parentScale);
        child->GetTransform().SetLocalScale(c.childScale);
        engine.Step(Frame);
        const engine::Vector3 s = child->GetTransform().GetLocalScale();
        EXPECT_NEAR(s.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(s.y, c.expected.y, 1e-4f);
    }
    (void)keep;
}

TEST_F(Game_SmallLoopingEffects, AStarWaitsThenTwinklesWithoutAPause)
{
    engine::GameObject* go = engine::ui::CreateUIObject("Star");
    // Kept inactive until starImage is set, because the star writes its first alpha and scale as
    // it is enabled. The two checks after SetActive(true) run without a frame in between.
    go->SetActive(false);
    auto& image = go->AddComponent<engine::ui::Image>();
    auto& star = go->AddComponent<StarTwinkle>();
    star.starImage = &image;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(image.color.a, 0.5f);
    EXPECT_FLOAT_EQ(go->GetTransform().GetLocalScale().x, 0.5f);
    // The four runs of 60 frames follow the timeline: waiting until 1 s, up to full at 2 s, back
    // to half at 3 s and full again at 4 s. A pause between rounds would leave the last reading
    // well below 1.
    engine.RunFrames(60, Frame);
    EXPECT_NEAR(image.color.a, 0.5f, 0.02f) << "a second's wait first";
    engine.RunFrames(60, Frame);
    EXPECT_NEAR(image.color.a, 1, 0.03f);
    EXPECT_NEAR(go->GetTransform().GetLocalScale().x, 1, 0.03f);
    engine.RunFrames(60, Frame);
    EXPECT_NEAR(image.color.a, 0.5f, 0.03f) << "and back";
    engine.RunFrames(60, Frame);
    EXPECT_NEAR(image.color.a, 1, 0.03f) << "again at once";
    // The star is at full brightness here, so reading exactly 0.5 right after it is shown again
    // proves that enabling resets it, with no frame needed.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(image.color.a, 0.5f) << "shown again, it starts over";
}

TEST_F(Game_SmallLoopingEffects, FramesShowEachForTheirShareOfTheTime)
{
    engine::GameObject* go = engine::ui::CreateUIObject("Flag");
    go->SetActive(false);
    auto& image = go->AddComponent<engine::ui::Image>();
    auto& frames = go->AddComponent<UIFrameAnimaHelper>();
    // The list is filled while the object is inactive, so the helper already has its seven
    // pictures when it is enabled.
    for (int i = 0; i < 7; ++i)
        frames.sprites.push_back(Picture(i));
    go->SetActive(true);
    EXPECT_FLOAT_EQ(frames.FrameWait(), 0.5f);
    // 29 frames are 0.483 s, just short of the wait of 0.5 s, so the image is still empty. Two
    // more make 0.517 s and bring the first picture, and another 30 make 1.017 s and bring the
    // second.
    engine.RunFrames(29, Frame);
    EXPECT_EQ(image.sprite, nullptr);
    engine.RunFrames(2, Frame);
    EXPECT_EQ(image.sprite, frames.sprites[0]) << "the first frame half a second after showing";
    engine.RunFrames(30, Frame);
    EXPECT_EQ(image.sprite, frames.sprites[1]);
}

TEST_F(Game_SmallLoopingEffects, TicketsBurstOneByOneAtTheirHeight)
{
    engine::GameObject* go = engine::ui::CreateUIObject("Tickets");
    auto& particles = go->AddComponent<engine::ParticleSystem>();
    // The lifetime must outlast the 50 frames (0.83 s) run below. No ticket dies in that time, so
    // the particle count equals the number of tickets sent out.
    particles.startLifetime = 5;
    particles.sprite = Picture(0);
    auto& tickets = go->AddComponent<TicketParticle>();
    engine.Step(Frame);
    EXPECT_EQ(TicketParticle::Instance(), &tickets);
    EXPECT_FALSE(particles.IsPlaying()) << "stopped until asked";
    // The first argument is the number of tickets, which gives one burst of one particle per
    // ticket. The second becomes the local y of the object.
    tickets.Play(5, 100);
    EXPECT_FLOAT_EQ(go->GetTransform().GetLocalPosition().y, 100);
    ASSERT_EQ(particles.bursts.size(), 5u);
    // The first ticket comes after 0.12 s and the others follow 0.15 s apart, so the fifth is at
    // 0.12 + 4 x 0.15 = 0.72.
    const float times[] = {0.12f, 0.27f, 0.42f, 0.57f, 0.72f};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(particles.bursts[static_cast<std::size_t>(i)].time, times[i], 1e-4f);
        EXPECT_EQ(particles.bursts[static_cast<std::size_t>(i)].count, 1);
    }
    // At 30 frames the time is 0.5 s: the bursts at 0.12, 0.27 and 0.42 have fired and the one at
    // 0.57 has not. Another 20 frames reach 0.83 s, past the last burst at 0.72.
    engine.RunFrames(30, Frame);
    EXPECT_EQ(particles.ParticleCount(), 3);
    engine.RunFrames(20, Frame);
    EXPECT_EQ(particles.ParticleCount(), 5);
}

TEST_F(Game_SmallLoopingEffects, ParticlesUnderACanvasFollowTheScreensScale)
{
    engine::Screen::SetSize(540, 960);
    engine::GameObject* canvas = engine::ui::CreateRootCanvas("Canvas");
    engine::GameObject* effect = engine::ui::CreateUIObject("Effect", &canvas->GetTransform());
    // The effect stays inactive until its emitter exists and has its scale of 2, so it finds both
    // in place when it is shown.
    effect->SetActive(false);
    engine::GameObject* emitter = engine::ui::CreateUIObject("Sparks", &effect->GetTransform());
    emitter->AddComponent<engine::ParticleSystem>();
    emitter->GetTransform().SetLocalScale({2, 2, 2});
    auto& scale = effect->AddComponent<UIParticleScale>();
    effect->SetActive(true);
    engine.Step(Frame);
    ASSERT_EQ(scale.scaleDatas.size(), 1u);
    // Reference 1920 high, 960 pixels at a scale factor of 0.5: 1920 / (960 / 0.5) = 1.
    EXPECT_NEAR(emitter->GetTransform().GetLocalScale().x, 2, 1e-4f);
    // Halving the factor doubles the height in canvas units: 960 / 0.25 = 3840 and 1920 / 3840 =
    // 0.5, so the emitter's 2 becomes 1. No frame runs in between; Resize is called directly to
    // apply the change.
    canvas->GetComponent<engine::ui::Canvas>()->SetScaleFactor(0.25f);
    scale.Resize();
    EXPECT_NEAR(emitter->GetTransform().GetLocalScale().x, 1, 1e-4f);

    // This pair is made of plain objects with no canvas above them, so there is no scale factor to
    // read and the emitter must keep its scale of 1.
    engine::GameObject* loose = engine::GameObject::Create("NoCanvas");
    engine::GameObject* sparks = engine::GameObject::Create("Sparks", &loose->GetTransform());
    sparks->AddComponent<engine::ParticleSystem>();
    loose->AddComponent<UIParticleScale>().Resize();
    EXPECT_FLOAT_EQ(sparks->GetTransform().GetLocalScale().x, 1) << "without a canvas scaler nothing happens";
}

TEST_F(Game_SmallLoopingEffects, APictureByIndexIgnoresAnIndexPastItsList)
{
    // The list holds two pictures, so 1 is the last valid index and 2 the first one past the end.
    // Each round makes a new object, so an image that was never written to still has a null
    // sprite.
    for (const int index : {1, 2})
    {
        engine::GameObject* go = engine::ui::CreateUIObject("Booster");
        auto& image = go->AddComponent<engine::ui::Image>();
        auto& picture = go->AddComponent<SecondPicture>();
        // Index and list are set after the component is added to an active object. That works
        // because the picture is not taken until the engine steps.
        picture.index = index;
        picture.spriteList = {Picture(0), Picture(1)};
        engine.Step(Frame);
        EXPECT_EQ(image.sprite, index == 1 ? picture.spriteList[1] : nullptr) << index;
    }
}

TEST_F(Game_SmallLoopingEffects, ACurveLoopStartsAfterItsDelayEachTimeItIsEnabled)
{
    engine::GameObject* go = engine::ui::CreateUIObject("Badge");
    go->SetActive(false);
    auto& loop = go->AddComponent<ScaleOrAlphaCurve>();
    loop.animationDelay = 0.5f;
    loop.curveMultiple = 2;
    loop.curveOffset = -1;
    // The curve rises in a straight line from 1 to 1.5 over one second. With the multiple of 2 and
    // the offset of -1 the scale runs from 1 x 2 - 1 = 1 to 1.5 x 2 - 1 = 2.
    loop.curve = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 1, 1, 1.5f));
    go->SetActive(true);
    engine.RunFrames(20, Frame);
    go->SetActive(false); // before the delay is over: the start is cancelled
    go->SetActive(true);
    engine.RunFrames(20, Frame);
    EXPECT_FLOAT_EQ(go->GetTransform().GetLocalScale().x, 1) << "the full delay again";
    // This is where a start that was not cancelled would show. Counted from the first activation,
    // the delay and pause would end at frame 60, and at frame 81 the pass would be 21 frames in,
    // with a scale near 1.35, outside the tolerance of 0.1.
    engine.RunFrames(10 + 30 + 1, Frame); // the rest of the delay, the pause before the pass, one frame in
    EXPECT_NEAR(go->GetTransform().GetLocalScale().x, 1, 0.1f) << "value 1 x 2 - 1";
    // 58 frames into the pass the curve gives about 1 + 0.5 x 58 / 60 = 1.483, which makes a scale
    // of 1.97. Stopping just short of a second reads the end of this pass before another can
    // begin.
    engine.RunFrames(57, Frame);
    EXPECT_GT(go->GetTransform().GetLocalScale().x, 1.9f) << "the curve's end, 1.5 x 2 - 1";
}

TEST_F(Game_SmallLoopingEffects, TheWipeClosesAtHalfASecondAndOpensAtOneAndAQuarter)
{
    engine::GameObject* go = engine::ui::CreateUIObject("Wipe");
    // The wipe needs its image before it wakes, so the object is activated only after fadeImg is
    // set. Waking then hides the object again, and from there on StartFade is what shows it.
    go->SetActive(false);
    auto& image = go->AddComponent<engine::ui::Image>();
    auto& wipe = go->AddComponent<FadeUI>();
    wipe.fadeImg = &image;
    go->SetActive(true);
    EXPECT_FALSE(go->ActiveSelf()) << "hidden once made";
    // A value of -1 means that the action has not run. The actions read t by reference, and the
    // loop advances t before it steps the engine, so a recorded moment includes the frame that
    // triggered it.
    double closedAt = -1, openAt = -1, t = 0;
    wipe.StartFade([&] { closedAt = t; }, [&] { openAt = t; });
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_FLOAT_EQ(image.material->GetFloat(FadeUI::SliderProperty), 500);
    // 90 frames are 1.5 s, long enough for both moments and for the object to hide itself
    // afterwards.
    for (int i = 0; i < 90; ++i)
    {
        t += Frame;
        engine.Step(Frame);
    }
    EXPECT_NEAR(closedAt, 0.5, 0.03);
    EXPECT_NEAR(openAt, 1.15, 0.03);
    EXPECT_FALSE(go->ActiveSelf()) << "hidden once open";
    // The same wipe is started a second time from its hidden state, now with nothing to call at
    // either moment. It must still run through and hide itself.
    wipe.StartFade(nullptr, nullptr);
    engine.RunFrames(90, Frame);
    EXPECT_FALSE(go->ActiveSelf()) << "hidden without actions too";
}

TEST_F(Game_SmallLoopingEffects, AParticleEffectReportsEachStop)
{
    engine::GameObject* go = engine::GameObject::Create("Puff");
    auto& particles = go->AddComponent<engine::ParticleSystem>();
    // Emission lasts 0.1 s and the three particles of the burst at time 0 live for 0.2 s, so the
    // system is done well within the 30 frames (0.5 s) run after a Play.
    particles.startLifetime = 0.2f;
    particles.duration = 0.1f;
    particles.bursts = {{0, 3}};
    auto& handle = go->AddComponent<ParticleAnimationHandle>();
    int stops = 0;
    // The handler counts stops of the whole system, not deaths of particles: three particles end
    // in a run, yet the count rises by one. It is set once and never again, so the second count
    // shows that it is kept.
    handle.ParticlePlayCompletion = [&] { ++stops; };
    engine.Step(Frame);
    particles.Play();
    engine.RunFrames(30, Frame);
    EXPECT_EQ(stops, 1);
    particles.Play();
    engine.RunFrames(30, Frame);
    EXPECT_EQ(stops, 2) << "the callback stays for the next stop";
}

TEST_F(Game_SmallLoopingEffects, AnEasedFadeChangesOnlyThePicturesAlpha)
{
    engine::GameObject* go = engine::ui::CreateUIObject("Dim");
    auto& image = go->AddComponent<engine::ui::Image>();
    // The three colour channels differ, so a fade that touched one or mixed them up would show in
    // the last checks.
    image.color = engine::Color(0.2f, 0.4f, 0.6f, 1);
    ImageFadeTween::DOFadeEase(image, 0, 0.5f);
    // 15 frames are half of the 0.5 s. A sine ease in has covered 1 - cos(45 degrees) = 0.29 of
    // the way by then, so alpha is about 0.71, where a linear fade would stand at 0.5.
    engine.RunFrames(15, Frame);
    EXPECT_GT(image.color.a, 0.5f) << "sine in: slow at first";
    EXPECT_LT(image.color.a, 1);
    // This makes 31 frames in total, one past the nominal end, so a rounding difference in the
    // summed frame times cannot leave the fade unfinished.
    engine.RunFrames(16, Frame);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    EXPECT_FLOAT_EQ(image.color.r, 0.2f);
    EXPECT_FLOAT_EQ(image.color.g, 0.4f);
    EXPECT_FLOAT_EQ(image.color.b, 0.6f);
}

TEST_F(Game_SmallLoopingEffects, ATextureSlidesByTheFixedStepWhateverTheFrameTime)
{
    engine::GameObject* belt = engine::GameObject::Create("Belt");
    auto& surface = belt->AddComponent<engine::ScrollingSurfaceRenderer>();
    auto& scroll = belt->AddComponent<UvScrollAnimation>();
    scroll.x1speed = 0.5f;
    scroll.y1speed = -1;
    // The expected offsets are built from the engine's own fixed step, so the test does not depend
    // on its value.
    const float step = engine::Time::FixedDeltaTime();
    engine.RunFrames(10, Frame);
    // These frames last three times as long as the first ten. A slide scaled by frame time would
    // move three times as far in them, while this one adds the same amount per frame.
    engine.RunFrames(10, 3 * Frame);
    EXPECT_NEAR(scroll.Offset().x, 20 * 0.5f * step, 1e-5f) << "twenty steps, however long the frames";
    EXPECT_NEAR(scroll.Offset().y, -20 * step, 1e-5f);
    const engine::Vector2 drawn = surface.GetMaterial().GetTextureOffset(UvScrollAnimation::OffsetProperty);
    EXPECT_NEAR(drawn.x, scroll.Offset().x, 1e-5f) << "the renderer's material slides";
    EXPECT_NEAR(drawn.y, scroll.Offset().y, 1e-5f);
    // On an object without a renderer it only counts.
    engine::GameObject* bare = engine::GameObject::Create("NoRenderer");
    // The speed is set on an object that has nothing to draw. The offset must still advance by one
    // fixed step per frame, which is 2 x step after two frames.
    bare->AddComponent<UvScrollAnimation>().x1speed = 1;
    engine.RunFrames(2, Frame);
    EXPECT_NEAR(bare->GetComponent<UvScrollAnimation>()->Offset().x, 2 * step, 1e-5f)
        << "no renderer, no fault";
}

TEST_F(Game_SmallLoopingEffects, AOneShotAnimationPlaysFromItsStartAndItsEndRunsTheActionOnce)
{
    std::string error;
    // The clip swells to 1.3 at 0.25 s and calls EndAnim by name at 0.5 s, which is how the
    // animation reports its own end to AnimatorObj. Idle is the default state, so seeing the swell
    // proves that StartAnim switched to Flash.
    const auto controller = engine::AnimatorController::FromJson(R"({
      "name": "Flash",
      "clips": [{"name": "Flash", "length": 0.5,
                 "tracks": [{"path": "", "property": "scale", "keys": [[0, 1], [0.25, 1.3], [0.5, 1]]}],
                 "events": [{"time": 0.5, "function": "EndAnim"}]},
                {"name": "Idle", "length": 1, "loop": true}],
      "layers": [{"name": "Base", "default": "Idle",
                  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Flash", "clip": "Flash"}]}]
    })",
                                                                 error);
    ASSERT_TRUE(controller) << error;
    engine::GameObject* bag = engine::GameObject::Create("Bag");
    auto& animator = bag->AddComponent<engine::Animator>();
    animator.SetController(controller);
    // The animator starts disabled, so the check after StartAnim shows that starting an animation
    // enables it.
    animator.SetEnabled(false);
    auto& flash = bag->AddComponent<AnimatorObj>();
    flash.animator = &animator;
    flash.animName = "Flash";
    int ended = 0;
    flash.StartAnim([&ended] { ++ended; });
    EXPECT_TRUE(animator.IsEnabled());
    // 15 frames reach 0.25 s, the peak of the clip. The 30 that follow reach 0.75 s, past the
    // event at 0.5 s, which runs the action and disables the animator again.
    engine.RunFrames(15, Frame);
    EXPECT_GT(bag->GetTransform().GetLocalScale().x, 1.1f) << "playing from its start";
    EXPECT_EQ(ended, 0);
    engine.RunFrames(30, Frame);
    EXPECT_EQ(ended, 1) << "the clip's end event ends it";
    EXPECT_FALSE(animator.IsEnabled());
    // Calling EndAnim by hand after the clip has ended must find no waiting action, or the count
    // would rise to 2.
    flash.EndAnim();
    EXPECT_EQ(ended, 1) << "the action runs once";

    // Without an end action, and with a state the animator lacks: nothing breaks.
    flash.StartAnim("Missing", nullptr);
    // With a single argument the state comes from animName, so this plays Flash again without an
    // action. The 40 frames after it (0.67 s) pass the end event, which has to disable the
    // animator even with nothing to call.
    flash.StartAnim(nullptr);
    engine.RunFrames(40, Frame);
    EXPECT_FALSE(animator.IsEnabled());
    // Without an animator no clip event can arrive, so EndAnim is called by hand. The count goes
    // from 1 to 2 because the action given to StartAnim was still kept.
    AnimatorObj& loose = engine::GameObject::Create("Loose")->AddComponent<AnimatorObj>();
    loose.StartAnim("Flash", [&ended] { ++ended; });
    loose.EndAnim();
    EXPECT_EQ(ended, 2) << "no animator: the end still runs what waited";
}
