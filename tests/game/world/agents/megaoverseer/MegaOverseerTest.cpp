// The mega overseers of the recruitment office: one per bought one and per hiring level, sharing the sleepers
// between them (a claimed sleeper is left to its claimer), slapping them awake, giving a claim back when they
// go, and a bought one popping out of the office at once.
#include <gtest/gtest.h>

#include "../../boosts/BoostsRig.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/agents/HiringOffice.h"
#include "game/world/agents/forms/UICommonUpgradeItem.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/Worker.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

std::vector<MegaOverseer*> Megas()
{
    return GameManager::Instance()->Registry().Units<MegaOverseer>();
}

ConveyorBelt* FirstBelt()
{
    const auto belts = LineKinds::Belts(*GameManager::Instance());
    return belts.empty() ? nullptr : belts.front();
}

std::vector<Worker*> Sleepers()
{
    std::vector<Worker*> out;
    for (ConveyorBelt* belt : LineKinds::Belts(*GameManager::Instance()))
        for (const auto& w : belt->Workers())
            if (w && w->CurWorkerState() == WorkerState::Sleeping) out.push_back(w.Get());
    return out;
}

// World level 2 with its first line open and `bought` mega overseers in the office.
class Game_MegaOverseer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig = boosts_test::StartAt(2, true);
        ASSERT_NE(rig, nullptr);
        ASSERT_TRUE(boosts_test::OpenFirstLine(*rig));
        ASSERT_TRUE(rig->RunUntil([] { return FirstBelt() && FirstBelt()->Workers().size() >= 2; }, 1200));
        // The player waits far from the line, so that only the mega overseers slap.
        boosts_test::PlaceLocal({3.5f, 0, 24});
        rig->Frames(30);
    }
    // The floor's office, put up again with `bought` mega overseers (it brings them out when it is placed).
    void OpenOffice(int bought)
    {
        GameManager* gm = GameManager::Instance();
        if (auto* office = gm->Registry().Single<Recruitment>()) office->DoRecycle();
        rig->Frames(2);
        ProxyManager::Get<RecruitmentProxy>()->SetIAPMegaOverseerNum(bought);
        UnitCreator::Instance().CreateUnit<Recruitment>(Recruitment::AssetId, gm->buildingRoot.Get(),
                                                        {16, 0, 24}, {});
        rig->Frames(30);
    }
    void PutToSleep(std::size_t count)
    {
        std::size_t n = 0;
        for (const auto& w : FirstBelt()->Workers())
            if (w && n < count)
            {
                w->ChangeWorkingState(WorkerState::Sleeping);
                ++n;
            }
    }

    std::unique_ptr<test::StartupRig> rig;
};

} // namespace

TEST_F(Game_MegaOverseer, TwoShareTheSleepersSlapThemAwakeAndGiveTheirClaimsBack)
{
    OpenOffice(2);
    ASSERT_EQ(Megas().size(), 2u) << "one per bought mega overseer";
    EXPECT_EQ(GameManager::Instance()->Report()["mega"]["megaOverseers"], 2);

    // Workers also fall asleep by themselves meanwhile: whatever sleeps, a claimed sleeper belongs to exactly
    // one of them, and every claim is the target of the one that holds it.
    PutToSleep(2);
    bool shared = false, stray = false;
    const auto claimsHold = [&]
    {
        const auto m = Megas();
        Worker* a = m[0]->SleepWorkerFind.Get();
        Worker* b = m[1]->SleepWorkerFind.Get();
        if (a && a == b && a->isMegaOverseerLocked) shared = true;
        for (const auto& w : FirstBelt()->Workers())
            if (w->isMegaOverseerLocked && w.Get() != a && w.Get() != b) stray = true;
    };
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig,
        [&]
        {
            claimsHold();
            return Sleepers().empty();
        },
        40, 0.05))
        << "walked there and slapped";
    EXPECT_FALSE(shared) << "a claimed sleeper is skipped by the other";
    EXPECT_FALSE(stray) << "a claim is always held by its claimer";
    EXPECT_GE(Megas()[0]->slapWorkerCount + Megas()[1]->slapWorkerCount, 2);
    EXPECT_GE(GameManager::Instance()->Report()["mega"]["megaOverseerSlaps"].get<int>(), 2);
    boosts_test::RunUntilCoarse(
        *rig,
        [&]
        {
            claimsHold();
            return false;
        },
        10, 0.05);
    EXPECT_FALSE(shared || stray) << "claims go back after the slap";
}

TEST_F(Game_MegaOverseer, OneRecycledOnItsWayGivesItsSleeperToTheOther)
{
    OpenOffice(2);
    ASSERT_EQ(Megas().size(), 2u);
    PutToSleep(1);
    MegaOverseer* claimer = nullptr;
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig,
        [&]
        {
            for (MegaOverseer* m : Megas())
                if (m->SleepWorkerFind && m->SleepWorkerFind->isMegaOverseerLocked) claimer = m;
            return claimer != nullptr;
        },
        6, 0.02));
    Worker* sleeper = claimer->SleepWorkerFind.Get();
    claimer->DoRecycle();
    rig->Frames(2);
    EXPECT_FALSE(sleeper->isMegaOverseerLocked) << "given back on the way";
    ASSERT_EQ(Megas().size(), 1u);
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [&] { return sleeper->CurWorkerState() != WorkerState::Sleeping; }, 40, 0.05))
        << "the other one takes it";
    EXPECT_GE(Megas()[0]->slapWorkerCount, 1);
}

TEST_F(Game_MegaOverseer, ABoughtOnePopsOutOfTheOfficeAndJoinsIn)
{
    OpenOffice(0);
    EXPECT_TRUE(Megas().empty());
    // The store's purchase adds it to the count, then the office brings it out while the camera looks.
    ProxyManager::Get<RecruitmentProxy>()->SetIAPMegaOverseerNum(1);
    EventManager::Instance().NotifyEvent(Constant::Event::OnPurchaseSuccess,
                                         {EventArg(std::string(IAPManager::kProductIDMegaOverseeer))});
    rig->Frames(3);
    ASSERT_EQ(Megas().size(), 1u);
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::Guide);
    EXPECT_LT(Megas()[0]->GetTransform().GetLocalScale().x, 0.01f) << "it grows out of the office";
    rig->Frames(4 * 60);
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::Playing);
    EXPECT_FLOAT_EQ(Megas()[0]->GetTransform().GetLocalScale().x, 1.0f);
    PutToSleep(1);
    ASSERT_TRUE(boosts_test::RunUntilCoarse(
        *rig, [] { return Sleepers().empty(); }, 40, 0.05));
    EXPECT_GE(Megas()[0]->slapWorkerCount, 1);

    // A level of the hiring upgrade brings one more at once, with no camera moment.
    ProxyManager::Get<NewRecruitmentProxy>()->SetDataLevelUp(RecruitmentUpgradeType::OverSeerNum);
    HiringOffice* office = HiringOffice::Of(GameManager::Instance());
    ASSERT_NE(office, nullptr);
    office->AddMegaOverseer(false, true, false, false);
    rig->Frames(3);
    EXPECT_EQ(Megas().size(), 2u);
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::Playing);
    EXPECT_EQ(Recruitment::MegaOverseerCount(), 2) << "one bought and one hired";
}
