// The economy's proxies.
#include "game/economy/EconomyFeature.h"

#include "game/core/GameRegistry.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/StoreProxy.h"
#include "game/economy/UserProxy.h"

namespace Quindle
{

void EconomyFeature::Register(GameRegistry& registry)
{
    // The user first: every other proxy may read the player's level while it is built.
    registry.AddProxy<UserProxy>();
    registry.AddProxy<ItemProxy>();
    registry.AddProxy<BuildingProxy>();
    registry.AddProxy<FactoryImprovementProxy>();
    registry.AddProxy<RecruitmentProxy>();
    registry.AddProxy<CBeltCManagerProxy>();
    registry.AddProxy<NewRecruitmentProxy>();
    registry.AddProxy<CBeltLevelProxy>();
    registry.AddProxy<StoreProxy>();
}

} // namespace Quindle
