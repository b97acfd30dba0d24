// Double revenue in the world: the second floor's reward box starts it after a watched advert (a closed or
// failed one leaves the box), the main form's button runs it, and a sale of 10 pays 20 while it runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BoostsRig.h"
#include "engine/core/Transform.h"
#include "framework/ui/UIManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ServiceHub.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/BoxOfFloor.h"
#include "game/world/boosts/DoubleRevenueButton.h"
#include "game/world/boosts/DoubleRevenueSlot.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Treasury.h"
#include "game/world/player/Boss.h"
#include "sdk/ads/LocalAds.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

// The floor that opens world level 2's first line and its settlement.
constexpr int LineFloor = 1100;

GameManager* TheWorld()
{
    return GameManager::Instance();
}
using boosts_test::Ads;
using boosts_test::PlaceAt;
BoxOfFloor* FloorBox()
{
    InitBoxOfFloor* spot = TheWorld()->Registry().Single<InitBoxOfFloor>();
    return spot ? spot->m_BoxOfFloor.Get() : nullptr;
}
bool Doubling()
{
    return RewardedPropsManager::Instance()->IsRewardedPropsEventActive(
        RewardedPropsEventType::DoubleRevenue);
}
using boosts_test::PriceBonus;
Treasury* ClerkPile()
{
    const auto clerks = LineKinds::Clerks(*TheWorld());
    return clerks.empty() ? nullptr : clerks.front()->treasury.Get();
}

} // namespace

TEST(Game_DoubleRevenue, TheFloorBoxStartsItAfterAWatchedAdvertAndASaleOfTenPaysTwenty)
{
    const auto started = boosts_test::StartAt(2);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    ASSERT_NE(FloorBox(), nullptr) << "the floor's reward box stands in the arrival section";
    const engine::Ref<BoxOfFloor> box(FloorBox());
    const engine::Vector3 at = box->GetTransform().GetPosition();
    const engine::Vector3 away = at + engine::Vector3{0, 0, -5};

    // A closed or failed advert neither opens the box nor starts the boost.
    for (const ShowAction failure : {ShowAction::CloseEarly, ShowAction::Fail})
    {
        SCOPED_TRACE(failure == ShowAction::Fail ? "failed" : "closed early");
        Ads().SetDefaultShow(ShowScript{failure});
        PlaceAt(at);
        rig.Frames(8 * 60);
        ASSERT_NE(box.Get(), nullptr);
        EXPECT_FALSE(box->Opened());
        EXPECT_FALSE(Doubling());
        EXPECT_FALSE(BoxOfFloor::IsClaimed(2));
        PlaceAt(away);
        rig.Frames(60);
        ASSERT_TRUE(boosts_test::AdvertReady(rig));
    }

    // A watched advert opens it: the main form's button runs the boost after its toast.
    Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    PlaceAt(at);
    ASSERT_TRUE(rig.RunUntil([] { return Doubling(); }, 12 * 60)) << "the boost runs";
    EXPECT_TRUE(BoxOfFloor::IsClaimed(2));
    const DoubleRevenueSlot* slot = DoubleRevenueSlot::Of(TheWorld()->mainform);
    ASSERT_NE(slot, nullptr);
    const DoubleRevenueButton* button = slot->Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->State(), DoubleRevenueButtonState::Using);
    EXPECT_EQ(FloorBox(), nullptr) << "the box is gone once claimed";
    const nlohmann::json report = TheWorld()->Report();
    EXPECT_EQ(report["boosts"]["doubleRevenue"], true) << report.dump();
    EXPECT_EQ(report["boosts"]["floorBoxClaimed"], true);

    // The first line and its settlement, paid from the floor's starting cash while the boost runs; a new line
    // first offers its price bonus, and the player starts at the base price.
    PlaceAt(TheWorld()->buildingRoot->TransformPoint(
        TheWorld()->GetPriceFloorPoolTransform(LineFloor)->LocalPos));
    ASSERT_TRUE(rig.RunUntil([] { return PriceBonus() != nullptr; }, 1200)) << "the price bonus is offered";
    rig.Frames(4 * 60);
    PriceBonus()->OnNorClick();
    ASSERT_TRUE(rig.RunUntil([] { return ClerkPile() != nullptr; }, 1200)) << "the settlement is unlocked";
    ASSERT_TRUE(Doubling());
    Treasury* pile = ClerkPile();
    const engine::Decimal during = pile->FloatCoin();
    pile->AddCoin(engine::Decimal(10));
    EXPECT_EQ(pile->FloatCoin() - during, engine::Decimal(20)) << "a sale of 10 pays 20";

    // After its two minutes the boost rests and a sale pays its price again.
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        rig, [] { return !Doubling(); }, 130));
    EXPECT_EQ(button->State(), DoubleRevenueButtonState::End);
    const engine::Decimal after = pile->FloatCoin();
    pile->AddCoin(engine::Decimal(10));
    EXPECT_EQ(pile->FloatCoin() - after, engine::Decimal(10));

    // Resting, the button is out of sight, and it stays so when the main screen opens again (back from a
    // level) rather than stand half past the screen's edge with its countdown.
    rig.Frames(60);
    EXPECT_FALSE(slot->IsSlidIn());
    ASSERT_NE(TheWorld()->mainform->Slot(DoubleRevenueSlot::SlotName), nullptr);
    EXPECT_FALSE(TheWorld()->mainform->Slot(DoubleRevenueSlot::SlotName)->IsShown());
    framework::UIManager& ui = *GameEntry::UI();
    UIComponentExtend::CloseUIForm(ui, UIFormType::UIMainForm);
    rig.Frames(30);
    ASSERT_TRUE(UIComponentExtend::OpenUIForm(ui, UIFormType::UIMainForm).has_value());
    ASSERT_TRUE(rig.RunUntil([] { return TheWorld()->mainform != nullptr; }, 120));
    rig.Frames(30);
    const MainFormSlot* place = TheWorld()->mainform->Slot(DoubleRevenueSlot::SlotName);
    ASSERT_NE(place, nullptr);
    EXPECT_FALSE(place->IsShown()) << "the resting button came back at the screen's edge";
}

// The price bonus dialog closed another way than its buttons (the back key, a close from elsewhere) still
// starts the line at the base price: the paid pad does not stay locked.
TEST(Game_PriceBonus, ClosingTheDialogAnyOtherWayStartsTheLineAtTheBasePrice)
{
    const auto started = boosts_test::StartAt(2);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    PlaceAt(TheWorld()->buildingRoot->TransformPoint(
        TheWorld()->GetPriceFloorPoolTransform(LineFloor)->LocalPos));
    ASSERT_TRUE(rig.RunUntil([] { return PriceBonus() != nullptr; }, 1200)) << "the price bonus is offered";
    UIComponentExtend::CloseUIForm(*GameEntry::UI(), UIFormType::PriceMultiplierDialog);
    EXPECT_TRUE(rig.RunUntil([] { return ClerkPile() != nullptr; }, 1200)) << "the settlement is unlocked";
}
