// Unit kinds of the agents.
#include "game/world/agents/AgentKinds.h"

#include "game/world/agents/aiporter/AIPorterKinds.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantporter/RestaurantPorter.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/kernel/UnitRegistry.h"

namespace Quindle::AgentKinds
{

// The AI porters' kinds go through a Register of their own, while the people of the stores and
// restaurants are defined here one type at a time, so another such type needs its own line.
void Register()
{
    AIPorterKinds::Register();
    UnitKinds::Define<StorePorter>();
    UnitKinds::Define<StoreCustomer>();
    UnitKinds::Define<RestaurantCustomer>();
    UnitKinds::Define<RestaurantPorter>();
}

} // namespace Quindle::AgentKinds
