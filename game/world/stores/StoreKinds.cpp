// Unit kinds of the stores.
#include "game/world/stores/StoreKinds.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavSurface.h"
#include "game/world/Building.h"
#include "game/world/GameManager.h"
#include "game/world/LevelEnvironment.h"
#include "game/world/UnitRegistry.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle::StoreKinds
{

namespace
{
// A new building may stand where people walked: the ground is baked again before the next way is found.
void RebakeGround(GameManager& gm, Building&)
{
    if (LevelEnvironment* env = gm.environment.Get())
        if (auto* surface = env->GetGameObject().GetComponent<engine::NavSurface>()) surface->RequestBake();
}
} // namespace

void Register()
{
    UnitKinds::Define<BaseStore>("Store", true);
    UnitKinds::Define<StoreShelf>("StoreShelf");
    UnitKinds::Define<StorePorter>("StorePorter");
    UnitKinds::Define<StoreCustomer>("StoreCustomer");
    UnitKinds::Define<Building>("NavBlocker", false, RebakeGround);
}

} // namespace Quindle::StoreKinds
