// The reward box at the recruitment office: once a line works it drops beside the office, shows the overseer
// it offers, and grants that overseer (who patrols the belts) only for a watched advert.
#include <gtest/gtest.h>

#include "BoostsRig.h"
#include "engine/core/GameObject.h"
#include "game/core/GameEntry.h"
#include "game/core/UIFormType.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/boosts/BoxOfOverseerOrPorter.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/UnitCreator.h"
#include "game/world/forms/PriceMultiplierDialog.h"
#include "game/world/forms/ProductSystemRewardDialog.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

template <typename Form> Form* Open(UIFormType id)
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<Form*>(UIComponentExtend::GetUIForm(*ui, id)) : nullptr;
}
Recruitment* Office() { return GameManager::Instance()->Registry().SingleAs<Recruitment>("Recruitment"); }
BoxOfOverseerOrPorter* Box() { return Office() ? Office()->_BoxOfOverseerOrPorter.Get() : nullptr; }

} // namespace

TEST(Game_RewardBox, ItShowsTheOverseerItGivesAndGivesItOnlyForAWatchedAdvert)
{
    Overseer::OverSeerGoOnPatrolNum = 0;
    const auto started = boosts_test::StartAt(2);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    // The office, where a floor has one (the layouts do not place it yet: its porter pads need their room).
    GameManager* gm = GameManager::Instance();
    UnitCreator::Instance().CreateUnit<Recruitment>(Recruitment::AssetId, gm->buildingRoot.Get(), {16, 0, 24}, {});
    rig.Frames(2);
    ASSERT_NE(Office(), nullptr);
    EXPECT_EQ(Box(), nullptr) << "no box before a line works";
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    boosts_test::PlaceLocal(GameManager::Instance()->GetPriceFloorPoolTransform(1100)->LocalPos);
    ASSERT_TRUE(rig.RunUntil([] { return Open<PriceMultiplierDialog>(UIFormType::PriceMultiplierDialog) != nullptr; }, 1200));
    rig.Frames(4 * 60);
    Open<PriceMultiplierDialog>(UIFormType::PriceMultiplierDialog)->OnNorClick();
    boosts_test::PlaceLocal({3.5f, 0, 24});
    ASSERT_TRUE(boosts_test::RunUntilCoarse(rig, [] { return Box() != nullptr; }, 130)) << "two minutes after the line works";

    // What it shows is what it gives: the overseer, as no porter can be placed.
    EXPECT_EQ(BoxOfOverseerOrPorter::RewardType, ProductSystemRewardDialog::RewardType::Overseer);
    EXPECT_TRUE(Box()->ShowObjs[0]->ActiveSelf());
    EXPECT_FALSE(Box()->ShowObjs[1]->ActiveSelf());

    // A closed advert grants nothing; declining lets the box go.
    boosts_test::PlaceAt(Box()->GetTransform().GetPosition());
    ASSERT_TRUE(rig.RunUntil([] { return Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog) != nullptr; }, 120));
    rig.Frames(30);
    ASSERT_TRUE(boosts_test::AdvertReady(rig));
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::CloseEarly});
    Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog)->btnAd->onClick.Invoke();
    rig.Frames(8 * 60);
    EXPECT_EQ(Overseer::OverSeerGoOnPatrolNum, 0);
    ASSERT_NE(Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog), nullptr) << "the offer stays";
    Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog)->OnDecline();
    boosts_test::PlaceLocal({3.5f, 0, 24});
    rig.Frames(30);
    EXPECT_EQ(Box(), nullptr);

    // The next box, for a watched advert: a free overseer goes out on patrol.
    ASSERT_TRUE(boosts_test::RunUntilCoarse(rig, [] { return Box() != nullptr; }, 125));
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    ASSERT_TRUE(boosts_test::AdvertReady(rig));
    boosts_test::PlaceAt(Box()->GetTransform().GetPosition());
    ASSERT_TRUE(rig.RunUntil([] { return Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog) != nullptr; }, 120));
    rig.Frames(30);
    Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog)->btnAd->onClick.Invoke();
    ASSERT_TRUE(rig.RunUntil([] { return Overseer::OverSeerGoOnPatrolNum == 1; }, 12 * 60)) << "the free overseer patrols";
    EXPECT_EQ(Box(), nullptr) << "the opened box goes";
}
