// The AI porters' hiring platforms on the second floor, brought by the recruitment building: each platform's
// porter comes up after its id's delay and waits, still and out of reach, until it is hired; a purchase hires
// it (it starts searching), the next offer is the push cart, and a cash payment left half-way is kept.
#include <gtest/gtest.h>

#include <string>

#include "../../startup/StartupRig.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AiPorterLeader.h"
#include "game/world/agents/aiporter/AiPorterPlatform.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/level/GameManager.h"

using namespace Quindle;

TEST(Game_PorterPlatform, APlatformsPorterWaitsUntilHiredThenWorksAndTheCartIsOfferedNext)
{
    test::StartupSettings s;
    s.strings.push_back({"UserProxy", R"({"Level":2,"MaxLevel":2})"});
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, s);
    ASSERT_TRUE(rig.RunUntil(
        []
        {
            GameManager* gm = GameManager::Instance();
            return gm && gm->gameState() == GameState::Playing;
        },
        2400));
    GameManager* gm = GameManager::Instance();
    // The floor's recruitment office stands from the start.
    ASSERT_NE(gm->Registry().Single<Recruitment>(), nullptr);
    const auto platforms = gm->Registry().Units<AiPorterPlatform>();
    ASSERT_EQ(platforms.size(), 2u)
        << "the recruitment building brings a platform for each porter of the floor, no other";
    AiPorterPlatform* first = platforms.front();
    EXPECT_EQ(first->TextMeshName.front()->text, "PORTER " + std::to_string(first->AiPorterPlatformId));
    rig.Frames(static_cast<int>((first->AiPorterPlatformId * 0.05f + 0.1f) * 60) + 2);
    AIPorter* porter = first->AiPorter.Get();
    ASSERT_NE(porter, nullptr) << "its porter comes up after the platform's delay";
    EXPECT_EQ(porter->AIPorterCurrentState(), AIPorterState::AiWaitLaunchState);
    ASSERT_NE(porter->bodyCollider.Get(), nullptr);
    EXPECT_FALSE(porter->bodyCollider->IsEnabled()) << "a porter not hired is out of reach";

    // Half a cash payment is kept for the next visit.
    RecruitmentProxy* proxy = ProxyManager::Get<RecruitmentProxy>();
    AiPorterPlatformPriceFloor* floor = first->aiPorterPlatformPriceFloor.Get();
    ASSERT_NE(floor, nullptr);
    floor->paid = floor->price / 2;
    floor->CheckEnough();
    EXPECT_EQ(proxy->GetAiPorterData(first->AiPorterPlatformId)->PaidPrice,
              static_cast<int>(floor->price / 2));

    first->MakeDeal(0);
    rig.Frames(5);
    EXPECT_FALSE(proxy->GetAiPorterData(first->AiPorterPlatformId)->IsLock);
    EXPECT_EQ(proxy->GetAiPorterData(first->AiPorterPlatformId)->PaidPrice, 0)
        << "a cash purchase clears the paid part";
    EXPECT_NE(porter->AIPorterCurrentState(), AIPorterState::AiWaitLaunchState) << "hired, it starts working";
    EXPECT_TRUE(porter->bodyCollider->IsEnabled());
    EXPECT_EQ(proxy->GetUpgardeNextInfo(first->AiPorterPlatformId)._RecruitmentUpgradeType,
              RecruitmentProxy::RecruitmentUpgradeType::Capacity);

    // The porters' leader opens the porter upgrade screen after a second's stand.
    const auto leaders = gm->Registry().Units<AiPorterLeader>();
    ASSERT_EQ(leaders.size(), 1u);
    leaders.front()->TriggerComplete();
    rig.Frames(30);
    EXPECT_TRUE(UIComponentExtend::HasUIForm(*UIServices::UI(), UIFormType::UIAiPorterUpgrade));
}
