// The timed reward events: updates while they run, one completion, restarts, and holding still in match-3.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "game/world/kernel/RewardedPropsManager.h"

using namespace Quindle;

TEST(Game_RewardedProps, AnEventUpdatesThenCompletesOnceAndARestartStartsItsClockAgain)
{
    engine::Engine engine;
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    ASSERT_NE(props, nullptr);
    const auto type = RewardedPropsEventType::AutoCollectMoney;
    props->RewardedPropsEventDurations[type] = 3;
    int updates = 0, completions = 0;
    float lastLeft = -1;
    props->RegistRewardedPropsEvent(
        type,
        [&](float left, float duration)
        {
            ++updates;
            lastLeft = left;
            EXPECT_EQ(duration, 3);
        },
        [&] { ++completions; });
    EXPECT_TRUE(props->IsRewardedPropsEventActive(type));
    std::uint64_t frame = 0;
    auto run = [&](float seconds, bool inMatch3 = false)
    {
        for (float t = 0; t < seconds; t += 0.1f)
            props->Tick(0.1f, ++frame, inMatch3);
    };
    run(2.0f);
    EXPECT_GT(updates, 0);
    EXPECT_NEAR(lastLeft, 1.0f, 0.35f);
    // A second registration restarts the clock and keeps one event.
    props->RegistRewardedPropsEvent(
        type, [&](float left, float) { lastLeft = left; }, [&] { ++completions; });
    run(2.0f);
    EXPECT_EQ(completions, 0);
    // In a match-3 level the clock runs but nothing is called until the player is back.
    run(2.0f, true);
    EXPECT_EQ(completions, 0);
    run(0.4f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(props->IsRewardedPropsEventActive(type));
    run(4.0f);
    EXPECT_EQ(completions, 1) << "once";
    RewardedPropsManager::DestoryInstance();
}

// The double-revenue pickup comes only after an advert's reward, and never while double revenue, its pause or
// the pickup's own pause runs; it stands 30 s, then its pause of 120 s begins.
TEST(Game_RewardedProps, TheDoubleRevenuePickupWaitsForAnAdvertsRewardAndKeepsOutOfTheBoost)
{
    engine::Engine engine;
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    ASSERT_NE(props, nullptr);
    using T = RewardedPropsEventType;
    for (const auto& [type, data] : std::map(props->RewardedPropsEventDatas))
        props->UnregistRewardedPropsEvent(type);
    engine::GameObject& parent = *engine::GameObject::Create("Root");
    props->shouldShowDoubleRevenueNextTime = false;
    props->ShowDoubleRevenueProp(parent.GetTransform());
    EXPECT_FALSE(props->IsRewardedPropsEventActive(T::DoubleRevenuePropShow));

    props->shouldShowDoubleRevenueNextTime = true;
    props->RegistRewardedPropsEvent(T::DoubleRevenue);
    props->ShowDoubleRevenueProp(parent.GetTransform());
    EXPECT_FALSE(props->IsRewardedPropsEventActive(T::DoubleRevenuePropShow));
    EXPECT_TRUE(props->shouldShowDoubleRevenueNextTime);
    props->UnregistRewardedPropsEvent(T::DoubleRevenue);

    props->ShowDoubleRevenueProp(parent.GetTransform());
    EXPECT_TRUE(props->IsRewardedPropsEventActive(T::DoubleRevenuePropShow));
    EXPECT_FALSE(props->shouldShowDoubleRevenueNextTime);
    std::uint64_t frame = 0;
    for (int i = 0; i < 330; ++i)
        props->Tick(0.1f, ++frame, false);
    EXPECT_FALSE(props->IsRewardedPropsEventActive(T::DoubleRevenuePropShow));
    EXPECT_TRUE(props->IsRewardedPropsEventActive(T::DoubleRevenuePropShowInterval));
    props->UnregistRewardedPropsEvent(T::DoubleRevenuePropShowInterval);
}
