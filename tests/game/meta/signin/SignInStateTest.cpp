// The sign-in's days over a fake clock: a fresh install, the day change at local midnight, gaps that take the
// next day, the countdown to midnight, the end of the program, a time past 2038, and the rule that opens the
// dialog by itself once a day.
#include "../../economy/EconomyFixture.h"

#include <cstdlib>
#include <ctime>

#include "engine/time/Calendar.h"
#include "game/core/Constant.h"
#include "game/meta/signin/SignInV2Manger.h"

using namespace Quindle;
using economy_test::EconomyTest;
using engine::Calendar;

namespace
{

std::map<std::string, std::string> Tables()
{
    auto t = economy_test::DefaultTables();
    std::string days;
    for (int d = 1; d <= 7; ++d)
        days += "day|" + std::to_string(d) + "|" + std::to_string(d) + "|2|" +
                (d == 7 ? "7,8" : std::to_string(d)) + "\n";
    // A day of another version of the program is not part of this one.
    days += "old|20|1|1|1\n";
    t["SignInV2Data"] = days;
    t["SignInRewardItem"] = "cash|1|0|0|1000|2000\n"
                            "diamond|2|1|0|10|20\n"
                            "cash|3|0|0|3000|6000\n"
                            "overseer|4|4|0|600|1200\n"
                            "diamond|5|1|0|20|40\n"
                            "skin|6|2|13|1|2\n"
                            "vehicle|7|3|23|1|2\n"
                            "diamond|8|1|0|50|100\n";
    return t;
}

class Game_SignInState : public EconomyTest
{
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ")) savedTz = tz;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        EconomyTest::SetUp();
        LoadTables(Tables());
        At(2026, 3, 10, 9, 0);
        Start();
        EventManager::Instance().AddEventListener(Constant::Event::EventSignIn, counted);
    }
    void TearDown() override
    {
        SignInV2Manger::DestoryInstance();
        EconomyTest::TearDown();
        Calendar::ResetClock();
        if (savedTz)
            setenv("TZ", savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void At(int y, int mo, int d, int h, int mi, int s = 0) { now = Calendar::FromLocal(y, mo, d, h, mi, s); }
    void Later(std::int64_t seconds) { now += seconds * 1000; }
    // A start of the game: the registry from the disk and the manager's first refresh.
    void Launch()
    {
        SignInV2Manger::DestoryInstance();
        Restart();
        SignInV2Manger::CreateInstance()->Init();
    }
    SignInV2Manger& M() { return *SignInV2Manger::Instance(); }
    const SignInV2Model& Model() { return SignInV2Proxy::Get()->Model(); }
    int Today() { return M().TodaySignInData() ? M().TodaySignInData()->Id : 0; }

    std::int64_t now = 0;
    int signEvents = 0;
    EventManager::EventDelegate counted =
        EventManager::EventDelegate([this](const EventArgList&) { ++signEvents; });
    std::optional<std::string> savedTz;

public:
    Game_SignInState()
    {
        Calendar::SetClock([this] { return now; });
    }
};

} // namespace

TEST_F(Game_SignInState, SevenDaysWithGapsAndTheDayChangeAtLocalMidnight)
{
    Launch();
    ASSERT_EQ(Model().ListData.size(), 7u) << "one entry per day of this version";
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(Model().ListData[i].Id, i + 1);
        EXPECT_FALSE(Model().ListData[i].HasSign || Model().ListData[i].HasDouble);
    }
    EXPECT_EQ(Model().SignInDayCount, 0);
    EXPECT_EQ(Model().LastSignInTs, 0);
    EXPECT_EQ(Today(), 1);

    // Day 1 at 22:00: two hours to midnight; a second sign-in that day changes nothing and tells nobody.
    At(2026, 3, 10, 22, 0);
    M().SignIn();
    EXPECT_EQ(Today(), 1);
    EXPECT_EQ(M().CountDown(), 7200);
    EXPECT_EQ(signEvents, 1);
    M().SignIn();
    EXPECT_EQ(Model().SignInDayCount, 1);
    EXPECT_EQ(signEvents, 1);
    Later(3600);
    Launch();
    EXPECT_EQ(M().CountDown(), 3600) << "a restart at 23:00 counts from the stored time";
    EXPECT_EQ(Today(), 1);

    // One second before midnight the day is still signed; one second after it the next day is offered.
    At(2026, 3, 10, 23, 59, 59);
    M().RefreshData();
    M().SignIn();
    EXPECT_EQ(Model().SignInDayCount, 1);
    At(2026, 3, 11, 0, 0, 1);
    M().RefreshData();
    EXPECT_EQ(Today(), 2);

    // Three days skipped: the next sign-in still takes day 2, and nothing else is reset.
    At(2026, 3, 14, 8, 0);
    Launch();
    EXPECT_EQ(Today(), 2);
    M().SignIn();
    EXPECT_EQ(Model().SignInDayCount, 2);
    EXPECT_TRUE(Model().ListData[1].HasSign);
    EXPECT_FALSE(Model().ListData[2].HasSign);

    // Summer time starts in the night (a 23-hour day): the countdown is to the real midnight.
    At(2026, 3, 28, 12, 0);
    Launch();
    M().SignIn();
    EXPECT_EQ(M().CountDown(), 12 * 3600);
    At(2026, 3, 29, 12, 0);
    Launch();
    M().SignIn();
    EXPECT_EQ(M().CountDown(), 12 * 3600);

    // The rest of the program, one day after another; then a later start finds it ended.
    for (int d = 30; d <= 32; ++d)
    {
        At(2026, 3, d, 10, 0);
        Launch();
        M().SignIn();
    }
    EXPECT_EQ(Model().SignInDayCount, 7);
    EXPECT_EQ(Today(), 7) << "the seventh day, signed today";
    EXPECT_FALSE(M().ShouldAutoShow());
    At(2026, 4, 5, 10, 0);
    Launch();
    EXPECT_EQ(M().TodaySignInData(), nullptr);
    M().SignIn();
    EXPECT_EQ(Model().SignInDayCount, 7);
    EXPECT_FALSE(M().ShouldAutoShow());
}

TEST_F(Game_SignInState, TheLastSignInKeepsItsTimePast2038AndAStateWithNoSignedDayReadsNoEntry)
{
    At(2100, 1, 1, 12, 0);
    Launch();
    M().SignIn();
    const std::int64_t stored = Model().LastSignInTs;
    EXPECT_GT(stored, std::int64_t{INT32_MAX});
    Launch();
    EXPECT_EQ(Model().LastSignInTs, stored);
    EXPECT_EQ(Today(), 1) << "signed today, in 2100";
    EXPECT_EQ(M().CountDown(), 12 * 3600);

    // A save that claims today was signed but counts no day (no play makes it): no entry -1 is read.
    Put(SignInV2Proxy::RegistryName, R"({"ListData":[{"Id":1},{"Id":2}],"SignInDayCount":0,"LastSignInTs":)" +
                                         std::to_string(stored) + "}");
    SignInV2Manger::DestoryInstance();
    ProxyManager::DestroyInstance();
    Start();
    SignInV2Manger::CreateInstance()->Init();
    EXPECT_EQ(M().TodaySignInData(), nullptr);
    EXPECT_FALSE(M().ShouldAutoShow());
}

TEST_F(Game_SignInState, TheDialogOpensByItselfOnceADayAndNotOnTheFirstRunOfTheFirstDay)
{
    // The game's first run: the first day's count reads as exhausted, unless the second floor's second line
    // is already open.
    Launch();
    EXPECT_EQ(M().OpenAppCounter().GetTodayTimes(), SignInV2Manger::FirstRunOpenCount);
    EXPECT_FALSE(M().ShouldAutoShow());
    engine::Preferences::SetInt(SignInV2Manger::UnlockLv2Line2Key, 1);
    EXPECT_TRUE(M().ShouldAutoShow());
    engine::Preferences::SetInt(SignInV2Manger::UnlockLv2Line2Key, 0);

    // A second start the same day may open it, once; another start that day does not.
    Later(600);
    Launch();
    EXPECT_TRUE(M().ShouldAutoShow());
    M().AutoShowCounter().AddTodayTimes();
    Launch();
    EXPECT_FALSE(M().ShouldAutoShow());

    // The next day it may again, until the day is signed.
    At(2026, 3, 11, 9, 0);
    Launch();
    EXPECT_TRUE(M().ShouldAutoShow());
    M().SignIn();
    EXPECT_FALSE(M().ShouldAutoShow()) << "today is signed";
}
