// The coins-for-ads record: a first period, periods that end while the game is away, and a damaged record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/formats/ScratchDir.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"
#include "game/core/LocalDateTime.h"
#include "game/services/purchases/CoinsForAdsRecord.h"

using namespace Quindle;

namespace
{
// Drives the record's singleton against a preferences store in a scratch directory, and moves time
// by shifting the calendar's clock offset instead of waiting. Each test loads, then compares the
// values in memory with the JSON saved under kSaveKey. ResetForTests followed by Load plays the
// part of a restart, since the state then has to come from the store. The offset, the singleton
// and the store outlive a single test, so they are put back both before and after each one.
class Game_CoinsForAdsRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Preferences::Close();
        engine::Preferences::Open(dir.Path());
        engine::Preferences::DeleteAll();
        engine::Calendar::SetClockOffset(0);
        Keeper().ResetForTests();
    }
    void TearDown() override
    {
        Keeper().ResetForTests();
        engine::Calendar::SetClockOffset(0);
        // Closed while the scratch directory still exists, as the fixture's members are destroyed
        // only after TearDown.
        engine::Preferences::Close();
    }
    static CoinsForAdsRecord& Keeper() { return CoinsForAdsRecord::Instance(); }
    static void Forward(int minutes)
    {
        // Adds to the current offset, so calls accumulate: Forward(10) and then Forward(115) leave
        // the clock 125 minutes ahead.
        engine::Calendar::SetClockOffset(engine::Calendar::GetClockOffset() + std::int64_t{minutes} * 60'000);
    }
    static LocalDateTime StoredEnd()
    {
        const auto j = nlohmann::json::parse(engine::Preferences::GetString(CoinsForAdsRecord::kSaveKey, ""));
        // Needs a readable time in the store, so call it only after a Load.
        return *LocalDateTime::TryParse(j["nextUpdateTime"].get<std::string>());
    }
    static int StoredCount()
    {
        const auto j = nlohmann::json::parse(engine::Preferences::GetString(CoinsForAdsRecord::kSaveKey, ""));
        return j["watchADCount"].get<int>();
    }
    test::ScratchDir dir;
};
} // namespace

TEST_F(Game_CoinsForAdsRecord, AFirstLoadStoresAnEmptyPeriodOfThirtyMinutes)
{
    const LocalDateTime before = LocalDateTime::Now();
    Keeper().Load();
    EXPECT_EQ(Keeper().WatchCount(), 0);
    EXPECT_EQ(StoredCount(), 0);
    // The division drops the fraction, so an end only a moment short of 30 minutes after `before`
    // counts as 29.
    const std::int64_t minutes = (StoredEnd().Ticks() - before.Ticks()) / LocalDateTime::TicksPerMinute;
    EXPECT_TRUE(minutes == 29 || minutes == 30) << minutes;
    EXPECT_TRUE(Keeper().MinutesToReset() == 29 || Keeper().MinutesToReset() == 30);
    // Members in their stored order.
    EXPECT_EQ(
        engine::Preferences::GetString(CoinsForAdsRecord::kSaveKey, "").rfind("{\"watchADCount\":0,", 0), 0u);
}

TEST_F(Game_CoinsForAdsRecord, APeriodThatEndedMovesOnByWholePeriodsAndStartsTheCountAgain)
{
    Keeper().Load();
    Keeper().CountWatch();
    Keeper().CountWatch();
    EXPECT_EQ(StoredCount(), 2);
    const LocalDateTime end = StoredEnd();

    // Within the period a new load keeps the count.
    Forward(10);
    Keeper().ResetForTests();
    Keeper().Load();
    EXPECT_EQ(Keeper().WatchCount(), 2);
    EXPECT_EQ(StoredEnd(), end);

    // 95 minutes after the end: four steps of 30 minutes, and the count starts again.
    Forward(20 + 95);
    Keeper().ResetForTests();
    Keeper().Load();
    EXPECT_EQ(Keeper().WatchCount(), 0);
    EXPECT_EQ(StoredCount(), 0);
    // The new end is counted from the old end, not from the time of loading. Steps to 30, 60 and
    // 90 minutes still lie behind the 95 that passed, so the fourth, at 120, is the first one
    // ahead.
    EXPECT_EQ(StoredEnd(), end.AddSeconds(120 * 60));
    // 120 - 95 leaves 25 minutes, or 24 once the real time the test takes has cut into the last
    // one.
    EXPECT_TRUE(Keeper().MinutesToReset() == 24 || Keeper().MinutesToReset() == 25)
        << Keeper().MinutesToReset();
}

TEST_F(Game_CoinsForAdsRecord, ADamagedRecordStartsAFreshPeriod)
{
    // Text that does not parse, members of the wrong type, and a valid count beside an unreadable
    // time. In the last, the 3 is dropped as well.
    for (const char* stored : {"{not json", "{\"watchADCount\":\"3\",\"nextUpdateTime\":\"x\"}",
                               "{\"watchADCount\":3,\"nextUpdateTime\":\"the day after\"}"})
    {
        SCOPED_TRACE(stored);
        engine::Preferences::SetString(CoinsForAdsRecord::kSaveKey, stored);
        Keeper().ResetForTests();
        Keeper().Load();
        EXPECT_EQ(Keeper().WatchCount(), 0);
        EXPECT_GT(Keeper().MinutesToReset(), 28);
        EXPECT_EQ(StoredCount(), 0);
    }
}
