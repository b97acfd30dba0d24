// The reward box at the recruitment office: once a line works it drops beside the office, shows the helper it
// offers (an overseer and a porter in turn), and grants that helper only for a watched advert: the overseer
// is a mega overseer at the boosted speed, the porter carries goods to the truck, each for three minutes. An
// overseer with no belt to serve asks for no advert at all.
#include <gtest/gtest.h>

#include "BoostsRig.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/GameEntry.h"
#include "game/core/UIFormType.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AiPorterPlatform.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/boosts/BoxOfOverseerOrPorter.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/boosts/forms/ProductSystemRewardDialog.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"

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
Recruitment* Office()
{
    return GameManager::Instance()->Registry().Single<Recruitment>();
}
BoxOfOverseerOrPorter* Box()
{
    return Office() ? Office()->_BoxOfOverseerOrPorter.Get() : nullptr;
}
std::size_t Megas()
{
    return GameManager::Instance()->Registry().Units<MegaOverseer>().size();
}

} // namespace

using RewardType = ProductSystemRewardDialog::RewardType;

namespace
{

ProductSystemRewardDialog* Dialog()
{
    return Open<ProductSystemRewardDialog>(UIFormType::ProductSystemRewardDialog);
}

// Stands on the box until its offer opens, and waits until an advert can show.
void OpenTheBox(test::StartupRig& rig)
{
    boosts_test::PlaceAt(Box()->GetTransform().GetPosition());
    ASSERT_TRUE(rig.RunUntil([] { return Dialog() != nullptr; }, 120));
    rig.Frames(30);
    ASSERT_TRUE(boosts_test::AdvertReady(rig));
}

// The box shows exactly the helper it offers.
void ExpectLook(RewardType type)
{
    EXPECT_EQ(Box()->ShowObjs[0]->ActiveSelf(), type == RewardType::Overseer);
    EXPECT_EQ(Box()->ShowObjs[1]->ActiveSelf(), type == RewardType::AIPorter);
}

bool Granted(RewardType type)
{
    if (type == RewardType::Overseer)
    {
        const MegaOverseer* mega = Office()->LatestRewordBoxOverseer.Get();
        return Megas() == 1 && mega && mega->IsRewardBoxOverseer;
    }
    AIPorter* porter = Office()->LatestRewordBoxAIPorter.Get();
    return porter && porter->IsRewardBoxAiPorter &&
           porter->AIPorterCurrentState() != AIPorterState::AiWaitLaunchState;
}

} // namespace

TEST(Game_RewardBox, TheOfficesBoxesOfferAnOverseerAndAPorterInTurnAndGiveWhatTheyShowOnlyForAWatchedAdvert)
{
    Overseer::OverSeerGoOnPatrolNum = 0;
    const auto started = boosts_test::StartAt(2);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    // The floor's office stands from the start, its porters' pads in front of it.
    ASSERT_NE(Office(), nullptr);
    EXPECT_FALSE(GameManager::Instance()->Registry().Units<AiPorterPlatform>().empty());
    EXPECT_EQ(Box(), nullptr) << "no box before a line works";
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    ASSERT_TRUE(boosts_test::OpenFirstLine(rig));
    boosts_test::PlaceLocal({3.5f, 0, 24});
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        rig, [] { return Box() != nullptr; }, 130, 1.0 / 3))
        << "two minutes after the line works";

    // The first box: a closed advert and a failed one grant nothing and keep the offer; declining lets the
    // box go.
    const RewardType first = BoxOfOverseerOrPorter::RewardType;
    ExpectLook(first);
    OpenTheBox(rig);
    for (ShowAction advert : {ShowAction::CloseEarly, ShowAction::Fail})
    {
        ASSERT_TRUE(boosts_test::AdvertReady(rig));
        boosts_test::Ads().SetDefaultShow(ShowScript{advert});
        Dialog()->btnAd->onClick.Invoke();
        rig.Frames(8 * 60);
        EXPECT_FALSE(Granted(first));
        ASSERT_NE(Dialog(), nullptr) << "the offer stays";
    }
    Dialog()->OnDecline();
    boosts_test::PlaceLocal({3.5f, 0, 24});
    rig.Frames(30);
    EXPECT_EQ(Box(), nullptr);

    // The next two boxes offer the other helper, then the first again; each watched advert gives what it
    // showed.
    RewardType expected = first == RewardType::Overseer ? RewardType::AIPorter : RewardType::Overseer;
    for (int box = 0; box < 2; ++box)
    {
        // The next box is due (declined: two minutes, opened: one and a half); it comes now rather than wait.
        // (A few seconds first, for the last box to be back in its pool: a new box object draws its kind
        // afresh.)
        boosts_test::RunUntilCoarse(
            rig, [] { return false; }, 5);
        ASSERT_TRUE(Office()->BoxDue());
        Office()->ShowOverseerOrAiporterProp();
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(BoxOfOverseerOrPorter::RewardType, expected);
        ExpectLook(expected);
        boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
        if (expected == RewardType::Overseer)
        {
            // With no belt to serve the overseer's box asks for nothing and stays.
            GameManager* gm = GameManager::Instance();
            for (ConveyorBelt* belt : LineKinds::Belts(*gm))
                belt->GetGameObject().SetActive(false);
            boosts_test::PlaceAt(Box()->GetTransform().GetPosition());
            rig.Frames(60);
            EXPECT_EQ(Dialog(), nullptr);
            EXPECT_NE(Box(), nullptr);
            for (ConveyorBelt* belt : LineKinds::Belts(*gm))
                belt->GetGameObject().SetActive(true);
            boosts_test::PlaceLocal({3.5f, 0, 24});
            rig.Frames(10);
        }
        OpenTheBox(rig);
        Dialog()->btnAd->onClick.Invoke();
        ASSERT_TRUE(rig.RunUntil([expected] { return Granted(expected); }, 12 * 60))
            << "the free helper works";
        EXPECT_EQ(Box(), nullptr) << "the opened box goes";
        boosts_test::PlaceLocal({3.5f, 0, 24});
        expected = expected == RewardType::Overseer ? RewardType::AIPorter : RewardType::Overseer;
    }

    const MegaOverseer* mega = Office()->LatestRewordBoxOverseer.Get();
    ASSERT_NE(mega, nullptr);
    EXPECT_TRUE(mega->shoeLeftObj->ActiveSelf()) << "its shoes show from its first step";
    EXPECT_GT(mega->navMeshAgentOverseer->speed, mega->baseSpeed);
    EXPECT_EQ(Overseer::OverSeerGoOnPatrolNum, 0) << "the platforms' overseers stay where they are";
    // The free helpers work their three minutes and go back into the office.
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        rig, [] { return Office()->LatestRewordBoxAIPorter.Get() == nullptr && Megas() == 0; },
        Recruitment::porpCreatMenStayTime + 5, 1.0 / 3));
    EXPECT_EQ(Office()->LatestRewordBoxOverseer.Get(), nullptr);
}
