// The reward box at the recruitment office: once a line works it drops beside the office, shows the overseer
// it offers, and grants that overseer (a mega overseer at the boosted speed, for three minutes) only for a
// watched advert; with no belt to serve it asks for no advert at all.
#include <gtest/gtest.h>

#include "BoostsRig.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/GameEntry.h"
#include "game/core/UIFormType.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"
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
std::size_t Megas() { return GameManager::Instance()->Registry().Units<MegaOverseer>("MegaOverseer").size(); }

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
    EXPECT_EQ(Megas(), 0u);
    ASSERT_NE(Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog), nullptr) << "the offer stays";
    Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog)->OnDecline();
    boosts_test::PlaceLocal({3.5f, 0, 24});
    rig.Frames(30);
    EXPECT_EQ(Box(), nullptr);

    // The next box, with no belt to serve, asks for nothing and stays.
    ASSERT_TRUE(boosts_test::RunUntilCoarse(rig, [] { return Box() != nullptr; }, 125));
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    ASSERT_TRUE(boosts_test::AdvertReady(rig));
    for (ConveyorBelt* belt : LineKinds::Belts(*gm)) belt->GetGameObject().SetActive(false);
    boosts_test::PlaceAt(Box()->GetTransform().GetPosition());
    rig.Frames(60);
    EXPECT_EQ(Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog), nullptr);
    EXPECT_NE(Box(), nullptr);
    EXPECT_EQ(Megas(), 0u);

    // With the line back, a watched advert brings the free mega overseer out.
    for (ConveyorBelt* belt : LineKinds::Belts(*gm)) belt->GetGameObject().SetActive(true);
    boosts_test::PlaceLocal({3.5f, 0, 24});
    rig.Frames(10);
    boosts_test::PlaceAt(Box()->GetTransform().GetPosition());
    ASSERT_TRUE(rig.RunUntil([] { return Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog) != nullptr; }, 120));
    rig.Frames(30);
    Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog)->btnAd->onClick.Invoke();
    ASSERT_TRUE(rig.RunUntil([] { return Megas() == 1; }, 12 * 60)) << "the free mega overseer comes";
    EXPECT_EQ(Box(), nullptr) << "the opened box goes";
    MegaOverseer* mega = Office()->LatestRewordBoxOverseer.Get();
    ASSERT_NE(mega, nullptr);
    EXPECT_TRUE(mega->IsRewardBoxOverseer);
    EXPECT_TRUE(mega->shoeLeftObj->ActiveSelf()) << "its shoes show from its first step";
    EXPECT_GT(mega->navMeshAgentOverseer->speed, mega->baseSpeed);
    EXPECT_EQ(Overseer::OverSeerGoOnPatrolNum, 0) << "the platforms' overseers stay where they are";
    // Its three minutes, then back into the office.
    ASSERT_TRUE(boosts_test::RunUntilCoarse(rig, [] { return Megas() == 0; }, 185));
    EXPECT_EQ(Office()->LatestRewordBoxOverseer.Get(), nullptr);
}
