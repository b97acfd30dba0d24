// The free trials' countdowns: added time, the store every half second, the time away over a restart and
// a pause, a move of the device's zone that neither adds nor steals time, and a lent skin whose time is over
// away from the world.
#include "../../economy/EconomyFixture.h"

#include <cstdlib>
#include <ctime>

#include "engine/time/Calendar.h"
#include "game/economy/UserProxy.h"
#include "game/meta/freetrial/FreeTryTimeManager.h"

using namespace Quindle;
using economy_test::EconomyTest;
using engine::Calendar;

namespace
{

class Game_FreeTrial : public EconomyTest
{
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ")) savedTz = tz;
        Zone("CET-1CEST,M3.5.0,M10.5.0/3");
        EconomyTest::SetUp();
        now = Calendar::FromLocal(2026, 3, 10, 9, 0);
        Calendar::SetClock([this] { return now; });
        Start();
    }
    void TearDown() override
    {
        FreeTryTimeManager::DestoryInstance();
        EconomyTest::TearDown();
        Calendar::ResetClock();
        if (savedTz)
            setenv("TZ", savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void Zone(const char* tz)
    {
        setenv("TZ", tz, 1);
        tzset();
    }
    // Frames of play: the clock moves with them.
    void Play(float seconds, float frame = 0.1f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += frame)
        {
            now += static_cast<std::int64_t>(frame * 1000);
            Trials().Step(frame);
        }
    }
    void Launch()
    {
        FreeTryTimeManager::DestoryInstance();
        Restart();
        FreeTryTimeManager::CreateInstance()->Init();
    }
    FreeTryTimeManager& Trials() { return *FreeTryTimeManager::Instance(); }
    float Left() { return Trials().OverseerSecondsLeft(); }
    static float Stored() { return engine::Preferences::GetFloat(FreeTryTimeManager::OverseerCdKey, -1); }

    std::int64_t now = 0;
    std::optional<std::string> savedTz;
};

} // namespace

TEST_F(Game_FreeTrial, TheOverseerTrialCountsDownStoresEveryHalfSecondAndTakesMoreTime)
{
    Launch();
    Play(0.1f);
    EXPECT_EQ(Trials().OverSeeFreeTryTimerCounter(), nullptr)
        << "a trial without time ends at the first frame";
    EXPECT_EQ(Stored(), 0);

    Trials().AddOverSeerFreeTryTime(600);
    EXPECT_FLOAT_EQ(Left(), 600);
    EXPECT_FLOAT_EQ(Stored(), 600);
    Play(0.3f);
    EXPECT_NEAR(Left(), 599.7f, 1e-3);
    EXPECT_FLOAT_EQ(Stored(), 600) << "not yet half a second since the last store";
    Play(0.3f);
    EXPECT_NEAR(Stored(), 599.5f, 1e-3);

    Play(499.4f);
    EXPECT_NEAR(Left(), 100, 0.05);
    Trials().AddOverSeerFreeTryTime(300);
    EXPECT_NEAR(Left(), 400, 0.05);
}

TEST_F(Game_FreeTrial, TimeAwayIsTakenOffOverARestartAndAPauseWhateverTheZoneDoes)
{
    Launch();
    Trials().AddOverSeerFreeTryTime(500);
    Play(0.5f);
    const float left = Left();

    // Closed for 200 s, and the device moved three zones east meanwhile: 200 s are gone, no more, no less.
    FreeTryTimeManager::DestoryInstance();
    now += 200'000;
    Zone("MSK-3");
    Launch();
    EXPECT_NEAR(Left(), left - 200, 0.01);

    // A pause of 60 s across the night summer time starts in (the wall clock jumps an hour): 60 s gone.
    Zone("CET-1CEST,M3.5.0,M10.5.0/3");
    now = Calendar::FromLocal(2026, 3, 29, 1, 59, 30);
    const float before = Left();
    engine.SetApplicationPaused(true);
    now += 60'000;
    engine.SetApplicationPaused(false);
    EXPECT_NEAR(Left(), before - 60, 0.01);

    // A pause longer than the time left: over on the next frame, stored as 0.
    engine.SetApplicationPaused(true);
    now += 1000'000;
    engine.SetApplicationPaused(false);
    Play(0.1f);
    EXPECT_EQ(Trials().OverSeeFreeTryTimerCounter(), nullptr);
    EXPECT_EQ(Stored(), 0);
}

TEST_F(Game_FreeTrial, ALentSkinWithoutTimeWaitsForTheWorldAndTheListsAnswer)
{
    UserProxy& user = *ProxyManager::Get<UserProxy>();
    EXPECT_EQ(Trials().FreeTrySkin(), -1);
    user.AddSkin(5);
    user.AddFreeTrySkin(5);
    Launch();
    ASSERT_NE(Trials().SkinTimeCounter(5), nullptr);
    Play(1);
    // No world (loading, a level): the skin stays lent until the world is back.
    EXPECT_TRUE(ProxyManager::Get<UserProxy>()->HasSkin(5));
    EXPECT_EQ(Trials().FreeTrySkin(), 5);
    EXPECT_FALSE(Trials().HasFreeTrySkin(5)) << "no remaining time was ever stored for it";

    // A stamp that is not a number takes no time off.
    engine::Preferences::SetFloat(FreeTryTimeManager::OverseerCdKey, 50);
    engine::Preferences::SetString(FreeTryTimeManager::OverseerPauseKey, "yesterday");
    Launch();
    EXPECT_FLOAT_EQ(Left(), 50);
}
