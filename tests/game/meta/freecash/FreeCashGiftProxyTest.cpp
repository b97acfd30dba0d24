// The free cash gift's saved state: what a first start stores, the reset of a new level, the unlock time's
// reading of damaged or far texts, a record that is no gift, and the debounced write of a burst of changes.
#include "../../economy/EconomyFixture.h"

#include "game/meta/freecash/FreeCashGiftProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

// Checks the free cash gift's record from both sides: the proxy's model in memory and the JSON
// stored under this key. Changes made through the proxy show in the model at once but reach the
// store only after a quiet spell, so the tests call Settle before they read the JSON. For the
// other direction they put a record in the store first and then build a proxy, which loads it as
// it is constructed.
constexpr const char* Key = FreeCashGiftProxy::RegistryName;

class Game_FreeCashGiftProxy : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        StartEmpty();
    }
    // Runs the fixture on by 3, long enough for a pending debounced write to go out. Reading the
    // JSON without it gives the previous state.
    void Settle() { Run(3); }
};

} // namespace

TEST_F(Game_FreeCashGiftProxy, AFirstStartStoresAnEmptyModelAndAResetClearsIt)
{
    FreeCashGiftProxy proxy;
    Settle();
    ASSERT_TRUE(Has(Key));
    const nlohmann::json first = Json(Key);
    // A first start stores null for the time, whereas a reset stores an empty string, as checked
    // further down. Both stand for no unlock yet, so a reader of the record has to accept either.
    EXPECT_TRUE(first["LastUnlockPriceFloorTsStr"].is_null());
    EXPECT_EQ(first["CurrenLevelHasSpawnCount"], 0);
    EXPECT_TRUE(first["CurrentShowGift"].is_null());
    EXPECT_EQ(first["CurrentLevelClaimCount"], 0);

    proxy.SetLastUnlockPriceFloorTs(1700000000);
    proxy.AddCurrentLevelSpawnCount(1);
    proxy.AddCurrentLevelClaimCount(1);
    proxy.SetCurrenShowGift(FreeCashGiftItem{1100, 1.5, 0, -2, engine::Decimal(1500)});
    // Every field is given a value first, so that one the reset forgets would show up in the
    // stored record.
    proxy.ResetData();
    Settle();
    EXPECT_EQ(proxy.Model().LastUnlockTs(), 0);
    const nlohmann::json reset = Json(Key);
    EXPECT_EQ(reset["LastUnlockPriceFloorTsStr"], "");
    EXPECT_TRUE(reset["CurrentShowGift"].is_null());
    EXPECT_EQ(reset["CurrenLevelHasSpawnCount"], 0);
    EXPECT_EQ(reset["CurrentLevelClaimCount"], 0);
}

TEST_F(Game_FreeCashGiftProxy, TheUnlockTimeReadsBackAsAWholeNumberOfSecondsOrZero)
{
    {
        FreeCashGiftProxy proxy;
        // Past the year 2038, which a 32-bit time cannot hold.
        proxy.SetLastUnlockPriceFloorTs(4102444800);
        EXPECT_EQ(proxy.Model().LastUnlockTs(), 4102444800);
        Settle();
        EXPECT_EQ(Json(Key)["LastUnlockPriceFloorTsStr"], "4102444800");
    }
    // The whole text has to be a number: "12abc" gives 0, not 12. Negative times give 0 too, and
    // so do the twenty nines, which exceed the 64-bit maximum of 9223372036854775807.
    const struct
    {
        const char* stored;
        std::int64_t reads;
    } cases[] = {
        {"1700000000", 1700000000}, {"abc", 0}, {"12abc", 0}, {"", 0}, {"-5", 0}, {"99999999999999999999", 0},
    };
    for (const auto& c : cases)
    {
        FreeCashGiftModel model;
        model.LastUnlockPriceFloorTsStr = c.stored;
        EXPECT_EQ(model.LastUnlockTs(), c.reads) << '"' << c.stored << '"';
    }
}

TEST_F(Game_FreeCashGiftProxy, AStoredGiftComesBackOnlyWithItsCashAndItsFloor)
{
    const struct
    {
        const char* gift;
        bool restored;
    } cases[] = {
        {R"({"RelatePriceFloorId":1100,"x":1.5,"y":0,"z":-2,"Cash":1500})", true},
        {R"({"RelatePriceFloorId":1100,"x":1.5,"y":0,"z":-2,"Cash":0})", false},
        {R"({"RelatePriceFloorId":0,"x":1.5,"y":0,"z":-2,"Cash":1500})", false},
    };
    for (const auto& c : cases)
    {
        // The record must be in the store before the proxy is built. Only the gift differs between
        // the cases: one complete, one with no cash, one with floor 0.
        Put(Key, std::string(
                     R"({"LastUnlockPriceFloorTsStr":"5","CurrenLevelHasSpawnCount":1,"CurrentShowGift":)") +
                     c.gift + R"(,"CurrentLevelClaimCount":0})");
        FreeCashGiftProxy proxy;
        const FreeCashGiftItem* gift = proxy.Model().Gift();
        EXPECT_EQ(gift != nullptr, c.restored) << c.gift;
        if (gift)
        {
            EXPECT_EQ(gift->RelatePriceFloorId, 1100);
            EXPECT_DOUBLE_EQ(gift->x, 1.5);
            EXPECT_DOUBLE_EQ(gift->z, -2);
            EXPECT_EQ(gift->Cash, engine::Decimal(1500));
        }
        // A gift that is turned down does not take the rest of the record with it: the spawn count
        // of 1 is still read.
        EXPECT_EQ(proxy.Model().CurrenLevelHasSpawnCount, 1);
    }
}

TEST_F(Game_FreeCashGiftProxy, ABurstOfChangesIsWrittenOnceItSettles)
{
    FreeCashGiftProxy proxy;
    Settle();
    proxy.AddCurrentLevelSpawnCount(1);
    proxy.AddCurrentLevelSpawnCount(1);
    proxy.AddCurrentLevelSpawnCount(1);
    // The store still holds the 0 from the first Settle, although the model has already counted
    // three changes.
    EXPECT_EQ(Json(Key)["CurrenLevelHasSpawnCount"], 0) << "nothing is written while the burst goes on";
    EXPECT_TRUE(DataSavingHelper::Instance()->IsPending(Key));
    Settle();
    // The single write carries the final total of 3, and nothing stays pending after it.
    EXPECT_EQ(Json(Key)["CurrenLevelHasSpawnCount"], 3);
    EXPECT_FALSE(DataSavingHelper::Instance()->IsPending(Key));
}
