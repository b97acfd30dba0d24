// The free cash gift in the world of its A/B group: two minutes after an unlock a player short of the
// cheapest floor's price finds that price lying beside it; it comes back after a restart, pays once when
// stood on (on disk at once), goes unpaid when its floor is unlocked otherwise, and never comes on level 1
// or 4, nor more than three times a level. A clock set back never makes the wait longer.
#include <gtest/gtest.h>

#include "../../world/boosts/BoostsRig.h"
#include "FreeCashRig.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/meta/freecash/FreeCashGiftManager.h"
#include "game/meta/freecash/FreeCashGiftProxy.h"
#include "game/meta/freecash/FreeCashPriceFloorGift.h"
#include "game/world/level/GameManager.h"
#include "game/world/pads/PriceFloor.h"

using namespace Quindle;

namespace
{

// The A/B group the gift belongs to, chosen for the player by the store's test switch.
constexpr const char* InGroup = "TEST_DIV_FREE_CASH_UNLOCK_PRICE_V350_0830";
constexpr std::int64_t T0 = 1'900'000'000;

using freecash_test::Cash;
void SpendAll()
{
    const std::int64_t cash = Cash();
    ProxyManager::Get<ItemProxy>()->UseItem(ItemProxy::CashId, static_cast<int>(cash),
                                            CoinTransferType::Undefine, engine::Decimal(cash));
}
FreeCashGiftManager& Manager()
{
    return *FreeCashGiftManager::Instance();
}
const FreeCashGiftModel& Model()
{
    return ProxyManager::Instance()
        .RetrieveProxy<FreeCashGiftProxy>(FreeCashGiftProxy::RegistryName)
        ->Model();
}
FreeCashPriceFloorGift* Lying()
{
    FreeCashPriceFloorGift* gift = Manager().Gift();
    return gift && !gift->IsLeaving() ? gift : nullptr;
}

class Game_FreeCashGift : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameClock::Set([this] { return now; });
    }
    void TearDown() override { GameClock::Set(nullptr); }
    // A player of the gift's group at world `level`, who bought no adverts, in `folder` when given.
    static std::unique_ptr<test::StartupRig> Start(int level, const std::filesystem::path& folder = {})
    {
        test::StartupSettings settings = boosts_test::AtLevel(level);
        settings.ints.push_back({"AD_ISVIP_FLAG", 1});
        settings.ints.push_back({InGroup, 1});
        auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, settings, true, folder);
        if (!boosts_test::ReachPlaying(*rig)) return nullptr;
        return rig;
    }
    // An unlock at `now`, the clock moved on by `seconds`, and the next ticks run.
    bool SpawnsAfter(test::StartupRig& rig, std::int64_t seconds)
    {
        Manager().StartCountDown();
        now += seconds;
        rig.Frames(2 * 60 + 10);
        return Lying() != nullptr;
    }

    std::int64_t now = T0;
};

} // namespace

TEST_F(Game_FreeCashGift, ComesTwoMinutesAfterAnUnlockStaysOverARestartAndPaysOnceWhenStoodOn)
{
    test::ScratchDir store;
    auto rig = Start(2, store.Path());
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(Lying(), nullptr) << "a player who can pay the cheapest floor gets nothing";
    EXPECT_EQ(Model().CurrenLevelHasSpawnCount, 0);

    SpendAll();
    EXPECT_FALSE(SpawnsAfter(*rig, 119));
    // Another unlock starts the two minutes again.
    EXPECT_FALSE(SpawnsAfter(*rig, 119));
    now += 1;
    rig->Frames(70);
    FreeCashPriceFloorGift* gift = Lying();
    ASSERT_NE(gift, nullptr);
    PriceFloor* floor = FreeCashGiftManager::ChooseFloor();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(gift->coin, floor->InitPrice());
    EXPECT_EQ(gift->PriceFloorId, floor->unlockItemId);
    EXPECT_FALSE(Manager().Counting());
    EXPECT_EQ(Model().CurrenLevelHasSpawnCount, 1);
    ASSERT_NE(Model().Gift(), nullptr);
    const engine::Vector3 at = gift->GetTransform().GetPosition();
    const std::int64_t price = gift->coin;

    // A restart puts the same gift back in the same place.
    rig.reset();
    rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, test::StartupSettings{}, true, store.Path());
    ASSERT_TRUE(boosts_test::ReachPlaying(*rig));
    rig->Frames(30);
    gift = Lying();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->coin, price);
    EXPECT_LT((gift->GetTransform().GetPosition() - at).Magnitude(), 0.01f);
    EXPECT_EQ(Model().CurrenLevelHasSpawnCount, 1) << "a gift put back is not a new one";

    // Stood on for a second: paid once, its record gone and counted.
    const std::int64_t before = Cash();
    boosts_test::PlaceAt(gift->GetTransform().GetPosition());
    ASSERT_TRUE(rig->RunUntil([] { return Lying() == nullptr; }, 240));
    EXPECT_EQ(Cash(), before + price);
    EXPECT_EQ(freecash_test::CashOnDisk(rig->DataFolder()), before + price) << "saved before the coins fly";
    EXPECT_EQ(Model().Gift(), nullptr);
    EXPECT_EQ(Model().CurrentLevelClaimCount, 1);
    boosts_test::PlaceAt(at + engine::Vector3{0, 0, 8});
    rig->Frames(180);
    EXPECT_EQ(Cash(), before + price) << "the coins landing add nothing";
}

TEST_F(Game_FreeCashGift, GoesUnpaidWithItsFloorAndComesAtMostThreeTimesALevel)
{
    auto rig = Start(2);
    ASSERT_NE(rig, nullptr);
    SpendAll();
    for (int round = 1; round <= 3; ++round)
    {
        ASSERT_TRUE(SpawnsAfter(*rig, 121)) << "gift " << round;
        const int id = Lying()->PriceFloorId;
        // Its floor unlocked by other means: the gift goes and pays nothing.
        EventManager::Instance().NotifyEvent(Constant::Event::OnUnlockAnItem, {EventArg(id)});
        rig->Frames(30);
        EXPECT_EQ(Lying(), nullptr);
        EXPECT_EQ(Model().Gift(), nullptr);
        EXPECT_EQ(Cash(), 0);
    }
    EXPECT_FALSE(SpawnsAfter(*rig, 121)) << "three a level";
    EXPECT_EQ(Model().CurrenLevelHasSpawnCount, 3);
}

TEST_F(Game_FreeCashGift, AClockSetBackStartsTheWaitAgainFromItsNewTime)
{
    auto rig = Start(3);
    ASSERT_NE(rig, nullptr);
    SpendAll();
    // A gift the level's start may have brought goes with its floor first.
    if (FreeCashPriceFloorGift* first = Lying())
        EventManager::Instance().NotifyEvent(Constant::Event::OnUnlockAnItem,
                                             {EventArg(first->PriceFloorId)});
    rig->Frames(30);
    ASSERT_EQ(Lying(), nullptr);
    const int spawned = Model().CurrenLevelHasSpawnCount;
    Manager().StartCountDown();
    now -= 100000;
    rig->Frames(70);
    EXPECT_EQ(Model().LastUnlockTs(), now);
    EXPECT_TRUE(Manager().Counting());
    now += 119;
    rig->Frames(70);
    EXPECT_EQ(Lying(), nullptr);
    now += 1;
    rig->Frames(70);
    EXPECT_NE(Lying(), nullptr);
    EXPECT_EQ(Model().CurrenLevelHasSpawnCount, spawned + 1);
}

TEST_F(Game_FreeCashGift, NeverComesOnTheFirstOrTheFourthLevel)
{
    for (int level : {1, 4})
    {
        auto rig = Start(level);
        ASSERT_NE(rig, nullptr) << level;
        SpendAll();
        EXPECT_FALSE(SpawnsAfter(*rig, 121)) << "level " << level;
        EXPECT_EQ(Model().CurrenLevelHasSpawnCount, 0) << "level " << level;
    }
}
