// A line's agents are made under the world's building root at the place the line chooses.
#include "game/world/agents/aiporter/AIPorterKinds.h"

#include "engine/core/Transform.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRRecruitmentConfig.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/world/UnitCreator.h"
#include "game/world/WorldWiring.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AiPorterLeader.h"
#include "game/world/agents/aiporter/AiPorterPlatform.h"
#include "game/world/agents/aiporter/CBeltAIPorter.h"
#include "game/world/agents/aiporter/CBeltOverseer.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/stores/StoreUnits.h"

namespace Quindle::AIPorterKinds
{

namespace
{
TUnit* Make(int assetId, engine::Vector3 position)
{
    World* gm = GameManager::Instance();
    if (!gm) return nullptr;
    return UnitCreator::Instance().CreateUnit(assetId, gm->buildingRoot.Get(), position, {0, 0, 0});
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
    WorldWiring::Get().CreateBeltOverseer = [](engine::Vector3 at)
    { return Make(StoreUnits::BeltOverseer, at); };
    WorldWiring::Get().CreateBeltAIPorter = [](engine::Vector3 at)
    { return Make(StoreUnits::BeltAIPorter, at); };
    WorldWiring::Get().InitBeltOverseer = [](TUnit& unit, ConveyorBelt& belt)
    {
        if (auto* overseer = dynamic_cast<CBeltOverseer*>(&unit)) overseer->InitOverseer(belt);
    };
    WorldWiring::Get().InitBeltAIPorter = [](TUnit& unit, ConveyorBelt& belt, engine::Vector3 at)
    {
        if (auto* porter = dynamic_cast<CBeltAIPorter*>(&unit)) porter->InitCBeltAIPorter(belt, at);
    };
}

} // namespace Quindle::AIPorterKinds
