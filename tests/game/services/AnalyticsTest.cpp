// Analytics: the queue's hand-over on even frames, the catalogue's parameters in order for a level start and
// end, its special rules, and the once-only milestones that go to the attribution service.
#include "ServicesFixture.h"

#include <sqlite3.h>

#include "game/core/Constant.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/TimeTool.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/MilestoneEvents.h"
#include "sdk/attribution/AttributionSdk.h"

using namespace Quindle;
using namespace services_test;

namespace
{
// Records analytics through the game's own calls and checks the lines that the local services
// write: JSON objects with a service, an event name and parameters. Most tests record something
// and pick the lines out by event name or by service. The advert counters and milestones also
// depend on stored preferences, so their tests prepare or read those values too. The last test
// looks past the store in memory and reads the database file itself, since it is about when a
// value reaches the disk.
class Game_Analytics : public ServicesTest
{
protected:
    // The int stored under `key` as a new start would read it from the file; -1 when the file lacks it.
    std::int64_t OnDisk(const std::string& key) const
    {
        // A connection of its own sees only what has been committed to the file, not values that
        // the running store still holds in memory.
        sqlite3* db = nullptr;
        std::int64_t value = -1;
        if (sqlite3_open_v2((dir.Path() / engine::Preferences::kFileName).c_str(), &db, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK)
        {
            sqlite3_stmt* row = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &row, nullptr) ==
                SQLITE_OK)
            {
                // SQLite numbers parameters from 1 but result columns from 0. SQLITE_TRANSIENT
                // makes it take its own copy of the key.
                sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(row) == SQLITE_ROW) value = sqlite3_column_int64(row, 0);
            }
            // Finalizing a null statement does nothing, so this also serves when the prepare
            // failed.
            sqlite3_finalize(row);
        }
        // Runs after a failed open as well, because SQLite usually hands out a handle even then;
        // closing null does nothing.
        sqlite3_close(db);
        return value;
    }
    // The ordered JSON type keeps keys as they were written. The plain type would sort them, and
    // the order checks would lose their meaning.
    static std::vector<std::string> Keys(const nlohmann::ordered_json& line)
    {
        std::vector<std::string> keys;
        for (const auto& [k, v] : line["params"].items())
            keys.push_back(k);
        return keys;
    }
};
} // namespace

TEST_F(Game_Analytics, ALevelStartAndEndAreWrittenWithTheirParametersInOrder)
{
    StartServices();
    // The playtime parameter is taken from this setting, not from an argument, and is written as
    // the text "321".
    ProxyManager::Settings().SetInt("GMData_LifeTimeRecord", 321);
    AnalyticsEvents::RecordMatch3Entrance(2, "play");
    AnalyticsEvents::RecordMatch3LevelRecord(1, 20, 4, 0, 1, 2, true, 30, 95);
    const auto start = Events("sanxiao_entrance");
    const auto end = Events("sanxiao_level_record");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(start[0]["service"], "usage");
    // Comparing whole lists catches a missing, an added and a moved key alike.
    EXPECT_EQ(Keys(start[0]),
              (std::vector<std::string>{"level", "playtime", "source_type", "sanxiao_level", "action"}));
    EXPECT_EQ(start[0]["params"]["playtime"], "321");
    EXPECT_EQ(start[0]["params"]["sanxiao_level"], "0");
    EXPECT_EQ(start[0]["params"]["action"], "play");
    EXPECT_EQ(Keys(end[0]), (std::vector<std::string>{"level", "playtime", "status", "step", "left_step",
                                                      "extra_step_3", "extra_step_5", "self_booster",
                                                      "is_first", "diamond_value", "duration"}));
    EXPECT_EQ(end[0]["params"]["is_first"], "1");
    EXPECT_EQ(end[0]["params"]["duration"], "95");
}

// On a new day the first advert of each kind counts as that kind's first: an interstitial starting the day
// leaves the rewarded count at none, so the day's second rewarded advert is the first one named.
TEST_F(Game_Analytics, EarlyDayAdvertEventsCountEachKindFromItsOwnFirstAdvertOfTheDay)
{
    StartServices();
    // Thirty hours lie between one day and two, which fits the d1 in the event names below.
    engine::Preferences::SetString(Constant::Setting::LoginDateTimeRecord,
                                   LocalDateTime::Now().AddSeconds(-30 * 3600).ToString());
    CPAdManager::SetAdInterSuccessPlayTime(7);
    CPAdManager::SetAdRewardSuccessPlayTime(4);
    // Yesterday's counts: the day stored is the one before.
    CPAdManager::SetNewPlayerSpentDay(TimeTool::GetDaysSinceFirstLogin() - 1);
    const auto named = [&](const char* name) { return Events(name).size(); };
    // A baseline, since setting up yesterday's counts may have written this event already.
    const std::size_t before = named("ms_active_d1_R_imp_2");
    CPAdManager::SetAdInterSuccessPlayTime(CPAdManager::AdInterSuccessPlayTime() + 1); // the day's first
    EXPECT_EQ(CPAdManager::AdInterSuccessPlayTime(), 1);
    // The interstitial has already begun the new day, so this reads 0 and stores 1, not 5.
    CPAdManager::SetAdRewardSuccessPlayTime(CPAdManager::AdRewardSuccessPlayTime() + 1);
    EXPECT_EQ(named("ms_active_d1_R_imp_2"), before) << "the day's first rewarded advert";
    CPAdManager::SetAdRewardSuccessPlayTime(CPAdManager::AdRewardSuccessPlayTime() + 1);
    EXPECT_EQ(named("ms_active_d1_R_imp_2"), before + 1);
    CPAdManager::SetAdInterSuccessPlayTime(CPAdManager::AdInterSuccessPlayTime() + 1);
    EXPECT_EQ(named("ms_active_d1_F_imp_2"), 1u);
}

TEST_F(Game_Analytics, TheQueueHandsOverOnEvenFramesInRecordingOrder)
{
    StartServices();
    services->Maker().ClearCalls();
    TLogHelper* log = TLogHelper::Instance();
    engine.RunFrames(1, 0.01);
    // If the count is now 10, one more frame makes it 11. Events recorded on an odd frame must
    // wait, which is what the queue length of 3 shows.
    if (engine::Time::FrameCount() % 2 == 0) engine.RunFrames(1, 0.01); // now on an odd frame
    for (const char* name : {"a", "b", "c"})
        log->Record(name, {{"k", name}});
    EXPECT_EQ(log->Queued(), 3u);
    engine.RunFrames(1, 0.01);
    EXPECT_EQ(log->Queued(), 0u);
    std::vector<std::string> sent;
    // Writes out what the service log still holds, so the lines can be read back.
    services->Log().Flush();
    for (const auto& line : AnalyticsLines())
        if (line["service"] == "usage" && line["event"].get<std::string>().size() == 1)
            sent.push_back(line["event"]);
    EXPECT_EQ(sent, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Game_Analytics, CatalogueRulesForTransfersEmptySourcesAndOptionalKeys)
{
    StartServices();
    // The undefined type has two outcomes: a coin transfer is dropped, while a ticket transfer is
    // written with scene "99".
    AnalyticsEvents::RecordCoinTransfer(CoinTransferType::Undefine, 500);
    AnalyticsEvents::RecordAdTicketTransfer(VideoTicketTransferType::Undefine, 1);
    AnalyticsEvents::RecordCoinAddShow("");
    // An absent optional leaves its key out altogether instead of writing an empty value.
    AnalyticsEvents::RecordRateShow(3, std::nullopt, std::string("5"));
    AnalyticsEvents::RecordStoreCustomerStatus({"a", "b", "c"}, {1, 2, 3}, 12, 0);
    AnalyticsEvents::RecordIapPayment(9.99f, 2, "", 77, "factory.no.ads", "T1");
    EXPECT_TRUE(Events("coin_transfer").empty());
    // Fatal, because the next line takes the first element and an empty list has none.
    ASSERT_EQ(Events("ad_ticket_transfer").size(), 1u);
    EXPECT_EQ(Events("ad_ticket_transfer")[0]["params"]["scene"], "99");
    EXPECT_EQ(Events("coin_add_show")[0]["params"]["from"], "no_coin");
    EXPECT_EQ(Keys(Events("rate_show")[0]), (std::vector<std::string>{"record", "star"}));
    const auto customer = Events("x_customer_status")[0]["params"];
    EXPECT_EQ(customer["needs"], "a_b_c");
    EXPECT_EQ(customer["needs_num"], "1_2_3");
    EXPECT_FALSE(customer.contains("ID"));
    const auto pay = Events("iap_payment")[0]["params"];
    EXPECT_EQ(pay["num"], "9.99");
    EXPECT_EQ(pay["source_type"], "0"); // the purchase manager's, not the argument
    EXPECT_FALSE(pay.contains("source_cb_sequence_id"));
}

TEST_F(Game_Analytics, MilestonesGoToAttributionOncePerInstallation)
{
    StartServices();
    // Eleven unlocks give only six events, than_5 to than_10, but the stored count still reaches
    // 11.
    for (int i = 0; i < 11; ++i)
        MilestoneEvents::RecordMachineUnlockMilestone();
    MilestoneEvents::RecordAdRevenueMilestone(1.0f);
    // The second, small amount must not send a revenue milestone again: the two calls together
    // give four for 24h and two for 72h.
    MilestoneEvents::RecordAdRevenueMilestone(0.01f);
    std::vector<std::string> names;
    for (const auto& line : AnalyticsLines())
        if (line["service"] == "attribution") names.push_back(line["event"]);
    const std::vector<std::string> expected = {"ms_active_0_machine_unlock_than_5",
                                               "ms_active_0_machine_unlock_than_6",
                                               "ms_active_0_machine_unlock_than_7",
                                               "ms_active_0_machine_unlock_than_8",
                                               "ms_active_0_machine_unlock_than_9",
                                               "ms_active_0_machine_unlock_than_10",
                                               "ms_active_24h_ltv_040",
                                               "ms_active_24h_ltv_060",
                                               "ms_active_24h_ltv_080",
                                               "ms_active_24h_ltv_100",
                                               "ms_active_72h_ltv_080",
                                               "ms_active_72h_ltv_100"};
    // The list is compared whole, so a repeated or reordered milestone fails too.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(engine::Preferences::GetInt("ms_active_machine_unlock"), 11);
}

// A milestone's count and its sent mark are written into the store straight, not through a proxy: they reach
// the disk within the two seconds a killed game may lose, also while an advert holds the game's time at 0.
TEST_F(Game_Analytics, AMilestonesMarksReachTheDiskWithinTwoSeconds)
{
    StartServices();
    DataSavingHelper::Instance()->FlushAll();
    // The running clock comes first, while the counter does not exist yet; the round at scale 0
    // then starts from a count of 1.
    for (const double scale : {1.0, 0.0})
    {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(static_cast<float>(scale));
        const std::int64_t before = engine::Preferences::GetInt("ms_active_R_imp");
        MilestoneEvents::RecordRewardedImpressionMilestone();
        // Straight after the call the file still has the old state, because the write is delayed.
        // With no earlier count the key is missing, which OnDisk gives as -1.
        EXPECT_EQ(OnDisk("ms_active_R_imp"), before == 0 ? -1 : before);
        // With the clock running 0.7 seconds are enough; at scale 0 the wait is 2.2, just beyond
        // the two-second limit.
        Frames(scale > 0 ? 0.7 : 2.2);
        EXPECT_EQ(OnDisk("ms_active_R_imp"), before + 1);
        // The mark belongs to the first impression, so only the round that started from 0 can
        // check it.
        if (before == 0)
        {
            EXPECT_EQ(OnDisk("ms_active_0_R_imp_than_1_sent"), 1);
        }
    }
}
