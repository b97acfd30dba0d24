// The rank ladder's rivals and ranks: one draw a day of play kept in the save, a name pool smaller than the
// rivals, the player placed among them (ties, no cash, richer than all) and the rank between two slots.
#include "../../economy/EconomyFixture.h"

#include <set>
#include <sstream>

#include "engine/time/Calendar.h"
#include "game/core/Constant.h"
#include "game/core/LocalDateTime.h"
#include "game/economy/ItemProxy.h"
#include "game/meta/rank/RankProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

std::map<std::string, std::string> Tables(int names)
{
    auto t = economy_test::DefaultTables();
    std::ostringstream values, pool;
    for (int i = 1; i <= 12; ++i)
    {
        // Slot i draws from a range of its own, falling from slot to slot.
        const long hi = 130000 - 10000 * i, lo = hi - 5000;
        values << "r|" << i << "|" << i << "|" << lo << "|" << hi << "|t\n";
    }
    t["RankValueConfig"] = values.str();
    for (int i = 1; i <= names; ++i)
        pool << "|" << i << "|Name" << i << "\n";
    t["RankNameConfig"] = pool.str();
    t["RankTitleConfig"] = "a|100|6|a|6001|12\n";
    return t;
}

class Game_RankProxy : public EconomyTest
{
protected:
    void Begin(int names)
    {
        LoadTables(Tables(names));
        engine::Preferences::SetString(Constant::Setting::LoginDateTimeRecord,
                                       LocalDateTime::Now().ToString());
        Start();
    }
    void TearDown() override
    {
        engine::Calendar::ResetClock();
        EconomyTest::TearDown();
    }
    static RankProxy& Rank() { return *RankProxy::Get(); }
    static void SetCash(std::int64_t cash)
    {
        ItemProxy& items = *ProxyManager::Get<ItemProxy>();
        const engine::Decimal now = items.ItemDecimalCount(ItemProxy::CashId);
        items.AddItem(ItemProxy::CashId, 0, CoinTransferType::Undefine, engine::Decimal(cash) - now);
    }
};

} // namespace

TEST_F(Game_RankProxy, RivalsAreDrawnOnceADayOfPlayAndKeptInTheSave)
{
    Begin(40);
    const auto first = Rank().GetFreshRandomMoneyRangeAndName();
    ASSERT_EQ(Rank().Rivals().size(), 12u);
    std::set<std::string> names;
    for (const RankEntry& r : Rank().Rivals())
    {
        names.insert(r.name);
        const long hi = 130000 - 10000 * (r.slot + 1);
        EXPECT_GE(r.amount, hi - 5000) << r.slot;
        EXPECT_LE(r.amount, hi) << r.slot;
    }
    EXPECT_EQ(names.size(), 12u) << "every rival has a name of its own";
    Run(1);
    EXPECT_EQ(Json(RankProxy::RegistryName)["SaveFreshRankDay"], 0);

    // Later the same day, and after a restart: the same rivals.
    Restart();
    const auto again = Rank().GetFreshRandomMoneyRangeAndName();
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i].name + std::to_string(again[i].amount),
                  first[i].name + std::to_string(first[i].amount));

    // The next day of play draws them again.
    engine::Calendar::SetClockOffset(24 * 3600 * 1000LL + 60'000);
    Rank().GetFreshRandomMoneyRangeAndName();
    EXPECT_EQ(Rank().Model().SaveFreshRankDay, 1);
    EXPECT_EQ(Rank().Model().GetRankTitleId, std::vector<int>{RankProxy::FirstTitleId});
}

TEST_F(Game_RankProxy, APoolSmallerThanTheRivalsStillNamesEachOnce)
{
    Begin(3);
    Rank().GetFreshRandomMoneyRangeAndName();
    std::set<std::string> names;
    for (const RankEntry& r : Rank().Rivals())
        names.insert(r.name);
    EXPECT_EQ(names.size(), 12u);
}

TEST_F(Game_RankProxy, ThePlayerStandsBeforeTheFirstRivalTheCashReaches)
{
    Begin(40);
    Rank().GetFreshRandomMoneyRangeAndName();
    const auto& rivals = Rank().Rivals();
    const auto placeOf = []
    {
        const auto list = Rank().GetInsertPlayerRankDic(Rank().Rivals());
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].IsPlayer()) return static_cast<int>(i);
        return -1;
    };
    SetCash(0);
    EXPECT_EQ(placeOf(), 11) << "no cash: just before the last rival";
    SetCash(10'000'000);
    EXPECT_EQ(placeOf(), 0);
    EXPECT_EQ(Rank().GetPlayerCurrentRankNum(), 1);
    SetCash(rivals[4].amount);
    EXPECT_EQ(placeOf(), 4) << "before a rival of the same amount";
    EXPECT_EQ(Rank().GetPlayerCurrentRankNum(), 5);
}

TEST(Game_RankLadder, TheRankIsSharedBetweenTwoSlotsAndNeverDividesByZero)
{
    // Ten rich rivals, then slots of ranks 20 and 30 (and a last one of 40).
    std::vector<RankEntry> rivals;
    std::vector<int> ranks;
    for (int i = 0; i < 10; ++i)
    {
        rivals.push_back({1'000'000 - i * 1000, "r", i});
        ranks.push_back(i + 1);
    }
    rivals.push_back({2000, "a", 10});
    ranks.push_back(20);
    rivals.push_back({1000, "b", 11});
    ranks.push_back(30);
    rivals.push_back({500, "c", 12});
    ranks.push_back(40);
    const struct
    {
        std::int64_t cash;
        int rank;
    } cases[] = {
        {2'000'000, 1}, {995'500, 6}, {1500, 25}, {1000, 30}, {1999, 21}, {750, 35}, {0, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RankProxy::RankOf(c.cash, rivals, ranks), c.rank) << c.cash;
    // The last two rivals of one amount and the player poorer than both: the slot's own rank, no division
    // by zero.
    rivals[12].amount = rivals[11].amount;
    EXPECT_EQ(RankProxy::RankOf(100, rivals, ranks), 40);
    EXPECT_EQ(RankProxy::RankOf(5, {}, ranks), 40) << "no rivals: the last slot's rank";
}
