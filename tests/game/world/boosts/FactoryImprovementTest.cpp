// The factory improvement screen: its prices, and the world's improvement spot opening it to sell levels that
// take effect, for cash, diamonds or a watched advert.
#include <gtest/gtest.h>

#include "BoostsRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ServiceHub.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/FactoryImprovement.h"
#include "game/world/GameManager.h"
#include "game/world/PlayerBuffHelper.h"
#include "game/world/agents/CarryItemHelper.h"
#include "game/world/agents/boss/Boss.h"
#include "game/world/forms/UIFactoryImprovement.h"
#include "sdk/ads/LocalAds.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

using T = FactoryUpgradeType;

TEST(Game_FactoryImprovementPrices, CashForTheFirstLevelThenDiamondsAndEffectTexts)
{
    EXPECT_EQ(UIFactoryImprovement::CashPrice(1, 0), 0);
    EXPECT_EQ(UIFactoryImprovement::CashPrice(5, 0), 400);
    EXPECT_EQ(UIFactoryImprovement::CashPrice(5, 1), 0);
    EXPECT_EQ(UIFactoryImprovement::DiamondPrice(0), 30);
    EXPECT_EQ(UIFactoryImprovement::DiamondPrice(1), 50);
    EXPECT_EQ(UIFactoryImprovement::DiamondPrice(2), 100);
    EXPECT_EQ(UIFactoryImprovement::DiamondPrice(3), 0);
    EXPECT_EQ(UIFactoryImprovement::EffectText(T::Speed, 0.25f), "+25%");
    EXPECT_EQ(UIFactoryImprovement::EffectText(T::SaleBonus, 0.1f), "+10%");
    EXPECT_EQ(UIFactoryImprovement::EffectText(T::Capacity, 4), "+4");
}

UIFactoryImprovement* Screen()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<UIFactoryImprovement*>(
                    UIComponentExtend::GetUIForm(*ui, UIFormType::UIFactoryImprovement))
              : nullptr;
}
UIFactoryImprovementItem& Row(T type)
{
    return *Screen()->UIRecruitmentUpgradeItems[static_cast<std::size_t>(type) - 1];
}
bool Shown(const engine::Ref<engine::ui::Button>& b)
{
    return b && b->GetGameObject().ActiveSelf();
}
double Cash()
{
    return ProxyManager::GetItemProxy()->ItemDecimalCount(ItemProxy::CashId).ToDouble();
}
int Level(T type)
{
    return ProxyManager::GetFactoryImprovementProxy()->GetCurrentUpgradeLevel(2, type);
}

} // namespace

TEST(Game_FactoryImprovementScreen, TheSpotOpensItAndEachPaymentBuysALevelThatTakesEffect)
{
    const auto started = boosts_test::StartAt(2);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    GameManager* gm = GameManager::Instance();
    auto* spot = gm->Registry().Single<FactoryImprovement>();
    ASSERT_NE(spot, nullptr) << "the second floor has its improvement spot";
    ASSERT_TRUE(spot->GetGameObject().ActiveInHierarchy());
    boosts_test::PlaceAt(spot->GetTransform().GetPosition());
    ASSERT_TRUE(rig.RunUntil([] { return Screen() != nullptr; }, 120))
        << "standing on the spot opens the screen";
    rig.Frames(40);

    // Level 0: cash and diamonds, no advert.
    UIFactoryImprovementItem& capacity = Row(T::Capacity);
    EXPECT_TRUE(Shown(capacity.btnBuy));
    EXPECT_TRUE(Shown(capacity.btnDiamond));
    EXPECT_FALSE(Shown(capacity.btnAd)) << "no advert for a first level";
    EXPECT_EQ(capacity.moneytxt->text, "100");
    EXPECT_EQ(capacity.diamondTxt->text, "30");
    const double cash = Cash();
    const int carry = gm->boss()->Carry()->capacity();
    capacity.btnBuy->onClick.Invoke();
    EXPECT_EQ(Level(T::Capacity), 1);
    EXPECT_EQ(Cash(), cash - 100);
    EXPECT_EQ(gm->boss()->Carry()->capacity(), carry + 2) << "the carry limit grows at once";
    EXPECT_FALSE(Shown(capacity.btnBuy)) << "cash buys only the first level";
    EXPECT_TRUE(Shown(capacity.btnAd));
    EXPECT_EQ(capacity.diamondTxt->text, "50");
    EXPECT_EQ(capacity.upgradeShowTxt->text, "+2");

    // Too few diamonds buy nothing; enough buy a level.
    UserProxy* user = ProxyManager::GetUserProxy();
    user->AddDiamond(49 - user->Diamond());
    capacity.btnDiamond->onClick.Invoke();
    EXPECT_EQ(Level(T::Capacity), 1);
    EXPECT_EQ(user->Diamond(), 49);
    user->AddDiamond(1);
    capacity.btnDiamond->onClick.Invoke();
    EXPECT_EQ(Level(T::Capacity), 2);
    EXPECT_EQ(user->Diamond(), 0);

    // An advert closed early buys nothing; a watched one buys the last level, and the row is full.
    sdk::ads::LocalAds& ads = boosts_test::Ads();
    ASSERT_TRUE(boosts_test::AdvertReady(rig));
    ads.SetDefaultShow(ShowScript{ShowAction::CloseEarly});
    capacity.btnAd->onClick.Invoke();
    rig.Frames(8 * 60);
    EXPECT_EQ(Level(T::Capacity), 2);
    ASSERT_TRUE(boosts_test::AdvertReady(rig));
    ads.SetDefaultShow(ShowScript{ShowAction::Watch});
    capacity.btnAd->onClick.Invoke();
    ASSERT_TRUE(rig.RunUntil([] { return Level(T::Capacity) == 3; }, 12 * 60));
    rig.Frames(2);
    EXPECT_FALSE(Shown(capacity.btnDiamond));
    EXPECT_FALSE(Shown(capacity.btnAd));
    EXPECT_TRUE(capacity.levelMaxObj->ActiveSelf());
    EXPECT_EQ(gm->boss()->Carry()->capacity(), carry + 6);

    // The speed level reaches the workers' buff; closing the screen puts the player at the spot's exit.
    Row(T::Speed).btnBuy->onClick.Invoke();
    EXPECT_FLOAT_EQ(PlayerBuffHelper::GetBuffValueType(PlayerBuffType::WorkerProductSpeed), 0.1f);
    Screen()->OnClickClose();
    ASSERT_TRUE(rig.RunUntil([] { return Screen() == nullptr; }, 120));
    EXPECT_LT((gm->boss()->GetTransform().GetPosition() - spot->ExitPoint->GetPosition()).Magnitude(), 0.5f);
}
