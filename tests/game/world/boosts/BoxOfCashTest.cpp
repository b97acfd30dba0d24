// The box of cash in the world: a player out of cash on a price floor is offered one beside it; standing on
// it pays its amount once, for free the first time, then only after an advert that completes.
#include <gtest/gtest.h>

#include "BoostsRig.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/ServiceHub.h"
#include "game/services/ads/CPAdManager.h"
#include "game/world/boosts/BoxOfCash.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/player/Boss.h"
#include "sdk/ads/LocalAds.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

// The floor that opens the second section of world level 2 (1500 cash).
constexpr int SectionFloor = 1100;

class Game_BoxOfCash : public ::testing::Test
{
protected:
    static GameManager* World() { return GameManager::Instance(); }
    static double Cash()
    {
        const ItemProxy* items = ProxyManager::Get<ItemProxy>();
        return items ? items->ItemDecimalCount(ItemProxy::CashId).ToDouble() : 0;
    }
    static std::vector<BoxOfCash*> Boxes()
    {
        std::vector<BoxOfCash*> out;
        for (BoxOfCash* b : World()->Registry().Units<BoxOfCash>())
            if (!b->IsLeaving()) out.push_back(b);
        return out;
    }
    static sdk::ads::LocalAds& Ads() { return boosts_test::Ads(); }
    static void PlaceAt(engine::Vector3 world) { boosts_test::PlaceAt(world); }
    static void PlaceLocal(engine::Vector3 local) { boosts_test::PlaceLocal(local); }

    // World level 2 with its cash spent: standing on the section's floor offers a box of cash beside it.
    BoxOfCash* Offer()
    {
        rig = boosts_test::StartAt(2);
        if (!rig) return nullptr;
        // The floor's starting cash is spent elsewhere.
        const int cash = static_cast<int>(Cash());
        ProxyManager::Get<ItemProxy>()->UseItem(ItemProxy::CashId, cash, CoinTransferType::Undefine,
                                                engine::Decimal(cash));
        PlaceLocal(World()->GetPriceFloorPoolTransform(SectionFloor)->LocalPos);
        if (!rig->RunUntil([] { return !Boxes().empty(); }, 600)) return nullptr;
        // Off the floor again, beside the box.
        PlaceLocal(World()->GetPriceFloorPoolTransform(SectionFloor)->LocalPos + engine::Vector3{0, 0, 6});
        rig->Frames(30);
        return Boxes().front();
    }

    std::unique_ptr<test::StartupRig> rig;
};

} // namespace

TEST_F(Game_BoxOfCash, TheFirstBoxIsFreeAndPaysItsAmountOnce)
{
    BoxOfCash* box = Offer();
    ASSERT_NE(box, nullptr) << "a player out of cash on a floor is offered a box";
    EXPECT_EQ(Boxes().size(), 1u);
    ASSERT_TRUE(ABTestManager::GetIsRewardPropFirstFree(RewardPropFirstFreeType::ToolGift));
    const int coin = box->coin;
    EXPECT_EQ(coin, BoxOfCash::LeastCoin);
    PlaceAt(box->GetTransform().GetPosition());
    rig->Frames(4 * 60);
    EXPECT_EQ(Cash(), coin);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Ads().Displays(sdk::ads::AdFormat::Rewarded), 0) << "the free box shows no advert";
    rig->Frames(120);
    EXPECT_EQ(Cash(), coin) << "paid once";
}

TEST_F(Game_BoxOfCash, AfterTheFreeOneOnlyACompletedAdvertPaysAndTheBoxStaysOtherwise)
{
    BoxOfCash* box = Offer();
    ASSERT_NE(box, nullptr);
    ABTestManager::SetRewardPropFirstFreeDone(RewardPropFirstFreeType::ToolGift);
    const engine::Ref<BoxOfCash> ref(box);
    const engine::Vector3 at = box->GetTransform().GetPosition();
    const engine::Vector3 away = at + engine::Vector3{0, 0, 5};
    for (const ShowAction failure : {ShowAction::CloseEarly, ShowAction::Fail})
    {
        SCOPED_TRACE(failure == ShowAction::Fail ? "failed" : "closed early");
        Ads().SetDefaultShow(ShowScript{failure});
        PlaceAt(at);
        rig->Frames(10 * 60);
        EXPECT_EQ(Cash(), 0);
        ASSERT_NE(ref.Get(), nullptr);
        EXPECT_FALSE(ref->IsLeaving()) << "the box stays for another try";
        PlaceAt(away);
        rig->Frames(60);
        ASSERT_TRUE(boosts_test::AdvertReady(*rig));
    }
    const int coin = ref->coin;
    Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    PlaceAt(at);
    rig->Frames(10 * 60);
    EXPECT_EQ(Cash(), coin);
    EXPECT_TRUE(Boxes().empty());
    rig->Frames(120);
    EXPECT_EQ(Cash(), coin) << "paid once";
}

// The amount: twice the production, at least 50, grown by 1.3 for each box shown unclaimed before (up to
// three); the free first box pays 50.
TEST(Game_BoxOfCashAmount, GrowsWithProductionAndUnclaimedBoxes)
{
    struct Case
    {
        float production;
        int unclaimed;
        bool firstFree;
        int coin;
    };
    for (const Case& c :
         {Case{20, 0, false, 50}, Case{20, 2, false, 84}, Case{100, 0, false, 200}, Case{100, 1, false, 260},
          Case{100, 3, false, 439}, Case{100, 7, false, 439}, Case{1000, 2, true, 50}})
        EXPECT_EQ(BoxOfCash::CoinFor(c.production, c.unclaimed, c.firstFree), c.coin)
            << c.production << " a second, " << c.unclaimed << " unclaimed";
}

TEST(Game_BoxOfCashAtTheSettlement, StandsOnFreeGroundBesideTheClerkWhereThePlayerCanReachIt)
{
    auto rig = boosts_test::StartAt(2);
    ASSERT_NE(rig, nullptr);
    GameManager* gm = GameManager::Instance();
    ASSERT_TRUE(boosts_test::OpenFirstLine(*rig));
    ASSERT_TRUE(rig->RunUntil([gm] { return !LineKinds::Clerks(*gm).empty(); }, 1200));
    SettlementClerk* clerk = LineKinds::Clerks(*gm).front();
    boosts_test::PlaceAt(clerk->GetTransform().GetPosition() + engine::Vector3{0, 0, 8});
    // The clerk's own box comes within its minute.
    BoxOfCash* box = nullptr;
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig,
        [&]
        {
            for (BoxOfCash* b : gm->Registry().Units<BoxOfCash>())
                if (!b->IsLeaving()) box = b;
            return box != nullptr;
        },
        70, 0.1));
    const engine::Vector3 at = box->GetTransform().GetPosition();
    EXPECT_LE((at - clerk->GetTransform().GetPosition()).Magnitude(), 3.2f) << "beside the clerk";
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, 0.8f))
        EXPECT_TRUE(c->isTrigger) << "nothing solid stands where the box is: "
                                  << c->GetGameObject().GetName();
    // The floor's ground: the box lies inside the section the clerk stands in.
    const engine::Vector3 local = gm->buildingRoot->InverseTransformPoint(at);
    const engine::Vector2 ground = gm->currentLevelConfig()->GroundSize;
    EXPECT_TRUE(local.x > 0 && local.x < ground.x && local.z > 0 && local.z < ground.y)
        << local.x << " " << local.z;
}
