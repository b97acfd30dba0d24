// The factory improvement screen: its prices, and the world's improvement spot opening it to sell levels that
// take effect, for cash, diamonds or a watched advert.
#include <gtest/gtest.h>

#include "BoostsRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ServiceHub.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/forms/UIFactoryImprovement.h"
#include "game/world/level/FactoryImprovement.h"
#include "game/world/level/GameManager.h"
#include "game/world/player/Boss.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/PlayerBuffHelper.h"
#include "sdk/ads/LocalAds.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

using T = FactoryUpgradeType;

// A price of 0 means the level is not sold that way: cash is priced at upgrade level 0 and no
// longer at level 1, and diamonds end once three levels are bought.
TEST(Game_FactoryImprovementPrices, CashForTheFirstLevelThenDiamondsAndEffectTexts)
{
    EXPECT_EQ(UIFactoryImprovement::CashPrice(1, 0), 0);
    EXPECT_EQ(UIFactoryImprovement::CashPrice(5, 0), 400);
    EXPECT_EQ(UIFactoryImprovement::CashPrice(5, 1), 0);
    EXPECT_EQ(UIFactoryImprovement::DiamondPrice(0), 30);
    EXPECT_EQ(UIFactoryImprovement::DiamondPrice(1), 50);
    EXPECT_EQ(UIFactoryImprovement::DiamondPrice(2), 100);
    EXPECT_EQ(UIFactoryImprovement::DiamondPrice(3), 0);
    // Speed and sale bonus are fractions shown as percentages, 0.25 giving +25%, while capacity is
    // a plain count of items.
    EXPECT_EQ(UIFactoryImprovement::EffectText(T::Speed, 0.25f), "+25%");
    EXPECT_EQ(UIFactoryImprovement::EffectText(T::SaleBonus, 0.1f), "+10%");
    EXPECT_EQ(UIFactoryImprovement::EffectText(T::Capacity, 4), "+4");
}

// Null while the screen is closed, which the tests use to wait for it to open and to close.
UIFactoryImprovement* Screen()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<UIFactoryImprovement*>(
                    UIComponentExtend::GetUIForm(*ui, UIFormType::UIFactoryImprovement))
              : nullptr;
}
// The upgrade types count from 1 and the rows from 0, hence the step down. The screen must be
// open, as it is dereferenced without a check.
UIFactoryImprovementItem& Row(T type)
{
    return *Screen()->UIRecruitmentUpgradeItems[static_cast<std::size_t>(type) - 1];
}
// Looks at the button's own active flag, not at its parents, and takes an unset reference as not
// shown.
bool Shown(const engine::Ref<engine::ui::Button>& b)
{
    return b && b->GetGameObject().ActiveSelf();
}
double Cash()
{
    return ProxyManager::Get<ItemProxy>()->ItemDecimalCount(ItemProxy::CashId).ToDouble();
}
// Fixed to world level 2, the floor on which both screen tests start.
int Level(T type)
{
    return ProxyManager::Get<FactoryImprovementProxy>()->GetCurrentUpgradeLevel(2, type);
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
    // Lets the opened screen settle before its buttons and texts are read.
    rig.Frames(40);

    // Level 0: cash and diamonds, no advert.
    UIFactoryImprovementItem& capacity = Row(T::Capacity);
    EXPECT_TRUE(Shown(capacity.btnBuy));
    EXPECT_TRUE(Shown(capacity.btnDiamond));
    EXPECT_FALSE(Shown(capacity.btnAd)) << "no advert for a first level";
    EXPECT_EQ(capacity.moneytxt->text, "100");
    EXPECT_EQ(capacity.diamondTxt->text, "30");
    const double cash = Cash();
    // The limit before any purchase. Both later capacity checks count from it: +2 after the first
    // level, +6 after the third.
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
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // Brings the balance to exactly 49 whatever it was, one short of the price of 50. With 80 held
    // it adds -31.
    user->AddDiamond(49 - user->Diamond());
    capacity.btnDiamond->onClick.Invoke();
    EXPECT_EQ(Level(T::Capacity), 1);
    EXPECT_EQ(user->Diamond(), 49);
    user->AddDiamond(1);
    capacity.btnDiamond->onClick.Invoke();
    EXPECT_EQ(Level(T::Capacity), 2);
    // The one diamond added makes 50, and the second level costs all of it.
    EXPECT_EQ(user->Diamond(), 0);

    // An advert closed early buys nothing; a watched one buys the last level, and the row is full.
    sdk::ads::LocalAds& ads = boosts_test::Ads();
    ASSERT_TRUE(boosts_test::AdvertReady(rig));
    ads.SetDefaultShow(ShowScript{ShowAction::CloseEarly});
    capacity.btnAd->onClick.Invoke();
    rig.Frames(8 * 60);
    EXPECT_EQ(Level(T::Capacity), 2);
    // The advert shown before has used up its turn, so the next one must be ready before the
    // button is pressed again.
    ASSERT_TRUE(boosts_test::AdvertReady(rig));
    ads.SetDefaultShow(ShowScript{ShowAction::Watch});
    capacity.btnAd->onClick.Invoke();
    ASSERT_TRUE(rig.RunUntil([] { return Level(T::Capacity) == 3; }, 12 * 60));
    // A few frames for the row to show its full state after the level has changed.
    rig.Frames(2);
    EXPECT_FALSE(Shown(capacity.btnDiamond));
    EXPECT_FALSE(Shown(capacity.btnAd));
    EXPECT_TRUE(capacity.levelMaxObj->ActiveSelf());
    EXPECT_EQ(gm->boss()->Carry()->capacity(), carry + 6);

    // The speed level reaches the workers' buff; closing the screen puts the player at the spot's exit.
    Row(T::Speed).btnBuy->onClick.Invoke();
    EXPECT_FLOAT_EQ(PlayerBuffHelper::GetBuffValueType(gm, PlayerBuffType::WorkerProductSpeed), 0.1f);
    Screen()->OnClickClose();
    ASSERT_TRUE(rig.RunUntil([] { return Screen() == nullptr; }, 120));
    // Closing has to move the player to the exit point; left where he was, he would still stand on
    // the spot that opens the screen.
    EXPECT_LT((gm->boss()->GetTransform().GetPosition() - spot->ExitPoint->GetPosition()).Magnitude(), 0.5f);
}

// The player walks onto the spot with the joystick and lifts the finger where the screen that opened has its
// cash button: a press that began on the world before the screen opened buys nothing.
TEST(Game_FactoryImprovementScreen, AFingerThatWalkedThePlayerOntoTheSpotPressesNothingOnItsScreen)
{
    const auto started = boosts_test::StartAt(2);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    GameManager* gm = GameManager::Instance();
    auto* spot = gm->Registry().Single<FactoryImprovement>();
    ASSERT_NE(spot, nullptr);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the button.
    const auto centre = [](const engine::ui::Button& b)
    {
        const auto c = engine::ui::RectOf(b.GetGameObject()).GetWorldCorners();
        return engine::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    // Where the first row's cash button stands once the screen is open.
    boosts_test::PlaceAt(spot->GetTransform().GetPosition());
    ASSERT_TRUE(rig.RunUntil([] { return Screen() != nullptr; }, 120));
    rig.Frames(40);
    // Measured while the screen is open, since Row cannot be used once it is closed. The same
    // place is pressed again after the screen reopens.
    const engine::Vector2 at = centre(*Row(T::Capacity).btnBuy);
    Screen()->OnClickClose();
    ASSERT_TRUE(rig.RunUntil([] { return Screen() == nullptr; }, 120));
    rig.Frames(10);

    const double cash = Cash();
    using K = engine::InputEvent::Kind;
    // The finger goes down while no screen is open, 40 above the place where the button will be,
    // so this press belongs to the world.
    engine::Input::Inject({K::PointerDown, 0, at + engine::Vector2{0, 40}});
    rig.Frames(1);
    for (int i = 0; i < 6; ++i)
    {
        // Slides down in steps of 8, from 40 to 0, so that the last move ends on the centre of the
        // button.
        engine::Input::Inject({K::PointerMove, 0, at + engine::Vector2{0, 40.0f - 8 * i}});
        rig.Frames(1);
    }
    // The finger is still down when the player reaches the spot, so the screen opens underneath
    // it.
    boosts_test::PlaceAt(spot->GetTransform().GetPosition());
    ASSERT_TRUE(rig.RunUntil([] { return Screen() != nullptr; }, 120));
    for (int i = 0; i < 40; ++i)
    {
        // Shifts sideways by 0, 1 and 2 in turn, so the held finger keeps sending moves over the
        // button while the screen settles.
        engine::Input::Inject({K::PointerMove, 0, at + engine::Vector2{static_cast<float>(i % 3), 0}});
        rig.Frames(1);
    }
    // The release falls on the cash button, but its press began before the screen was there, so
    // neither level nor cash may change.
    engine::Input::Inject({K::PointerUp, 0, at});
    rig.Frames(3);
    EXPECT_EQ(Level(T::Capacity), 0);
    EXPECT_EQ(Cash(), cash);

    // A tap of its own there buys the level.
    engine::Input::InjectTap(at);
    // This also proves that the measured place does hit the button, so the unchanged level above
    // was not just a miss.
    rig.Frames(3);
    EXPECT_EQ(Level(T::Capacity), 1);
}
