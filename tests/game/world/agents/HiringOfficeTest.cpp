// The porter rows of the recruitment building's upgrade screen change the world they are bought over: a hire
// brings one more porter out in front of the porters' leader, working at once, and a speed or load level is
// taken by every hired porter at once; a row the player cannot afford changes nothing; and the hired porters
// come back with the building after a restart.
#include <gtest/gtest.h>

#include "../../../engine/formats/ScratchDir.h"
#include "../boosts/BoostsRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/UIManager.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/economy/Rewards.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/agents/HiringOffice.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AiPorterLeader.h"
#include "game/world/agents/forms/UIAIPorterUpgrade.h"
#include "game/world/agents/forms/UICommonUpgradeItem.h"
#include "game/world/level/GameManager.h"
#include "game/world/player/CarryItemHelper.h"

using namespace Quindle;

namespace
{

// Buys porter upgrades through the real screen, or raises their levels directly, and checks the
// porters standing in the world against them. The small helpers read the live game on each call,
// so the same checks serve before and after a purchase or a restart; with no office, Hired gives
// an empty list. The fixture keeps its store directory apart from the running game, which lets a
// test end one run and start another over the same data. Start has to come before the other
// helpers, since they need a game in play.
std::vector<AIPorter*> Hired()
{
    HiringOffice* office = HiringOffice::Of(GameManager::Instance());
    return office ? office->LeadersAIPorters() : std::vector<AIPorter*>{};
}

int Level(RecruitmentUpgradeType type)
{
    return ProxyManager::Get<NewRecruitmentProxy>()->GetCurrentUpgradeLevel(type);
}

engine::Decimal Cash()
{
    return ProxyManager::Get<ItemProxy>()->ItemDecimalCount(ItemProxy::CashId);
}

// Leaves the player exactly `amount` cash.
void SetCash(int amount)
{
    // Only the difference is moved, through the same spend and give calls as other cash: holding
    // 500 and wanting 120 spends 380, holding 50 gives 70, and an equal amount does nothing.
    const engine::Decimal now = Cash();
    const engine::Decimal want(amount);
    if (now > want)
    {
        // A failed ASSERT leaves SetCash only, not the test that called it.
        ASSERT_TRUE(
            Rewards::TrySpend(Currency::Cash, now - want, TransferSource::Stream(CoinTransferType::Store)));
    }
    else if (want > now)
    {
        ASSERT_TRUE(
            Rewards::Give(Rewards::CashRow, want - now, TransferSource::Stream(CoinTransferType::Store)));
    }
}

// A porter without a nav agent reads as speed 0, so it fails the comparison with a levelled speed
// instead of crashing the test.
float Speed(const AIPorter& porter)
{
    return porter.navMeshAgentPorter ? porter.navMeshAgentPorter->speed : 0.0f;
}

int Load(const AIPorter& porter)
{
    return porter.aiCarry ? porter.aiCarry->capacity() : 0;
}

// An unset reference counts as hidden, so a true result proves both that the object exists and
// that it is active.
bool Shown(const engine::Ref<engine::GameObject>& go)
{
    return go && go->ActiveSelf();
}

// World level 2 (its recruitment building stands from the start) in a store that outlives the run.
class Game_HiringOffice : public ::testing::Test
{
protected:
    // Builds a new game over the same store on each call, so a second call finds what the first
    // run saved.
    void Start()
    {
        test::StartupSettings settings = boosts_test::AtLevel(2);
        settings.ints.push_back({"AD_ISVIP_FLAG", 1});
        rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, settings, true, store.Path());
        ASSERT_TRUE(boosts_test::ReachPlaying(*rig));
        ASSERT_NE(HiringOffice::Of(GameManager::Instance()), nullptr);
        rig->Frames(30);
    }
    // Null means either no UI manager or no form of this class after 40 frames; callers have to
    // check it.
    UIAIPorterUpgrade* OpenScreen()
    {
        framework::UIManager* ui = UIServices::UI();
        if (!ui) return nullptr;
        UIComponentExtend::OpenUIForm(*ui, UIFormType::UIAiPorterUpgrade);
        rig->Frames(40);
        return dynamic_cast<UIAIPorterUpgrade*>(
            UIComponentExtend::GetUIForm(*ui, UIFormType::UIAiPorterUpgrade));
    }
    // Taps the row's cash button (a grey one has no handler).
    static void BuyWithCash(UIAIPorterUpgrade& screen, RecruitmentUpgradeType type)
    {
        // The row is found by the number of its enum value, so the screen's items have to stay in
        // the order of RecruitmentUpgradeType.
        UICommonUpgradeItem* row = screen.items[static_cast<std::size_t>(type)].Get();
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->btnBuy);
        row->btnBuy->onClick.Invoke();
    }

    // Declared before the rig, so it is destroyed after it and the directory outlasts the game
    // that uses it.
    test::ScratchDir store;
    std::unique_ptr<test::StartupRig> rig;
};

} // namespace

TEST_F(Game_HiringOffice, AHireBringsAWorkingPorterOutInFrontOfTheLeaderAndItsSpeedAndLoadFollowTheRows)
{
    Start();
    ASSERT_TRUE(Hired().empty());
    UIAIPorterUpgrade* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    const int price = UIAIPorterUpgrade::CashPrice();
    // Also keeps price - 1 below from going negative.
    ASSERT_GT(price, 0);

    // One short of the price: the row is grey, and a tap neither hires nor takes the cash.
    SetCash(price - 1);
    // The screen is already open when the cash changes, so its rows are refreshed before the tap
    // to match the new amount.
    screen->FreshItems();
    BuyWithCash(*screen, RecruitmentUpgradeType::AIPorterNum);
    rig->Frames(5);
    EXPECT_EQ(Level(RecruitmentUpgradeType::AIPorterNum), 0);
    EXPECT_TRUE(Hired().empty());
    EXPECT_EQ(Cash(), engine::Decimal(price - 1));

    // Enough for exactly three purchases: at a price of 100, the 300 falls to 200 after the hire
    // and to 0 after the speed and load rows, which the last cash check relies on.
    SetCash(3 * price);
    screen->FreshItems();
    BuyWithCash(*screen, RecruitmentUpgradeType::AIPorterNum);
    rig->Frames(5);
    EXPECT_EQ(Level(RecruitmentUpgradeType::AIPorterNum), 1);
    EXPECT_EQ(Cash(), engine::Decimal(2 * price)) << "paid once";
    const std::vector<AIPorter*> hired = Hired();
    ASSERT_EQ(hired.size(), 1u) << "one porter joins the building";
    AIPorter* porter = hired.front();
    EXPECT_TRUE(porter->IsLeaderAiPorter);
    EXPECT_NE(porter->AIPorterCurrentState(), AIPorterState::AiWaitLaunchState) << "it works at once";
    const auto leaders = GameManager::Instance()->Registry().Units<AiPorterLeader>();
    ASSERT_FALSE(leaders.empty());
    // Measured only five frames after the purchase, because a working porter may soon walk away
    // from the 2.2 to 2.8 range accepted here.
    EXPECT_NEAR(engine::Vector3::Distance(porter->GetTransform().GetPosition(),
                                          leaders.front()->GetTransform().GetPosition()),
                2.5f, 0.3f)
        << "out in front of the porters' leader";
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::Playing) << "no camera moment for a hire here";
    rig->Frames(90);
    EXPECT_FLOAT_EQ(porter->GetTransform().GetLocalScale().x, 1.0f) << "grown out in full";
    EXPECT_FLOAT_EQ(Speed(*porter), AIPorter::AiporterBaseSpeed);
    EXPECT_EQ(Load(*porter), AIPorter::AiporterBaseCapacity);
    EXPECT_FALSE(Shown(porter->pushCartObj));

    // Each level is taken by the porter already at work, at once.
    BuyWithCash(*screen, RecruitmentUpgradeType::AIPorterSpeed);
    // The bonus is a percentage of the base 2, so a bonus of 50 would give 3. No frame runs after
    // the tap, so the new speed has to be set within the purchase itself.
    EXPECT_FLOAT_EQ(Speed(*porter), 2.0f + 2.0f * NewRecruitmentProxy::SpeedBonus[1] * 0.01f);
    BuyWithCash(*screen, RecruitmentUpgradeType::AIPorterCapacity);
    EXPECT_EQ(Load(*porter), AIPorter::AiporterBaseCapacity + 5);
    EXPECT_TRUE(Shown(porter->pushCartObj)) << "the load comes with the push cart";
    EXPECT_EQ(Cash(), engine::Decimal(0));
    // gtest evaluates the message only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(rig->errors.empty()) << rig->errors.front();
}

TEST_F(Game_HiringOffice, TheHiredPortersAndTheirLevelsComeBackWithTheBuildingAfterARestart)
{
    Start();
    ASSERT_TRUE(boosts_test::OpenFirstLine(*rig));
    NewRecruitmentProxy* levels = ProxyManager::Get<NewRecruitmentProxy>();
    // Raised on the proxy with no screen or cash. The porter count appears twice to reach level 2,
    // while speed and load reach level 1, hence SpeedBonus[1] below.
    for (RecruitmentUpgradeType type :
         {RecruitmentUpgradeType::AIPorterNum, RecruitmentUpgradeType::AIPorterNum,
          RecruitmentUpgradeType::AIPorterSpeed, RecruitmentUpgradeType::AIPorterCapacity})
        levels->SetDataLevelUp(type);
    DataSavingHelper::Instance()->FlushAll();
    engine::Preferences::Save();
    // The old game has to be gone before Start: assigning a new rig over it would build the second
    // while the first still lived. Pointers from the first run, such as levels, are not used after
    // this.
    rig.reset();

    Start();
    rig->Frames(30);
    const std::vector<AIPorter*> hired = Hired();
    ASSERT_EQ(hired.size(), 2u) << "two hires, two porters";
    EXPECT_NE(hired[0]->AiId, hired[1]->AiId);
    for (AIPorter* porter : hired)
    {
        EXPECT_NE(porter->AIPorterCurrentState(), AIPorterState::AiWaitLaunchState);
        EXPECT_FLOAT_EQ(Speed(*porter), 2.0f + 2.0f * NewRecruitmentProxy::SpeedBonus[1] * 0.01f);
        EXPECT_EQ(Load(*porter), AIPorter::AiporterBaseCapacity + 5);
    }
    // The line opened before they go and fetch its goods.
    EXPECT_TRUE(boosts_test::RunUntilCoarse(
        *rig,
        []
        {
            // Either sign is enough from any one porter. The load is checked as well because a
            // coarse step may pass over the short time spent in the moving state.
            for (AIPorter* porter : Hired())
                if (porter->AIPorterCurrentState() == AIPorterState::AiMoveToResoure ||
                    porter->GetResourceItemsCount() > 0)
                    return true;
            return false;
        },
        90, 0.05));
}
