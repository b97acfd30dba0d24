// The money's one path: a credit moves its currency, is recorded once as its source names it and is on disk
// before its flight starts; a spend the player cannot pay is refused whole; bad rows and counts give nothing.
#include "../services/ServicesFixture.h"

#include <sqlite3.h>

#include "game/economy/Grants.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"

using namespace Quindle;
using namespace services_test;

namespace
{

// The tests send money through Rewards::Give and Rewards::TrySpend and compare up to three views
// of the result: the balances in the proxies, the transfers in the analytics lines, and the values
// in the preferences database. The database is read over a separate connection, so a change that
// is only in memory does not pass for a saved one. Within a test the money and the records add up
// from step to step, which is why balances and counts are taken first and differences compared.
class Game_Rewards : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        StartServices();
    }
    ItemProxy& Items() { return *ProxyManager::Get<ItemProxy>(); }
    engine::Decimal Cash() { return Items().ItemDecimalCount(ItemProxy::CashId); }
    // The player's money as the next launch would read it after a kill now.
    nlohmann::json OnDisk(const std::string& key)
    {
        // Both stay as they are if a step below fails, which ends in a null result.
        sqlite3* db = nullptr;
        std::string text;
        if (sqlite3_open((dir.Path() / "preferences.db").c_str(), &db) == SQLITE_OK)
        {
            sqlite3_stmt* row = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &row, nullptr) ==
                SQLITE_OK)
            {
                // Parameters count from 1 and columns from 0. SQLITE_TRANSIENT makes SQLite take
                // its own copy of the key.
                sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                // A missing key gives no row. The column's text belongs to the statement and is
                // copied before the finalize below frees it.
                if (sqlite3_step(row) == SQLITE_ROW)
                    text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            }
            // Does nothing on a null statement, so it also fits a failed prepare. It has to come
            // before the close, which is refused while a statement is open.
            sqlite3_finalize(row);
        }
        sqlite3_close(db);
        // Broken JSON gives a discarded value here instead of an exception. The callers' value()
        // throws on that and on null, so a missing save cannot pass as a good one.
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    }
    // Every transfer recorded, as (event, scene, value).
    std::vector<std::tuple<std::string, std::string, std::string>> Transfers()
    {
        std::vector<std::tuple<std::string, std::string, std::string>> out;
        for (auto& e : AnalyticsLines())
        {
            const std::string name = e["event"];
            // Other events are skipped, so they do not disturb the counts the tests compare.
            if (name == "coin_transfer" || name == "diamond_transfer" || name == "ad_ticket_transfer")
                out.emplace_back(name, e["params"]["scene"], e["params"]["value"]);
        }
        return out;
    }
};

// A record holds its scene as the enum's number in text. The auto parameter lets one helper serve
// the cash, diamond and ticket enums.
std::string Scene(auto type)
{
    return std::to_string(static_cast<int>(type));
}

} // namespace

TEST_F(Game_Rewards, ACreditIsRecordedOnceAsItsSourceSaysAndIsOnDiskBeforeItsFlight)
{
    using T = std::tuple<std::string, std::string, std::string>;
    struct Case
    {
        // Names the case in a failure message.
        const char* what;
        std::string_view row;
        engine::Decimal count;
        TransferSource source;
        std::optional<T> record; // none: the source records nothing
        // The expected changes, not the balances: the cases run one after another on the same
        // player.
        engine::Decimal cash;
        int diamonds, tickets;
    };
    // In the 12.6 case the balance rises by the full 12.6 while the record says "12". The two
    // cases with an empty source take their record from the reward row itself.
    const Case cases[] = {
        {"free cash", Rewards::CashRow, 1200, CoinTransferType::FreeCashUI,
         T{"coin_transfer", Scene(CoinTransferType::FreeCashUI), "1200"}, 1200, 0, 0},
        {"a sale's fraction: the count is the whole part", Rewards::CashRow, engine::Decimal::Parse("12.6"),
         TransferSource::Stream(CoinTransferType::Store),
         T{"coin_transfer", Scene(CoinTransferType::Store), "12"}, engine::Decimal::Parse("12.6"), 0, 0},
        {"home land diamonds", Rewards::DiamondRow, 7, DiamondTransferType::HomeLand,
         T{"diamond_transfer", Scene(DiamondTransferType::HomeLand), "7"}, 0, 7, 0},
        {"the row's own record",
         "reward.sign_in",
         5,
         {},
         T{"diamond_transfer", Scene(DiamondTransferType::SignIn), "5"},
         0,
         5,
         0},
        {"a won level's diamonds",
         "reward.level_win",
         3,
         {},
         T{"diamond_transfer", Scene(DiamondTransferType::CandyGame), "3"},
         0,
         3,
         0},
        {"the first tickets", Rewards::TicketRow, 2, VideoTicketTransferType::Level2Give,
         T{"ad_ticket_transfer", Scene(VideoTicketTransferType::Level2Give), "2"}, 0, 0, 2},
        {"an undefined source: credited, not recorded", Rewards::CashRow, 40, CoinTransferType::Undefine,
         std::nullopt, 40, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Taken anew in each pass, since earlier cases leave their money behind: before the
        // level's 3 diamonds the player already has 7 + 5 = 12.
        const engine::Decimal cash = Cash();
        const int diamonds = User().Diamond(), tickets = User().VideoTicket();
        const std::size_t recorded = Transfers().size();
        int flown = 0;
        nlohmann::json seenByFlight;
        // The callback reads the database at the moment the flight starts. A read after Give
        // returns could not tell a save made in time from one made too late.
        ASSERT_TRUE(Rewards::Give(c.row, c.count, c.source,
                                  [&]
                                  {
                                      ++flown;
                                      seenByFlight = OnDisk("UserProxy");
                                  }));
        // Exactly one flight, and it has started by the time Give returns.
        EXPECT_EQ(flown, 1);
        EXPECT_EQ(Cash() - cash, c.cash);
        EXPECT_EQ(User().Diamond() - diamonds, c.diamonds);
        EXPECT_EQ(User().VideoTicket() - tickets, c.tickets);
        const auto all = Transfers();
        // ASSERT, because back() below needs an entry. For an undefined source the count must stay
        // as it was.
        ASSERT_EQ(all.size(), recorded + (c.record ? 1 : 0));
        if (c.record)
        {
            EXPECT_EQ(all.back(), *c.record);
        }
        // Stream sources are left out: being on disk at the flight is expected only of the others.
        if (!c.source.stream)
        {
            // The default of -1 matches no balance here, so a missing member fails.
            EXPECT_EQ(seenByFlight.value("Diamond", -1), User().Diamond())
                << "on disk when the flight starts";
            EXPECT_EQ(seenByFlight.value("VideoTicket", -1), User().VideoTicket());
        }
    }
    // Cash is stored rounded: 1200 + 12.6 + 40 is 1252.6 in memory and 1253 in the save.
    EXPECT_EQ(OnDisk("ItemProxy")["items"][0].value("decimalCount", -1.0),
              engine::Decimal::Round(Cash()).ToDouble())
        << "the cash too";
}

TEST_F(Game_Rewards, ARowThatIsNotThereACountNotAboveZeroOrAFractionOfDiamondsGivesNothingAndFliesNothing)
{
    const int diamonds = User().Diamond();
    const engine::Decimal cash = Cash();
    int flown = 0;
    // Shared by the four calls, so a single zero at the end covers them together.
    const auto flight = [&flown] { ++flown; };
    EXPECT_FALSE(Rewards::Give("reward.not_a_row", 5, {}, flight));
    EXPECT_FALSE(Rewards::Give(Rewards::DiamondRow, 0, DiamondTransferType::Task, flight));
    EXPECT_FALSE(Rewards::Give(Rewards::CashRow, -100, CoinTransferType::BoxOfCash, flight));
    // Refused outright, not cut down to 2. Only the currency makes the difference: cash does take
    // a fraction, as the 12.6 case shows.
    EXPECT_FALSE(
        Rewards::Give(Rewards::DiamondRow, engine::Decimal::Parse("2.5"), DiamondTransferType::Task, flight));
    EXPECT_EQ(flown, 0);
    EXPECT_EQ(User().Diamond(), diamonds);
    EXPECT_EQ(Cash(), cash);
    EXPECT_TRUE(Transfers().empty());
}

TEST_F(Game_Rewards, ASpendIsRefusedWholeWhenThePlayerCannotPayAndOtherwiseRecordedAndSaved)
{
    // The Undefine sources credit the money without a record, so only the spends below add
    // transfers.
    ASSERT_TRUE(Rewards::Give(Rewards::CashRow, 1000, CoinTransferType::Undefine));
    ASSERT_TRUE(Rewards::Give(Rewards::DiamondRow, 40, DiamondTransferType::Undefine));
    ASSERT_TRUE(Rewards::Give(Rewards::TicketRow, 1, VideoTicketTransferType::Undefine));
    const std::size_t before = Transfers().size();

    // One more than the balance in both currencies, the closest amount that must fail. Nothing is
    // taken in part: 1000 and 40 are still there afterwards.
    EXPECT_FALSE(Rewards::TrySpend(Currency::Cash, 1001, CoinTransferType::StoreUpgrade));
    EXPECT_FALSE(Rewards::TrySpend(Currency::Diamonds, 41, DiamondTransferType::Update));
    // A negative price would otherwise raise the balance to 1005.
    EXPECT_FALSE(Rewards::TrySpend(Currency::Cash, -5, CoinTransferType::StoreUpgrade));
    EXPECT_EQ(Cash(), engine::Decimal(1000));
    EXPECT_EQ(User().Diamond(), 40);
    EXPECT_EQ(Transfers().size(), before) << "a refused spend records nothing";

    EXPECT_TRUE(Rewards::TrySpend(Currency::Cash, 300, CoinTransferType::StoreUpgrade));
    EXPECT_TRUE(Rewards::TrySpend(Currency::Diamonds, 30, DiamondTransferType::Update));
    EXPECT_TRUE(Rewards::TrySpend(Currency::VideoTickets, 1, VideoTicketTransferType::CBeltUpgrade));
    // The only ticket went with the call before, so the same spend now fails and leaves no fourth
    // record.
    EXPECT_FALSE(Rewards::TrySpend(Currency::VideoTickets, 1, VideoTicketTransferType::CBeltUpgrade));
    EXPECT_EQ(Cash(), engine::Decimal(700));
    EXPECT_EQ(User().Diamond(), 10);
    EXPECT_EQ(User().VideoTicket(), 0);
    using T = std::tuple<std::string, std::string, std::string>;
    const auto all = Transfers();
    // ASSERT, because the entries are read by index below. Spends are recorded in the order they
    // were made and with a minus sign.
    ASSERT_EQ(all.size(), before + 3);
    EXPECT_EQ(all[before], (T{"coin_transfer", Scene(CoinTransferType::StoreUpgrade), "-300"}));
    EXPECT_EQ(all[before + 1], (T{"diamond_transfer", Scene(DiamondTransferType::Update), "-30"}));
    EXPECT_EQ(all[before + 2], (T{"ad_ticket_transfer", Scene(VideoTicketTransferType::CBeltUpgrade), "-1"}));
    // Read with no game time in between, so the save must come from the spend itself.
    EXPECT_EQ(OnDisk("UserProxy").value("Diamond", -1), 10) << "saved with the spend";
}
