// The item proxy: a new player's inventory, the cash balance as an exact decimal, its whole-number
// save, and the rules of adding and spending.
#include "EconomyFixture.h"

#include "game/core/Constant.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;
using engine::Decimal;

namespace
{

class Game_ItemProxy : public EconomyTest
{
protected:
    // Fetched anew each time, since Start and Restart destroy the proxy a kept reference would
    // point to.
    ItemProxy& Items() { return *ProxyManager::Get<ItemProxy>(); }
    Decimal StoredCash()
    {
        const nlohmann::json stored = Json("ItemProxy");
        for (const auto& item : stored["items"])
            if (item["itemId"] == 1) return Decimal::Parse(item["decimalCount"].dump());
        // A missing cash entry gives -1, which cannot be mistaken for a balance of zero.
        return Decimal(-1);
    }
};

} // namespace

TEST_F(Game_ItemProxy, ANewPlayerHoldsOneEmptyEntryPerItemRow)
{
    Start();
    Run(0.5);
    const auto items = Json("ItemProxy")["items"];
    // One entry per Item row, in row order, which puts 1002 at index 2.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], nlohmann::json::parse(R"({"itemId":1,"count":0,"decimalCount":0})"));
    EXPECT_EQ(items[2]["itemId"], 1002);
}

TEST_F(Game_ItemProxy, CashFromBeforeTheDecimalAmountKeepsItsBalance)
{
    // An amount of zero beside a count of 500 marks the older form of save: the count is taken as
    // the balance and then saved as the amount.
    Put("ItemProxy", R"({"items":[{"itemId":1,"count":500,"decimalCount":0}]})");
    Start();
    EXPECT_EQ(Items().ItemDecimalCount(1), Decimal(500));
    Run(0.5);
    EXPECT_EQ(StoredCash(), Decimal(500)) << "and is saved again";
}

TEST_F(Game_ItemProxy, CashKeepsItsFractionsWhileStoredAmountsAreRoundedHalfToEven)
{
    struct Case
    {
        const char* add;
        const char* stored;
    };
    // Ties go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4. The last case has more
    // digits than a double holds exactly, so a detour through double on the way to the disk or
    // back would show.
    const Case cases[] = {{"10.6", "11"}, {"2.5", "2"},  {"3.5", "4"},
                          {"0.5", "0"},   {"1.49", "1"}, {"123456789012345678.5", "123456789012345678"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.add);
        // Wipes the previous case's save, so that each case adds to a balance of zero.
        engine::Preferences::DeleteAll();
        Start();
        const Decimal amount = Decimal::Parse(c.add);
        // The count passed is 0: the balance follows the decimal amount alone.
        ASSERT_TRUE(Items().AddItem(1, 0, CoinTransferType::Undefine, amount));
        EXPECT_EQ(Items().ItemDecimalCount(1), amount) << "the live balance is exact";
        Restart();
        EXPECT_EQ(Items().ItemDecimalCount(1), Decimal::Parse(c.stored));
    }
    // Two plus a half is stored as two.
    Items().UseItem(1, 0, CoinTransferType::Undefine, Items().ItemDecimalCount(1));
    // The last case's balance has just been spent, so this makes 2 + 0.5 = 2.5, a tie that goes
    // down to the even 2.
    Items().AddItem(1, 2, CoinTransferType::Undefine, Decimal(2));
    Items().AddItem(1, 0, CoinTransferType::Undefine, Decimal::Parse("0.5"));
    Restart();
    EXPECT_EQ(Items().ItemDecimalCount(1), Decimal(2));
}

TEST_F(Game_ItemProxy, CashCountsTowardsEarningsAndAnnouncesOnce)
{
    Start();
    int changes = 0;
    EventManager::Instance().AddEventListener(Constant::Event::CurrencyChange,
                                              [&](const EventArgList&) { ++changes; });
    // Earnings grow by 10, not by the 11 that rounding 10.9 would give.
    EXPECT_TRUE(Items().AddItem(1, 10, CoinTransferType::Store, Decimal::Parse("10.9")));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ProxyManager::Get<UserProxy>()->CurrentEarnCoin(), 10);
    EXPECT_EQ(ProxyManager::Get<UserProxy>()->SumEarnCoin(), 10);
    EXPECT_TRUE(Items().AddItem(1001, 4, CoinTransferType::Undefine, Decimal(0)));
    EXPECT_EQ(changes, 1) << "only cash is announced";
    // Without a table row the call fails and leaves no empty entry behind.
    EXPECT_FALSE(Items().AddItem(77, 1, CoinTransferType::Undefine, Decimal(1))) << "no table row";
    EXPECT_EQ(Items().GetItem(77), nullptr);
}

TEST_F(Game_ItemProxy, SpentCashStaysSpentAcrossARestart)
{
    Start();
    Items().AddItem(1, 1, CoinTransferType::Undefine, Decimal(1));
    // Spending 0.6 of 1 leaves 0.4, which is stored as 0. If the count were still saved as 1, the
    // load would take it for the older form of save and hand the whole 1 back.
    EXPECT_TRUE(Items().UseItem(1, 0, CoinTransferType::PorterUpgrade, Decimal::Parse("0.6")));
    EXPECT_EQ(Items().ItemDecimalCount(1), Decimal::Parse("0.4"));
    Run(0.5);
    Restart();
    EXPECT_LE(Items().ItemDecimalCount(1), Decimal::Parse("0.4")) << "not the whole count back";
    Items().AddItem(1, 2, CoinTransferType::Undefine, Decimal::Parse("2.4"));
    Run(0.5);
    Restart();
    // 0 + 2.4 is stored as 2. Had the 0.4 survived the first restart, 2.8 would have been stored
    // as 3.
    EXPECT_EQ(Items().ItemDecimalCount(1), Decimal(2)) << "a stored whole amount reads back as it is";
}

TEST_F(Game_ItemProxy, SpendingStopsTheAmountAtZeroButNotTheCount)
{
    Start();
    Items().AddItem(1, 15, CoinTransferType::Undefine, Decimal(15));
    // Spending more than is held still returns true. The amount stops at 0, while the count goes
    // on to 15 - 20 = -5, so a caller that must refuse has to compare the balance first.
    EXPECT_TRUE(Items().UseItem(1, 20, CoinTransferType::PorterUpgrade, Decimal(20)));
    EXPECT_EQ(Items().ItemDecimalCount(1), Decimal(0));
    EXPECT_EQ(Items().ItemCount(1), -5);
    EXPECT_FALSE(Items().HasItem(1));

    Items().GetItem(1)->count = 3;
    EXPECT_FALSE(Items().HasItem(1)) << "cash is held by its amount, not its count";
    // Other items are held by their count, so an amount of zero does not matter here.
    Items().AddItem(1001, 2, CoinTransferType::Undefine, Decimal(0));
    EXPECT_TRUE(Items().HasItem(1001));
    Items().ClearStackItems();
    EXPECT_FALSE(Items().HasItem(1001)) << "type 2 is a stacked item";
}
