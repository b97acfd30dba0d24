// The lives countdowns: refilling on their timer, unlimited lives, time away (paused, closed, clock moved)
// and the timed board boosters.
#include "game/match3/Match3StateFixture.h"

#include <limits>

#include "framework/localization/LocalizationManager.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"
#include "game/match3/model/BoosterInventory.h"

using namespace Pombrel::Game::Common;
using Pombrel::Core::Match3Settings;

namespace
{
constexpr float kRefill = 900.0f;

class Game_LiveCDManager : public Match3State::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        LiveCDManager::UseLiveKeeper(&keeper);
    }
    LiveCDManager& Lives() { return *LiveCDManager::Instance(); }
    // The stored state a closed game left: a countdown, and when it was taken.
    void StoreLeft(int type, float seconds, double secondsAgo)
    {
        Match3Settings::SetInt(LiveCDManager::kLiveCountingDownType, type);
        Match3Settings::SetFloat(type == 2 ? LiveCDManager::kLiveNoConsumeCountDown
                                           : LiveCDManager::kLiveNoFullCountDown,
                                 seconds);
        const auto ticks = NowTicks() - static_cast<std::int64_t>(secondsAgo * 1e7);
        Match3Settings::SetString(LiveCDManager::kLivePauseTime, std::to_string(ticks));
    }

    Match3State::CountingKeeper keeper;
};
} // namespace

TEST_F(Game_LiveCDManager, CountdownText)
{
    const struct
    {
        float seconds;
        const char* text;
    } cases[] = {{1800, "30:00"},  {3599, "59:59"}, {3600, "60:00"},
                 {61.9f, "01:01"}, {0.4f, "00:00"}, {-5, "00:00"}};
    for (const auto& c : cases)
    {
        Lives().ClearCountDownCD();
        Lives().StartLifeNotConsumeCountDown(c.seconds);
        EXPECT_EQ(Lives().CountDown(), c.text) << c.seconds;
    }
    Lives().ClearCountDownCD();
    EXPECT_FALSE(Lives().ShowCD());
    framework::LocalizationManager texts;
    texts.AddRawString("20055", "Full");
    LiveCDManager::UseLocalization(&texts);
    EXPECT_EQ(Lives().CountDown(), "Full");
    LiveCDManager::UseLocalization(nullptr);
}

TEST_F(Game_LiveCDManager, RefillsOneLifeAtATimeOnRealTime)
{
    int typeChanges = 0;
    Quindle::EventManager::Instance().AddEventListener(
        Quindle::Constant::Event::LiveCountDownTypeChangeNotify,
        [&](const Quindle::EventArgList&) { ++typeChanges; });
    Lives().StartLifeNotFullCountDown();
    EXPECT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NONE) << "full lives need no refill";

    keeper.lives = 3;
    Lives().StartLifeNotFullCountDown();
    EXPECT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NO_FULL);
    EXPECT_FLOAT_EQ(Lives().CountDownSeconds(), kRefill);
    EXPECT_EQ(Lives().CountDown(), "15:00");
    EXPECT_EQ(typeChanges, 1);
    EXPECT_FLOAT_EQ(Lives().GetFullLiveSpan(), kRefill * 2);

    // A stopped game speed does not hold the wait.
    engine::Time::SetTimeScale(0);
    Run(899);
    EXPECT_EQ(keeper.lives, 3);
    Run(1);
    EXPECT_EQ(keeper.added, (std::vector<int>{1}));
    // The new life is announced and the wait for the next one starts.
    EXPECT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NO_FULL);
    EXPECT_NEAR(Lives().CountDownSeconds(), kRefill, 0.5);
    Run(kRefill);
    EXPECT_EQ(keeper.lives, 5);
    EXPECT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NONE);
    Run(2000);
    EXPECT_EQ(keeper.added, (std::vector<int>{1, 1}));
    engine::Time::SetTimeScale(1);
}

TEST_F(Game_LiveCDManager, UnlimitedLivesInterruptARefillThatThenResumes)
{
    keeper.lives = 2;
    keeper.ready = true;
    Lives().StartLifeNotFullCountDown();
    Run(600);
    Lives().StartLifeNotConsumeCountDown(900);
    EXPECT_TRUE(Lives().IsInNoConsumeStatus());
    EXPECT_FALSE(keeper.ready) << "a life set aside for the running level is given back";
    EXPECT_FLOAT_EQ(Match3Settings::GetFloat(LiveCDManager::kLiveNoFullCountDown), 300);
    EXPECT_EQ(Lives().GetNoConsumeTime(), 900);
    EXPECT_FLOAT_EQ(Lives().GetFullLiveSpan(), 0);
    EXPECT_TRUE(Lives().CheckIfFullLive(Quindle::LocalDateTime::Now()));

    // A second grant adds up, and the interrupted wait stays kept through it.
    Lives().StartLifeNotConsumeCountDown(900);
    EXPECT_FLOAT_EQ(Lives().CountDownSeconds(), 1800);
    Run(1800);
    EXPECT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NO_FULL);
    EXPECT_NEAR(Lives().CountDownSeconds(), 300, 0.5);
    EXPECT_TRUE(keeper.added.empty());

    // With full lives, unlimited lives end in no countdown.
    keeper.lives = 5;
    Lives().StartLifeNotConsumeCountDown(60);
    Run(60);
    EXPECT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NONE);
}

TEST_F(Game_LiveCDManager, FailedLevelTakesTheLifeSetAside)
{
    keeper.lives = 4;
    Lives().CheckThreeMatchGameFail();
    EXPECT_TRUE(keeper.added.empty());
    keeper.ready = true;
    Lives().CheckThreeMatchGameFail();
    EXPECT_EQ(keeper.added, (std::vector<int>{-1}));
    EXPECT_FALSE(keeper.ready);
    // The lost life starts the wait for it (through the life-change announcement).
    EXPECT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NO_FULL);
}

TEST_F(Game_LiveCDManager, FullLivesAtATimeAhead)
{
    keeper.lives = 2;
    Lives().StartLifeNotFullCountDown();
    Run(800);
    ASSERT_NEAR(Lives().CountDownSeconds(), 100, 0.01);
    EXPECT_NEAR(Lives().GetFullLiveSpan(), 1900, 0.01);
    const auto now = Quindle::LocalDateTime::Now();
    EXPECT_TRUE(Lives().CheckIfFullLive(now.AddSeconds(1900)));
    EXPECT_FALSE(Lives().CheckIfFullLive(now.AddSeconds(1899)));
    Lives().ResetNoFullCountDown();
    EXPECT_FLOAT_EQ(Lives().CountDownSeconds(), kRefill);
}

TEST_F(Game_LiveCDManager, TimeAwayIsChargedWhenTheGameStartsAgain)
{
    const struct
    {
        const char* name;
        int lives;
        int type;
        float left;
        double away;
        int expectType;
        float expectLeft;
        std::vector<int> expectAdded;
    } cases[] = {
        {"shorter than the wait", 3, 1, 300, 100, 1, 200, {}},
        {"fills up", 2, 1, 100, 2000, 0, 0, {3}},
        {"one short of full", 4, 1, 100, 101, 0, 0, {1}},
        {"one life, the next wait under way", 1, 1, 100, 500, 1, 500, {1}},
        {"clock set back", 3, 1, 300, -5000, 1, 300, {}},
        {"unlimited still running", 3, 2, 900, 100, 2, 800, {}},
        // The refill wait that unlimited lives interrupted resumes for the rest of the time away.
        {"unlimited ran out", 3, 2, 900, 1000, 1, 200, {}},
        {"unlimited ran out, full", 5, 2, 900, 1000, 0, 0, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart(0);
        keeper = {};
        keeper.lives = c.lives;
        Match3Settings::SetFloat(LiveCDManager::kLiveNoFullCountDown, 300);
        StoreLeft(c.type, c.left, c.away);
        EXPECT_EQ(Lives().CountDownType(), c.expectType);
        if (c.expectType != 0)
        {
            EXPECT_NEAR(Lives().CountDownSeconds(), c.expectLeft, 0.01);
        }
        EXPECT_EQ(keeper.added, c.expectAdded);
    }
}

TEST_F(Game_LiveCDManager, AMissingOrDamagedPauseTimeLeavesTheCountdownAsStored)
{
    for (const char* pause : {"0", "", "12ab", "-400"})
    {
        SCOPED_TRACE(pause);
        Restart(0);
        keeper.lives = 3;
        StoreLeft(1, 250, 0);
        Match3Settings::SetString(LiveCDManager::kLivePauseTime, pause);
        Away(5000);
        EXPECT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NO_FULL);
        EXPECT_FLOAT_EQ(Lives().CountDownSeconds(), 250);
    }
    // A stored countdown that is no number is taken as missing: one full wait.
    Restart(0);
    StoreLeft(1, std::numeric_limits<float>::quiet_NaN(), 0);
    EXPECT_FLOAT_EQ(Lives().CountDownSeconds(), kRefill);
    EXPECT_EQ(Lives().CountDown(), "15:00");
}

TEST_F(Game_LiveCDManager, PausedTimeIsChargedOnceOnResume)
{
    keeper.lives = 3;
    Lives().StartLifeNotFullCountDown();
    Run(100);
    engine->SetApplicationPaused(true);
    // A minimised window still runs frames; they do not count on top of the time charged on resume.
    Run(50);
    Away(250);
    engine->SetApplicationPaused(false);
    EXPECT_NEAR(Lives().CountDownSeconds(), 500, 0.01);
    // A second resume without a pause charges nothing more.
    Away(20);
    Lives().CheckCountDownData();
    EXPECT_NEAR(Lives().CountDownSeconds(), 480, 0.01);

    engine->SetApplicationPaused(true);
    Away(-3600);
    engine->SetApplicationPaused(false);
    EXPECT_NEAR(Lives().CountDownSeconds(), 480, 0.01) << "a clock set back charges nothing";
}

TEST_F(Game_LiveCDManager, PlayerLivesAndTheirRefillSurviveARestart)
{
    // The registry's player, with two lives left from an earlier run.
    Quindle::ProxyManager::Settings().SetString("ThreeMatchUserProxy", R"({"LiveCount":2})");
    LiveCDManager::UseLiveKeeper(nullptr);
    auto registerPlayer = []
    { Quindle::ProxyManager::Instance().RegisterProxy(std::make_unique<ThreeMatchUserProxy>()); };
    registerPlayer();
    Lives().StartLifeNotFullCountDown();
    ASSERT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NO_FULL);
    Run(300);
    Restart(200);
    registerPlayer();
    EXPECT_EQ(Quindle::ProxyManager::Get<Pombrel::Game::Common::ThreeMatchUserProxy>()->LiveCount(), 2);
    EXPECT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NO_FULL);
    EXPECT_NEAR(Lives().CountDownSeconds(), 400, 0.01);

    // Unlimited lives granted just before the game was closed are still there.
    Lives().StartLifeNotConsumeCountDown(1800);
    Run(100);
    Restart(500);
    registerPlayer();
    EXPECT_TRUE(Lives().IsInNoConsumeStatus());
    EXPECT_NEAR(Lives().CountDownSeconds(), 1200, 0.01);
    // They run out while closed: the refill wait goes on from where it was.
    Restart(1300);
    registerPlayer();
    EXPECT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NO_FULL);
    EXPECT_NEAR(Lives().CountDownSeconds(), 300, 0.01);
}

TEST_F(Game_LiveCDManager, AGrantIsStoredAtOnce)
{
    // An earlier unlimited run left a few seconds in the store.
    Lives().StartLifeNotConsumeCountDown(5);
    Run(10);
    ASSERT_EQ(Lives().CountDownType(), LiveCDManager::CDTYPE_NONE);
    Lives().StartLifeNotConsumeCountDown(900);
    EXPECT_EQ(Lives().GetNoConsumeTime(), 900);
    EXPECT_FLOAT_EQ(Match3Settings::GetFloat(LiveCDManager::kLiveNoConsumeCountDown), 900);
    EXPECT_EQ(Match3Settings::GetInt(LiveCDManager::kLiveCountingDownType), 2);
    Lives().ClearCountDownCD();
    EXPECT_EQ(Lives().GetNoConsumeTime(), 0);
}

TEST_F(Game_LiveCDManager, BoardBoostersRunOutOnTheirTimers)
{
    const auto seed = [](CandyBoosterType type, float left)
    {
        BoosterInventory::SetBoosterTimeState(type, 1);
        BoosterInventory::SaveBoardBoosterLeftTime(type, left);
    };
    seed(CandyBoosterType::BoardColorBomb, 5);
    seed(CandyBoosterType::BoardHorizontalBomb, 20);
    seed(CandyBoosterType::Step5, 100);
    // Nothing tells when these were stored: no time away is charged.
    EXPECT_EQ(BoosterInventory::GetBoosterLeftSeconds(CandyBoosterType::BoardColorBomb), 5);

    Run(5);
    EXPECT_EQ(Lives().BoardColorBombLeftTime, 0);
    EXPECT_EQ(BoosterInventory::GetBoosterTimeState(CandyBoosterType::BoardColorBomb), 0);
    EXPECT_EQ(BoosterInventory::GetBoosterLeftSeconds(CandyBoosterType::BoardColorBomb), 0);
    // The others are stored as they stood when the first ran out.
    EXPECT_FLOAT_EQ(BoosterInventory::GetBoardBoosterLeftTime(CandyBoosterType::BoardHorizontalBomb), 15);
    EXPECT_EQ(BoosterInventory::GetBoosterLeftSeconds(CandyBoosterType::BoardHorizontalBomb), 15);

    // One runs out while the game is in the background, the other does not.
    engine->SetApplicationPaused(true);
    Away(60);
    engine->SetApplicationPaused(false);
    EXPECT_EQ(Lives().BoardHorizontalBombLeftTime, 0);
    EXPECT_EQ(BoosterInventory::GetBoosterTimeState(CandyBoosterType::BoardHorizontalBomb), 0);
    EXPECT_NEAR(Lives().Step5LeftTime, 35, 0.01);
    EXPECT_EQ(BoosterInventory::GetBoosterTimeState(CandyBoosterType::Step5), 1);

    // And across a restart.
    Restart(30);
    EXPECT_EQ(BoosterInventory::GetBoosterLeftSeconds(CandyBoosterType::Step5), 5);
    Run(5);
    EXPECT_EQ(BoosterInventory::GetBoosterTimeState(CandyBoosterType::Step5), 0);
}
