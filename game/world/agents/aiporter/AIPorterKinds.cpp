// A line's agents are made under the world's building root at the place the line chooses.
#include "game/world/agents/aiporter/AIPorterKinds.h"

#include "engine/core/Transform.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRRecruitmentConfig.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AiPorterLeader.h"
#include "game/world/agents/aiporter/AiPorterPlatform.h"
#include "game/world/agents/aiporter/CBeltOverseer.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"
#include "game/world/stores/StoreUnits.h"

namespace Quindle::AIPorterKinds
{

namespace
{
// A line's agent under the world's building root, at the place the line chose.
TUnit* MakeAgent(int assetId, UnitCreator& creator, World* world, engine::Vector3 position)
{
    if (!world) return nullptr;
    return creator.CreateUnit(assetId, world->buildingRoot.Get(), position, {0, 0, 0});
}
} // namespace

void Register()
{
    UnitKinds::Define<AIPorter>();
    UnitKinds::Define<CBeltOverseer>();
    UnitKinds::Define<AiPorterPlatform>();
    UnitKinds::Define<AiPorterLeader>();
    // The recruitment building brings the floor's porter platforms: one per porter of its recruitment rows.
    UnitKinds::OnCreate<Recruitment>(
        "porter platforms",
        [](World& gm, Recruitment& building)
        {
            for (AiPorterPlatform* old : gm.Registry().Units<AiPorterPlatform>())
                old->DoRecycle();
            for (AiPorterLeader* old : gm.Registry().Units<AiPorterLeader>())
                old->DoRecycle();
            // The porters' leader stands in front of the building.
            const engine::Transform& front = building.GetTransform();
            UnitCreator::Instance().CreateUnit(StoreUnits::PorterLeader, gm.buildingRoot.Get(),
                                               front.TransformPoint({2.5f, 0, -2.0f}),
                                               front.GetEulerAngles());
            RecruitmentProxy* proxy = ProxyManager::Get<RecruitmentProxy>();
            if (!proxy) return;
            // The rows of every floor are in the table: only this floor's porters get a platform.
            const int stage = proxy->CurrentStage();
            for (const DRRecruitmentConfig* row : proxy->RecruitmentConfigArray)
            {
                if (!row || row->CardLevelId() != stage) continue;
                // Placed by the building but not under it: a pooled unit must not ride inside another one.
                const engine::Transform& at = building.GetTransform();
                auto* platform = UnitCreator::Instance().CreateUnit<AiPorterPlatform>(
                    StoreUnits::PorterPlatform, gm.buildingRoot.Get(), at.TransformPoint(row->InitPosition()),
                    at.GetEulerAngles() + row->InitEular());
                if (platform) platform->AiPorterPlatformInit(row->PorterId());
            }
        });
    UnitCreator::Instance().SetMaker(
        MadeUnit::BeltOverseer, [](UnitCreator& creator, World* world, engine::Transform*, engine::Vector3 at)
        { return MakeAgent(StoreUnits::BeltOverseer, creator, world, at); });
    UnitCreator::Instance().SetMaker(
        MadeUnit::BeltPorter, [](UnitCreator& creator, World* world, engine::Transform*, engine::Vector3 at)
        { return MakeAgent(StoreUnits::BeltAIPorter, creator, world, at); });
}

} // namespace Quindle::AIPorterKinds
