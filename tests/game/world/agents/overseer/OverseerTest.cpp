// The overseer: its patrol path over the belts, and in the world its platform at the settlement launching it
// (free first, then for a watched advert) to slap the sleeping workers awake; a launch with no belt to serve
// spends nothing.
#include <gtest/gtest.h>

#include "../../boosts/BoostsRig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameEntry.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerLeader.h"
#include "game/world/agents/overseer/OverseerPlatform.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Worker.h"
#include "game/world/player/Boss.h"
#include "game/world/widgets/CurrencyCells.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

using Stop = Overseer::BeltStop;

// A belt at x = 10 i facing +z (right is +x).
Stop BeltAt(int i, bool works)
{
    return Stop{{10.0f * static_cast<float>(i), 0, 0}, {0, 0, 1}, {1, 0, 0}, nullptr, works};
}

TEST(Game_OverseerPath, OutAlongTheBeltsAndBackWithTheirShoutPoints)
{
    EXPECT_TRUE(Overseer::BuildPatrolPath({}).empty());
    EXPECT_TRUE(Overseer::BuildPatrolPath({BeltAt(0, false), BeltAt(1, false)}).empty()) << "no working belt";

    // One working belt: its shout point, then a point left of it, both shouted at.
    const auto one = Overseer::BuildPatrolPath({BeltAt(0, false), BeltAt(1, true)});
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].pos, (engine::Vector3{6, 0, 3}));
    EXPECT_EQ(one[1].pos, (engine::Vector3{6, 0, 0}));
    EXPECT_TRUE(one[0].isShout && one[1].isShout);

    // Three working belts: out over belts 1 and 2, back over belt 1 and 0 (the last index only on the way
    // out, the first only on the way back), forward, shout, forward at each.
    const auto three = Overseer::BuildPatrolPath({BeltAt(0, true), BeltAt(1, true), BeltAt(2, true)});
    ASSERT_EQ(three.size(), 12u);
    const float xs[] = {10, 20, 10, 0};
    for (int b = 0; b < 4; ++b)
    {
        SCOPED_TRACE("visit " + std::to_string(b));
        const float x = xs[b];
        EXPECT_EQ(three[3 * b].pos, (engine::Vector3{x, 0, 12}));
        EXPECT_EQ(three[3 * b + 1].pos, (engine::Vector3{x - 4, 0, 3}));
        EXPECT_EQ(three[3 * b + 2].pos, (engine::Vector3{x, 0, 12}));
        EXPECT_FALSE(three[3 * b].isShout);
        EXPECT_TRUE(three[3 * b + 1].isShout);
    }
}

TEST(Game_OverseerSpeed, BoostsAddTheRepurchaseAndTheUpgradeShare)
{
    EXPECT_FLOAT_EQ(OverseerBase::SpeedFor(2.5f, false, 0, false), 2.5f);
    EXPECT_FLOAT_EQ(OverseerBase::SpeedFor(2.5f, true, 0, true), 3.0f);
    EXPECT_FLOAT_EQ(OverseerBase::SpeedFor(2.5f, false, 50, true), 3.75f);
    EXPECT_FLOAT_EQ(OverseerBase::SpeedFor(2.5f, true, 10, true), 3.25f);
}

using boosts_test::PriceBonus;

OverseerPlatform* Platform()
{
    const auto clerks = LineKinds::Clerks(*GameManager::Instance());
    return clerks.empty() ? nullptr : dynamic_cast<OverseerPlatform*>(clerks.front()->OverseerPlatform.Get());
}

ConveyorBelt* FirstBelt()
{
    const auto belts = LineKinds::Belts(*GameManager::Instance());
    return belts.empty() ? nullptr : belts.front();
}

// World level 2 with its first line and settlement open and the platform's overseer on its pad.
class Game_OverseerPlatform : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The patrol count is the game's one for all overseers; each run starts with none out.
        Overseer::OverSeerGoOnPatrolNum = 0;
        rig = boosts_test::StartAt(2);
        ASSERT_NE(rig, nullptr);
        GuideProgress::SetIsHadGuidedToOverseer(true);
        boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
        GameManager* gm = GameManager::Instance();
        boosts_test::PlaceLocal(gm->GetPriceFloorPoolTransform(1100)->LocalPos);
        ASSERT_TRUE(rig->RunUntil([] { return PriceBonus() != nullptr; }, 1200));
        rig->Frames(4 * 60);
        PriceBonus()->OnNorClick();
        ASSERT_TRUE(rig->RunUntil(
            [] {
                return Platform() && Platform()->overseer && FirstBelt() &&
                       FirstBelt()->Workers().size() >= 2;
            },
            1200));
        rig->Frames(60);
        pad = Platform();
        boosts_test::PlaceAt(pad->GetTransform().GetPosition() + engine::Vector3{0, 0, 6});
        rig->Frames(30);
    }
    void StepOn() { boosts_test::PlaceAt(pad->GetTransform().GetPosition()); }
    void StepOff() { boosts_test::PlaceAt(pad->GetTransform().GetPosition() + engine::Vector3{0, 0, 6}); }
    Overseer& Guard() { return *pad->overseer; }
    bool PadUsable() { return pad->GetComponent<engine::Collider>()->IsEnabled(); }
    void PutToSleep()
    {
        for (const auto& w : FirstBelt()->Workers())
            if (w) w->ChangeWorkingState(WorkerState::Sleeping);
    }

    std::unique_ptr<test::StartupRig> rig;
    OverseerPlatform* pad = nullptr;
};

} // namespace

TEST_F(Game_OverseerPlatform, TheFirstLaunchIsFreeTheOverseerWakesTheSleepersAndComesBack)
{
    EXPECT_EQ(Guard().OverseerCurrentState(), OverseerState::OverseerWait);
    EXPECT_TRUE(pad->IsFreeToOverseer());
    PutToSleep();
    ASSERT_GE(boosts_test::Sleepers(*FirstBelt()), 2);
    StepOn();
    ASSERT_TRUE(rig->RunUntil([&] { return Overseer::OverSeerGoOnPatrolNum == 1; }, 180))
        << "the ring fills in a second";
    EXPECT_FALSE(PadUsable()) << "the pad rests while its overseer is out";
    EXPECT_FALSE(pad->IsFreeToOverseer()) << "later launches are paid";
    EXPECT_EQ(GameManager::Instance()->Report()["boosts"]["overseersOnPatrol"], 1);
    StepOff();
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [] { return boosts_test::Sleepers(*FirstBelt()) == 0; }, 60, 0.05))
        << "the overseer slaps them awake";
    EXPECT_GE(Guard().slapWorkerCount, 2);
    // Its two minutes and the circuit it is on, then back onto its pad.
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [&] { return Overseer::OverSeerGoOnPatrolNum == 0; }, 200, 0.05));
    rig->Frames(60);
    EXPECT_EQ(Guard().OverseerCurrentState(), OverseerState::OverseerWait);
    EXPECT_TRUE(PadUsable());

    // The next launch asks for an advert: a closed one launches nothing.
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::CloseEarly});
    ASSERT_TRUE(boosts_test::AdvertReady(*rig));
    StepOn();
    rig->Frames(8 * 60);
    EXPECT_EQ(Overseer::OverSeerGoOnPatrolNum, 0);
    EXPECT_EQ(Guard().OverseerCurrentState(), OverseerState::OverseerWait);
    StepOff();
    rig->Frames(30);
    ASSERT_TRUE(boosts_test::AdvertReady(*rig));
    boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
    StepOn();
    ASSERT_TRUE(rig->RunUntil([&] { return Overseer::OverSeerGoOnPatrolNum == 1; }, 12 * 60))
        << "a watched advert launches it";
}

TEST_F(Game_OverseerPlatform, ALaunchWithNoBeltToServeSpendsNothingAndLeavesThePadUsable)
{
    // A buyer pays in diamonds; the only belt stops working.
    ABTestManager::SetIsPurchaseAnyItem(true);
    ABTestManager::SetRewardPropFirstFreeDone(RewardPropFirstFreeType::OverseerActivate);
    OverseerPlatform::SetIsOverseerHadPassAd(true);
    pad->FreshAdOrFreeCon();
    UserProxy* user = ProxyManager::Get<UserProxy>();
    user->AddDiamond(OverseerPlatform::DiamondPrice - user->Diamond());
    for (ConveyorBelt* belt : LineKinds::Belts(*GameManager::Instance()))
        belt->GetGameObject().SetActive(false);
    ASSERT_FALSE(Overseer::AnyBeltToServe(GameManager::Instance()));
    StepOn();
    rig->Frames(3 * 60);
    EXPECT_EQ(user->Diamond(), OverseerPlatform::DiamondPrice) << "nothing paid";
    EXPECT_EQ(Overseer::OverSeerGoOnPatrolNum, 0);
    EXPECT_EQ(Guard().OverseerCurrentState(), OverseerState::OverseerWait);
    EXPECT_TRUE(PadUsable());

    // With the belt working again the same pad takes the diamonds and launches.
    for (ConveyorBelt* belt : LineKinds::Belts(*GameManager::Instance()))
        belt->GetGameObject().SetActive(true);
    StepOff();
    rig->Frames(30);
    StepOn();
    ASSERT_TRUE(rig->RunUntil([&] { return Overseer::OverSeerGoOnPatrolNum == 1; }, 3 * 60));
    EXPECT_EQ(user->Diamond(), 0);
}

// The pad and its leader stand at their points beside the counter, on ground the player walks to from the
// counter's front: no solid volume (the floor's walled-off store behind the counter among them) lies on the
// way or where the player stands on them.
TEST_F(Game_OverseerPlatform, ThePadAndItsLeaderStandWhereThePlayerCanWalkFromTheCounter)
{
    SettlementClerk& clerk = *LineKinds::Clerks(*GameManager::Instance()).front();
    EXPECT_LT((pad->GetTransform().GetPosition() - clerk.OverseerBornPoint->GetPosition()).Magnitude(),
              0.01f);
    TUnit* leader = clerk.GetOverseerLeader();
    ASSERT_NE(leader, nullptr);
    const engine::Vector3 front = clerk.GetTransform().TransformPoint({0, 0, -1.1f});
    const engine::Vector3 pads[] = {pad->GetTransform().GetPosition(),
                                    leader->GetTransform().TransformPoint({0, 0, -1.2f})};
    for (const engine::Vector3& to : pads)
        for (int step = 0; step <= 10; ++step)
        {
            const engine::Vector3 at = front + (to - front) * (static_cast<float>(step) / 10);
            std::vector<engine::Collider*> hits;
            engine::PhysicsWorld::Current().OverlapSphere(at + engine::Vector3{0, 0.9f, 0}, 0.45f, hits,
                                                          engine::PhysicsWorld::AllLayers,
                                                          engine::QueryTriggerInteraction::Ignore);
            for (engine::Collider* c : hits)
                EXPECT_NE(Boss::Of(*c), nullptr)
                    << c->GetGameObject().GetName() << " stands in the way at step " << step;
        }
}

// The leader beside the pad: a second's stand opens the overseer upgrade screen, a shorter one does not; the
// HUD's cell counts the overseers out and bumps twice for each change.
TEST_F(Game_OverseerPlatform, TheLeaderOpensTheUpgradeScreenAndTheCellCountsTheOverseersOut)
{
    const auto clerks = LineKinds::Clerks(*GameManager::Instance());
    auto* leader = dynamic_cast<OverseerLeader*>(clerks.front()->GetOverseerLeader());
    ASSERT_NE(leader, nullptr) << "the settlement's leader stands by its overseer pad";
    // The leader at its point beside the counter.
    EXPECT_LT((leader->GetTransform().GetPosition() - clerks.front()->OverseerLeaderPoint->GetPosition())
                  .Magnitude(),
              0.01f);
    framework::UIManager& ui = *UIServices::UI();
    const engine::Vector3 stand = leader->GetTransform().TransformPoint({0, 0, -1.2f});
    boosts_test::PlaceAt(stand);
    rig->Frames(30);
    StepOff();
    rig->Frames(60);
    EXPECT_FALSE(UIComponentExtend::HasUIForm(ui, UIFormType::UIOverseerUpgrade))
        << "half a second is not enough";
    boosts_test::PlaceAt(stand);
    ASSERT_TRUE(
        rig->RunUntil([&] { return UIComponentExtend::HasUIForm(ui, UIFormType::UIOverseerUpgrade); }, 120));
    UIComponentExtend::CloseUIForm(ui, UIFormType::UIOverseerUpgrade);
    StepOff();
    rig->Frames(60);

    UGuiForm* form = UIComponentExtend::GetUIForm(ui, UIFormType::UIMainForm);
    ASSERT_NE(form, nullptr);
    auto cells = form->GetGameObject().GetComponentsInChildren<OverseerCell>();
    ASSERT_EQ(cells.size(), 1u);
    OverseerCell& cell = *cells.front();
    ASSERT_EQ(Overseer::OverSeerGoOnPatrolNum, 0) << "standing by the leader launches nothing";
    EXPECT_EQ(cell.m_currenty->text, "0");
    const int bumps = cell.Bumps();
    StepOn();
    ASSERT_TRUE(rig->RunUntil([&] { return Overseer::OverSeerGoOnPatrolNum == 1; }, 180));
    rig->Frames(40);
    EXPECT_EQ(cell.m_currenty->text, "1");
    EXPECT_EQ(cell.Bumps(), bumps + 2) << "the counter's own bump, then the second one after 0.4 s";
}
