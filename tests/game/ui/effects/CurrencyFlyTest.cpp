// The currency flight: twenty icons, the reward credited once as the flight starts, the counter counting up
// as the icons land, and nothing lost when the flight cannot run or is cut short.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/effects/CurrencyFlyEffect.h"

using namespace Quindle;

namespace
{
class Game_CurrencyFly : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Screen::SetSize(540, 960);
        canvas = engine::ui::CreateRootCanvas("Canvas");
        from = engine::ui::CreateUIObject("Reward", &canvas->GetTransform());
        to = engine::ui::CreateUIObject("Counter", &canvas->GetTransform());
        engine::ui::RectOf(to).SetAnchoredPosition({200, 400});
        fx = CurrencyFlyEffect::Instance();
        fx->SetTarget(FlyType::Cash, &to->GetTransform());
        fx->SetTarget(FlyType::Daimond, &to->GetTransform());
    }
    void TearDown() override { engine::Destroy(&fx->GetGameObject()); }
    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* from = nullptr;
    engine::GameObject* to = nullptr;
    CurrencyFlyEffect* fx = nullptr;
};
} // namespace

TEST_F(Game_CurrencyFly, ARewardIsGrantedOnceAtTheStartAndTheCounterCatchesUpAsIconsLand)
{
    int grants = 0, finishes = 0, landings = 0;
    const int listener = CurrencyFlyEffect::AddLandingListener([&](FlyType) { ++landings; });
    fx->FlyReward(
        &from->GetTransform(), FlyType::Daimond, engine::Decimal(50), [&] { ++grants; }, [&] { ++finishes; });
    EXPECT_EQ(grants, 1) << "credited when the flight starts";
    EXPECT_EQ(CurrencyFlyEffect::Pending(FlyType::Daimond), engine::Decimal(50));
    EXPECT_EQ(fx->Flying(), 20);
    engine.RunFrames(66, 1.0 / 60); // 1.1 s: no icon can have landed yet
    EXPECT_EQ(CurrencyFlyEffect::Pending(FlyType::Daimond), engine::Decimal(50));
    engine.RunFrames(8, 1.0 / 60);
    const engine::Decimal midway = CurrencyFlyEffect::Pending(FlyType::Daimond);
    EXPECT_LT(midway, engine::Decimal(50));
    EXPECT_EQ(finishes, 0);
    engine.RunFrames(12, 1.0 / 60);
    EXPECT_EQ(finishes, 1) << "after the twentieth icon, by 1.3 s";
    EXPECT_EQ(CurrencyFlyEffect::Pending(FlyType::Daimond), engine::Decimal(0));
    EXPECT_EQ(grants, 1);
    EXPECT_GE(landings, 20);
    EXPECT_EQ(fx->Flying(), 0);
    EXPECT_EQ(fx->Pooled(), 20) << "the icons went back to the pool";
    CurrencyFlyEffect::RemoveLandingListener(listener);

    // A second flight reuses them.
    fx->CreatFlyAnimation(&from->GetTransform(), FlyType::Cash, {});
    EXPECT_EQ(fx->Pooled(), 0);
    engine.RunFrames(90, 1.0 / 60);
    EXPECT_EQ(fx->Pooled(), 20);
}

TEST_F(Game_CurrencyFly, TwoCallsAreTwoBatchesEachFinishingOnce)
{
    int a = 0, b = 0;
    fx->CreatFlyAnimation(&from->GetTransform(), FlyType::Cash, [&] { ++a; });
    fx->CreatFlyAnimation(&from->GetTransform(), FlyType::Cash, [&] { ++b; });
    EXPECT_EQ(fx->Flying(), 40);
    engine.RunFrames(100, 1.0 / 60);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(Game_CurrencyFly, AFlightThatCannotRunOrIsCutShortLosesNothing)
{
    // No counter to fly to (the main screen is closed): granted, finished, nothing held back.
    fx->SetTarget(FlyType::Star, nullptr);
    int grants = 0, finishes = 0;
    fx->FlyReward(
        &from->GetTransform(), FlyType::Star, engine::Decimal(3), [&] { ++grants; }, [&] { ++finishes; });
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(CurrencyFlyEffect::Pending(FlyType::Star), engine::Decimal(0));

    // The effect goes away mid-flight: the grant stands and the counter shows all of it.
    fx->FlyReward(
        &from->GetTransform(), FlyType::Cash, engine::Decimal(1000), [&] { ++grants; }, [&] { ++finishes; });
    engine.RunFrames(20, 1.0 / 60);
    engine::Destroy(&fx->GetGameObject());
    engine.RunFrames(100, 1.0 / 60);
    EXPECT_EQ(grants, 2);
    EXPECT_EQ(finishes, 1) << "a flight cut short never finishes";
    EXPECT_EQ(CurrencyFlyEffect::Pending(FlyType::Cash), engine::Decimal(0));
    fx = CurrencyFlyEffect::Instance();
}

TEST_F(Game_CurrencyFly, TheFinishComesOnTheTwentiethArrivalWithEveryIconBackInThePool)
{
    // Each arrival gives its icon back to the pool before it counts: the finish finds all twenty there.
    int finishes = 0, pooledAtFinish = -1, flyingAtFinish = -1;
    int mostPooledBefore = 0;
    fx->CreatFlyAnimation(&from->GetTransform(), FlyType::Cash,
                          [&]
                          {
                              ++finishes;
                              pooledAtFinish = fx->Pooled();
                              flyingAtFinish = fx->Flying();
                          });
    for (int frame = 0; frame < 120; ++frame)
    {
        if (finishes == 0) mostPooledBefore = std::max(mostPooledBefore, fx->Pooled());
        engine.RunFrames(1, 1.0 / 60);
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(pooledAtFinish, CurrencyFlyEffect::IconsPerCall);
    EXPECT_EQ(flyingAtFinish, 0);
    EXPECT_GT(mostPooledBefore, 0) << "icons come back one by one, and nineteen never finish";
    EXPECT_LT(mostPooledBefore, CurrencyFlyEffect::IconsPerCall);
}
