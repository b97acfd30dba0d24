// The reward flights: icon counts, arrival times and completions by kind, the arrival action's order, the
// sound, the burst, the punch of the target, and the moves trails' pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/core/CoroutineHelper.h"
#include "game/ui/UIDepth.h"
#include "game/ui/widgets/TrailEffectUI.h"

using namespace Quindle;

namespace
{
// The frame length of all runs here. Times are compared within two frames, because a callback can
// only fall on a frame.
constexpr double Dt = 0.01;

class Game_TrailEffectUI : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The size is set before the canvas is made, so the layout does not depend on the
        // machine's screen.
        engine::Screen::SetSize(540, 960);
        canvas = engine::ui::CreateRootCanvas("Canvas");
        from = engine::ui::CreateUIObject("Reward", &canvas->GetTransform());
        to = engine::ui::CreateUIObject("Counter", &canvas->GetTransform());
        engine::ui::RectOf(from).SetSizeDelta({100, 100});
        engine::ui::RectOf(to).SetSizeDelta({100, 100});
        engine::ui::RectOf(to).SetAnchoredPosition({200, 400});
        fx = TrailEffectUI::Instance();
        // Start times within a gained flight are random; a fixed seed makes every run the same.
        fx->Seed(7);
        TrailEffectUI::SetSoundPlayer([this](const std::string& name) { sounds.push_back(name); });
        engine.RunFrames(1, Dt);
        // What the layer holds by itself, before any flight. Later checks compare with it to show
        // that no clone stayed behind.
        baseline = fx->Layer()->GetChildCount();
    }
    void TearDown() override
    {
        // The player captures this fixture, so it has to go before the fixture does. The two
        // instances are then destroyed while the engine member still lives.
        TrailEffectUI::SetSoundPlayer({});
        TrailEffectUI::DestoryInstance();
        CoroutineHelper::DestoryInstance();
        engine.RunFrames(1, Dt);
    }
    // Runs until `seconds` after the call, noting when things happen.
    void RunTo(double seconds)
    {
        // `seconds` is a point on the `now` clock, not a length. The half frame absorbs rounding:
        // 0.01 added up may land just under the goal, and a plain comparison would then run one
        // frame too many.
        while (now + Dt / 2 < seconds)
        {
            engine.RunFrames(1, Dt);
            // The clock moves after the frame, so a callback inside the frame notes the time at
            // which that frame began.
            now += Dt;
        }
    }
    // Bursts shown now.
    int BurstsShown() const
    {
        // Bursts are told from the layer's other particle systems by their object name, so
        // renaming that object breaks this count.
        int n = 0;
        for (const engine::ParticleSystem* p :
             fx->Layer()->GetGameObject().GetComponentsInChildren<engine::ParticleSystem>())
            if (p->GetGameObject().GetName() == "Glints") ++n;
        return n;
    }

    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* from = nullptr;
    engine::GameObject* to = nullptr;
    TrailEffectUI* fx = nullptr;
    std::vector<std::string> sounds;
    int baseline = 0;
    // Seconds run by RunTo since the clock was last set to 0; the frame in SetUp is not counted.
    double now = 0;
};
} // namespace

TEST_F(Game_TrailEffectUI, EachKindFliesItsIconsOnItsTimesAndCompletesASecondAfterTheLastArrival)
{
    enum class Op
    {
        CoinConsume,
        CoinGain,
        DiamondGain,
        ExtraCoin,
        ExtraDiamond
    };
    struct Case
    {
        const char* name;
        Op op;
        bool sound;
        int icons;
        double firstArrival, lastArrival; // windows, from the call
        bool burst;
    };
    const Case cases[] = {
        // Consume: one icon every 0.1 s, each 0.7 s on its way.
        {"coins paid", Op::CoinConsume, true, 4, 0.7, 1.0, true},
        // Gained: each starts 0 to 0.4 s after the call (the leftmost first) and flies 1.2 s.
        {"coins gained", Op::CoinGain, true, 8, 1.2, 1.6, true},
        {"diamonds gained", Op::DiamondGain, false, 8, 1.2, 1.6, true},
        {"extra coins", Op::ExtraCoin, true, 3, 1.2, 1.6, false},
        {"extra diamonds", Op::ExtraDiamond, false, 3, 1.2, 1.6, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        sounds.clear();
        // Every case restarts the clock, since its windows count from its own call.
        now = 0;
        std::vector<double> arrivals;
        std::vector<int> indexes;
        int completions = 0;
        double completedAt = -1;
        int maxBursts = 0;
        const auto reach = [&](int index)
        {
            arrivals.push_back(now);
            indexes.push_back(index);
        };
        const auto done = [&]
        {
            ++completions;
            completedAt = now;
        };
        engine::Transform* a = &from->GetTransform();
        engine::Transform* b = &to->GetTransform();
        switch (c.op)
        {
        case Op::CoinConsume:
            fx->ShowCoin(a, b, true, done, c.sound, reach);
            break;
        case Op::CoinGain:
            fx->ShowCoin(a, b, false, done, c.sound, reach);
            break;
        case Op::DiamondGain:
            fx->ShowDiamond(a, b, false, done, c.sound, reach);
            break;
        case Op::ExtraCoin:
            // The extra flights are passed true like the paying one above, yet the table holds
            // them to the times of the gained kinds.
            fx->ShowExtraCoinAni(a, b, true, done, c.sound, reach);
            break;
        case Op::ExtraDiamond:
            fx->ShowExtraDiamondAni(a, b, true, done, c.sound, reach);
            break;
        }
        // Flying counts flights, not icons: one call is 1, whether it sends 3 icons or 8.
        EXPECT_EQ(fx->Flying(), 1);
        // 3.5 s outlasts the slowest kind, whose last icon lands by 1.6 s and which completes a
        // second later. It goes frame by frame so that a short burst is not missed between two
        // looks.
        while (now < 3.5)
        {
            RunTo(now + Dt);
            maxBursts = std::max(maxBursts, BurstsShown());
        }
        // An ASSERT, because the checks below index the arrivals and read the front and back,
        // which a missing arrival would make invalid.
        ASSERT_EQ(static_cast<int>(arrivals.size()), c.icons);
        for (int i = 0; i < c.icons; ++i)
            EXPECT_EQ(indexes[static_cast<std::size_t>(i)], i) << "counted in order of arrival";
        EXPECT_GE(arrivals.front(), c.firstArrival - 2 * Dt);
        EXPECT_LE(arrivals.back(), c.lastArrival + 2 * Dt);
        if (c.op == Op::CoinConsume)
        {
            // The paying flight has no random part, so each icon has its own time: 0.7, 0.8, 0.9
            // and 1.0 s.
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(arrivals[static_cast<std::size_t>(i)], 0.7 + 0.1 * i, 2 * Dt);
        }
        EXPECT_EQ(completions, 1);
        // Measured from the last arrival seen, not from the window, because the random starts move
        // that arrival.
        EXPECT_NEAR(completedAt, arrivals.back() + TrailEffectUI::BurstSeconds, 2 * Dt);
        EXPECT_EQ(static_cast<int>(sounds.size()), c.sound ? c.icons : 0);
        for (const std::string& s : sounds)
            EXPECT_EQ(s, "ConfirmSelect");
        EXPECT_EQ(maxBursts > 0, c.burst);
        EXPECT_EQ(fx->Flying(), 0);
        RunTo(now + 0.05);
        EXPECT_EQ(fx->Layer()->GetChildCount(), baseline) << "every clone went with its flight";
    }
}

TEST_F(Game_TrailEffectUI, AFlightWithoutBothEndsCompletesAtOnce)
{
    int completions = 0;
    const auto done = [&] { ++completions; };
    engine::Transform* a = &from->GetTransform();
    // Each call lacks one end or, for the boosters, one of its three objects. The completion must
    // still come, or a caller waiting for it would wait for ever.
    fx->ShowCoin(a, nullptr, false, done, true);
    fx->ShowDiamond(nullptr, a, true, done, true);
    fx->ShowExtraDiamondAni(a, nullptr, true, done, true, {});
    fx->ShowLife(a, nullptr, 0.7f, done);
    fx->ShowBooster(a, a, nullptr, 0.7f, done);
    fx->ShowBooster4PurchaseSucceed(nullptr, a, from, 0.7f, done);
    // No frame has run since the calls, so all six completions came from inside them, without a
    // sound or a flight left over.
    EXPECT_EQ(completions, 6);
    EXPECT_EQ(fx->Flying(), 0);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Game_TrailEffectUI,
       APictureFlightPunchesItsTargetOverItsDialogAndAnOverlappingArrivalNeverLeavesItLarge)
{
    auto& picture =
        engine::ui::CreateUIObject("Booster", &canvas->GetTransform())->AddComponent<engine::ui::Image>();
    engine::ui::RectOf(picture.GetGameObject()).SetSizeDelta({120, 120});
    // An order of 7 that differs from the punch's own, so that both the raise and the return can
    // be seen.
    auto& depth = to->AddComponent<UIDepth>();
    depth.SetSortingOrderId(7);
    engine::Transform& target = to->GetTransform();
    std::vector<double> done;
    fx->ShowSingleObj(&picture.GetGameObject(), &from->GetTransform(), &target, 0.5f,
                      [&] { done.push_back(now); });
    // The second flight starts 0.05 s after the first and takes as long, so the arrivals fall at
    // 0.5 and 0.55 s.
    RunTo(0.05);
    fx->ShowSingleObj(&picture.GetGameObject(), &from->GetTransform(), &target, 0.5f,
                      [&] { done.push_back(now); });
    EXPECT_EQ(fx->Flying(), 2);
    // Between the two arrivals: only the first punch is running.
    RunTo(0.53);
    EXPECT_GT(target.GetLocalScale().x, 1.1f) << "the first arrival punches";
    EXPECT_EQ(depth.SortingOrderId(), TrailEffectUI::PunchOrder) << "over the dialog it stands in";
    RunTo(0.58);
    // The second arrival finished the first punch at once and punches afresh from scale 1.
    EXPECT_LT(target.GetLocalScale().x, 1.3f + 1e-3f);
    RunTo(1.0);
    EXPECT_FLOAT_EQ(target.GetLocalScale().x, 1.0f);
    // The second punch begins while the order is already raised. It must give back 7, not the
    // raised order it found, or the target would stay above its dialog.
    EXPECT_EQ(depth.SortingOrderId(), 7) << "its order back";
    RunTo(1.7);
    // Completions come well after the punch: the scale was back at 1.0 s, and these are timed from
    // each flight's own arrival.
    ASSERT_EQ(done.size(), 2u);
    EXPECT_NEAR(done[0], 0.5 + TrailEffectUI::PictureEndSeconds, 2 * Dt);
    EXPECT_NEAR(done[1], 0.55 + TrailEffectUI::PictureEndSeconds, 2 * Dt);
    EXPECT_FLOAT_EQ(target.GetLocalScale().x, 1.0f);
    EXPECT_EQ(fx->Flying(), 0);
    EXPECT_EQ(fx->Layer()->GetChildCount(), baseline);

    // The per-item flights clone the effect's own pictures; the bought booster punches gently.
    int items = 0;
    fx->ShowLife(&from->GetTransform(), &target, 0.4f, [&] { ++items; });
    // The same transform serves as both ends here; a flight to where it started must complete too.
    fx->ShowMoneyBox(&target, 0.4f, &target, [&] { ++items; });
    RunTo(2.2);
    fx->ShowBooster4PurchaseSucceed(&from->GetTransform(), &target, &picture.GetGameObject(), 0.3f,
                                    [&] { ++items; });
    // 0.05 s after the booster's arrival at 2.5 s, while its punch still runs. It may reach 1.05
    // at most, where the picture flight above passed 1.1.
    RunTo(2.2 + 0.35);
    EXPECT_GT(target.GetLocalScale().x, 1.0f);
    EXPECT_LE(target.GetLocalScale().x, 1.05f + 1e-3f);
    RunTo(3.6);
    EXPECT_EQ(items, 3);
    EXPECT_FLOAT_EQ(target.GetLocalScale().x, 1.0f);
}

TEST_F(Game_TrailEffectUI, AMovesTrailGoesBackToItsPoolHalfASecondAfterItsCompletionAndIsReused)
{
    TrailObjectPool& pool = *fx->StepTrailPool;
    double completedAt = -1;
    fx->ShowStepTrail({40, 900, 0}, {270, 400, 0}, 0.3f, [&] { completedAt = now; });
    // The pool makes a trail when none is waiting, and one in flight counts as made but not as
    // waiting.
    EXPECT_EQ(pool.MadeCount(), 1);
    EXPECT_EQ(pool.WaitingCount(), 0);
    RunTo(0.32);
    EXPECT_NEAR(completedAt, 0.3, 2 * Dt) << "the completion comes as it reaches the tile";
    // The two looks, 0.05 s before and after the due time, pin the return to the pool rather than
    // only showing that it happens some time.
    RunTo(0.3 + TrailEffectUI::StepTrailReturnSeconds - 0.05);
    EXPECT_EQ(pool.WaitingCount(), 0) << "its tail still fades";
    RunTo(0.3 + TrailEffectUI::StepTrailReturnSeconds + 0.05);
    EXPECT_EQ(pool.WaitingCount(), 1);
    // Two more at once: the waiting one and one new.
    fx->ShowStepTrail({40, 900, 0}, {100, 400, 0}, 0.3f, nullptr);
    // Two trails out at once need 2 in all, not 3: the first call took the waiting one. A null
    // completion is accepted.
    fx->ShowStepTrail({40, 900, 0}, {300, 400, 0}, 0.3f, nullptr);
    EXPECT_EQ(pool.MadeCount(), 2);
    // Past the flight and the fade of both trails, after which the pool holds all it has made and
    // no flight is counted.
    RunTo(2.0);
    EXPECT_EQ(pool.WaitingCount(), 2);
    EXPECT_EQ(fx->Flying(), 0);
}
