// A line's agents are made under the world's building root at the place the line chooses.
#include "game/world/agents/aiporter/AIPorterKinds.h"

#include "engine/core/Transform.h"
#include "game/world/agents/HiringOffice.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AiPorterLeader.h"
#include "game/world/agents/aiporter/AiPorterPlatform.h"
#include "game/world/agents/aiporter/CBeltOverseer.h"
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
    // The building the hired porters and overseers come from, whatever folder builds it.
    UnitKinds::Define<HiringOffice>(true);
    UnitCreator::Instance().SetMaker(
        MadeUnit::BeltOverseer, [](UnitCreator& creator, World* world, engine::Transform*, engine::Vector3 at)
        { return MakeAgent(StoreUnits::BeltOverseer, creator, world, at); });
    UnitCreator::Instance().SetMaker(
        MadeUnit::BeltPorter, [](UnitCreator& creator, World* world, engine::Transform*, engine::Vector3 at)
        { return MakeAgent(StoreUnits::BeltAIPorter, creator, world, at); });
}

} // namespace Quindle::AIPorterKinds
