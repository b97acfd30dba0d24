// The belt managers in the world: one comes to a working line, waits for the player and leaves without a
// visit; the offer (an advert) runs his power for three minutes with its ring; a closed offer lets him wait
// on; each kind's power changes the line while it runs and nothing after.
#include <gtest/gtest.h>

#include "../boosts/BoostsRig.h"
#include "game/core/GameEntry.h"
#include "game/core/GuideProgress.h"
#include "game/core/UIFormType.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/lines/CBeltManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/ManagerPowers.h"
#include "game/world/lines/Worker.h"
#include "game/world/lines/forms/UICBeltManager.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

using S = CBeltManagerState;

template <typename T> T* Form(UIFormType id)
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<T*>(UIComponentExtend::GetUIForm(*ui, id)) : nullptr;
}

// Whether the manager's machine is in the state of that name.
bool In(const CBeltManager& m, const std::string& state)
{
    return m.CurrentStateName() == "Quindle::" + state;
}

ConveyorBelt* FirstBelt()
{
    const auto belts = LineKinds::Belts(*GameManager::Instance());
    return belts.empty() ? nullptr : belts.front();
}

TEST(Game_CBeltManagerKinds, OnlyKindsNotInTheWorldAreOffered)
{
    using K = CBeltManagerType;
    EXPECT_EQ(CBeltManager::MissingKinds({}),
              (std::vector<K>{K::WonderfulLamp, K::LightingMan, K::CheeringSquad}));
    EXPECT_EQ(CBeltManager::MissingKinds({K::LightingMan}),
              (std::vector<K>{K::WonderfulLamp, K::CheeringSquad}));
    EXPECT_TRUE(CBeltManager::MissingKinds({K::CheeringSquad, K::WonderfulLamp, K::LightingMan}).empty());
}

// World level 2 with its first line open, the player off to the side.
class Game_CBeltManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig = boosts_test::StartAt(2);
        ASSERT_NE(rig, nullptr);
        GuideProgress::SetIsHadGuidedToOverseer(true);
        boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
        ASSERT_TRUE(boosts_test::OpenFirstLine(*rig));
        ASSERT_TRUE(rig->RunUntil([] { return FirstBelt() && FirstBelt()->Workers().size() >= 2; }, 1200));
        belt = FirstBelt();
        Away();
        rig->Frames(30);
    }
    void Away() { boosts_test::PlaceAt(belt->GetTransform().GetPosition() + engine::Vector3{0, 0, 9}); }
    // A manager of `kind` at the line, as the world makes one.
    CBeltManager* Bring(CBeltManagerType kind)
    {
        auto* m = UnitCreator::Instance().CreateUnit<CBeltManager>(
            CBeltManager::AssetIdBase + static_cast<int>(kind), GameManager::Instance()->buildingRoot.Get(),
            belt->ManagerPlace(), {});
        if (!m) return nullptr;
        belt->SetManager(m);
        m->InitCBeltManager(*belt);
        rig->Frames(60);
        return m;
    }
    bool Wait(const std::function<bool()>& until, double seconds)
    {
        return boosts_test::RunUntilCoarse(*rig, until, seconds, 0.1);
    }
    void Pass(double seconds)
    {
        Wait([] { return false; }, seconds);
    }

    std::unique_ptr<test::StartupRig> rig;
    ConveyorBelt* belt = nullptr;
};

} // namespace

TEST_F(Game_CBeltManager, OneComesToTheWorkingLineWaitsAndLeavesWithoutAVisitThenAnotherComes)
{
    ASSERT_FALSE(belt->Manager());
    EXPECT_TRUE(belt->ManagerDue());
    ASSERT_TRUE(Wait([&] { return belt->Manager() != nullptr; }, ConveyorBelt::ManagerComeSeconds + 5));
    CBeltManager* m = belt->Manager();
    EXPECT_EQ(m->conveyorBeltOwner(), belt);
    EXPECT_FALSE(belt->ManagerDue());
    ASSERT_TRUE(Wait([&] { return In(*m, "CBeltManagerAppear"); }, 2));
    // Nobody visits: after its wait it goes, and the line asks for the next one.
    ASSERT_TRUE(Wait([&] { return m->recyled; }, CBeltManager::appearStayTime + 2));
    EXPECT_EQ(belt->Manager(), nullptr);
    EXPECT_TRUE(belt->ManagerDue());
}

TEST_F(Game_CBeltManager, AClosedOfferLetsHimWaitOnAWatchedOneRunsThePowerForThreeMinutes)
{
    CBeltManager* m = Bring(CBeltManagerType::LightingMan);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(In(*m, "CBeltManagerAppear"));
    // The player walks up: the offer opens and his wait stands still while it is open.
    boosts_test::PlaceAt(m->GetTransform().GetPosition());
    ASSERT_TRUE(
        rig->RunUntil([] { return Form<UICBeltManager>(UIFormType::UICBeltManager) != nullptr; }, 120));
    Pass(CBeltManager::appearStayTime + 5);
    EXPECT_TRUE(In(*m, "CBeltManagerAppear")) << "still waiting beyond his 30 s";
    Away();
    Form<UICBeltManager>(UIFormType::UICBeltManager)->OnClickClose();
    rig->Frames(10);
    EXPECT_TRUE(In(*m, "CBeltManagerAppear"));
    EXPECT_FALSE(m->AppearWait()->IsPaused()) << "the closed offer lets the wait run on";

    // Back to him, and the advert is watched.
    ASSERT_TRUE(boosts_test::AdvertReady(*rig));
    boosts_test::PlaceAt(m->GetTransform().GetPosition());
    ASSERT_TRUE(
        rig->RunUntil([] { return Form<UICBeltManager>(UIFormType::UICBeltManager) != nullptr; }, 120));
    Form<UICBeltManager>(UIFormType::UICBeltManager)->WatchForReward();
    ASSERT_TRUE(Wait([&] { return In(*m, "CBeltManagerActive"); }, 20));
    Away();
    EXPECT_TRUE(RewardedPropsManager::Instance()->IsRewardedPropsEventActive(
        RewardedPropsEventType::CBeltManagerActivate));
    EXPECT_TRUE(m->FillShown());
    Pass(90);
    EXPECT_NEAR(m->FillFraction(), 0.5f, 0.08f) << "the ring fills over the three minutes";
    EXPECT_FALSE(m->recyled);
    ASSERT_TRUE(Wait([&] { return m->recyled; }, 95));
    EXPECT_FALSE(m->FillShown());
    EXPECT_EQ(belt->Manager(), nullptr);
}

TEST_F(Game_CBeltManager, EachPowerChangesTheLineWhileItRunsAndNothingAfter)
{
    const float beltSpeed = belt->originSpeed;
    auto pace = [&]
    {
        std::vector<float> out;
        for (const auto& w : belt->Workers())
            if (w) out.push_back(w->SpeedIncreasePower());
        return out;
    };

    // The lightning man: the belt runs twice as fast and its workers gain half their pace.
    CBeltManager* lightning = Bring(CBeltManagerType::LightingMan);
    ASSERT_NE(lightning, nullptr);
    lightning->TakeOffer();
    rig->Frames(5);
    EXPECT_FLOAT_EQ(belt->CurrentSpeed, beltSpeed * LightningManager::BeltSpeedUp);
    for (float p : pace())
        EXPECT_FLOAT_EQ(p, belt->Workers().front()->originSpeed * 0.5f);
    lightning->DoRecycle();
    rig->Frames(5);
    EXPECT_FLOAT_EQ(belt->CurrentSpeed, beltSpeed);
    for (float p : pace())
        EXPECT_FLOAT_EQ(p, 0.0f);

    // The cheering squad: every worker gains its base pace and the people glow while it cheers.
    auto* cheer = dynamic_cast<CheeringManager*>(Bring(CBeltManagerType::CheeringSquad));
    ASSERT_NE(cheer, nullptr);
    cheer->TakeOffer();
    rig->Frames(5);
    for (float p : pace())
        EXPECT_FLOAT_EQ(p, belt->Workers().front()->originSpeed);
    EXPECT_EQ(cheer->FightingEffects.size(), belt->Workers().size());
    cheer->DoRecycle();
    rig->Frames(5);
    EXPECT_TRUE(cheer->FightingEffects.empty());
    for (float p : pace())
        EXPECT_FLOAT_EQ(p, 0.0f);

    // The lamp: golden goods of the line land on the belt; a standing belt gets none at its tick.
    auto* lamp = dynamic_cast<LampManager*>(Bring(CBeltManagerType::WonderfulLamp));
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->ThrowCount(CBeltManager::PowerSeconds), 30);
    lamp->TakeOffer();
    ASSERT_TRUE(Wait([&] { return lamp->ThrownCount() > 0; }, 4))
        << "the first throw comes once the lamp has turned";
    ASSERT_TRUE(Wait(
        [&]
        {
            for (const auto& ref : belt->itemsOnBelt)
                if (auto* goods = dynamic_cast<ResourceItem*>(ref.Get()); goods && goods->IsGoldenMat)
                    return true;
            return false;
        },
        3))
        << "golden goods land on the belt";
    belt->PauseWorking(true);
    const int before = lamp->ThrownCount();
    rig->Frames(7 * 60);
    EXPECT_EQ(lamp->ThrownCount(), before) << "nothing is thrown onto a standing belt";
    belt->PauseWorking(false);
    ASSERT_TRUE(Wait([&] { return lamp->ThrownCount() > before; }, 7)) << "the next tick throws again";
}
