// The grant rows: every product the store sells has one and every product row is sold; a reward row applied
// many times over credits the sum and records it once; an id without a row or a count below one gives
// nothing.
#include "../services/ServicesFixture.h"

#include "game/economy/Grants.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/Rewards.h"

using namespace Quindle;
using namespace services_test;

namespace
{

class Game_Grants : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        StartServices();
    }
};

} // namespace

TEST_F(Game_Grants, EveryProductOfTheStoreHasItsRowAndNoRowSellsWhatTheStoreDoesNot)
{
    for (const IAPManager::CatalogueEntry& product : IAPManager::Catalogue())
        EXPECT_NE(Grants::Find(product.id), nullptr) << product.id;
    for (const GrantRow& row : Grants::Rows())
    {
        const bool product = row.id.rfind("reward.", 0) != 0;
        EXPECT_TRUE(!product || IAPManager::Find(row.id)) << row.id;
    }
}

TEST_F(Game_Grants, ARowCreditsEachItemAndRecordsItsDiamondsOnce)
{
    const int diamonds = User().Diamond();
    ASSERT_TRUE(Rewards::Give("factory.super.overeer.pack"));
    EXPECT_EQ(User().Diamond(), diamonds + 1000);
    EXPECT_TRUE(IAPManager::HasRepurchaseOverseer());
    EXPECT_EQ(ProxyManager::Get<RecruitmentProxy>()->IAPMegaOverseerNum(), 1);

    // A reward's row is one diamond, given as many times as the reward's own table says.
    ASSERT_TRUE(Rewards::Give("reward.box_of_diamond", 25));
    EXPECT_EQ(User().Diamond(), diamonds + 1025);
    const auto transfers = Events("diamond_transfer");
    ASSERT_EQ(transfers.size(), 2u) << "one record per grant";
    EXPECT_EQ(transfers[0]["params"]["value"], "1000");
    EXPECT_EQ(transfers[1]["params"]["value"], "25");
    EXPECT_EQ(transfers[1]["params"]["scene"],
              std::to_string(static_cast<int>(DiamondTransferType::BoxOfDiamond)));

    // A pack whose diamonds were never recorded as a store purchase still credits them.
    ASSERT_TRUE(Rewards::Give("factory.no.ads.overseer"));
    EXPECT_EQ(User().Diamond(), diamonds + 2025);
    EXPECT_EQ(Events("diamond_transfer").size(), 2u);
    EXPECT_TRUE(CPAdManager::isNoAdVip());
}

TEST_F(Game_Grants, AnUnknownIdOrANonPositiveCountGivesNothing)
{
    const int diamonds = User().Diamond();
    EXPECT_FALSE(Rewards::Give("factory.not.sold"));
    EXPECT_FALSE(Rewards::Give("reward.ad_break", 0));
    EXPECT_FALSE(Rewards::Give("reward.ad_break", -5));
    EXPECT_EQ(User().Diamond(), diamonds);
    EXPECT_TRUE(Events("diamond_transfer").empty());
}
