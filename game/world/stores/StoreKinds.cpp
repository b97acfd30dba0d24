// Unit kinds of the stores.
#include "game/world/stores/StoreKinds.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/NormalStore.h"
#include "game/world/stores/Restaurant.h"
#include "game/world/stores/StoreAgents.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreSeat.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle::StoreKinds
{

namespace
{
// A new building may stand where people walked: the ground is baked again before the next way is found.
void RebakeGround(World& gm, Building&)
{
    gm.RebakeGround();
}
} // namespace

// The store's counts for the run report: customers served, bills paid, cash taken and the people by state.
nlohmann::json Report(const World& world)
{
    const World* gm = &world;
    BaseStore* store = gm->Registry().Single<BaseStore>();
    if (!store) return nullptr;
    nlohmann::json j;
    auto* shop = dynamic_cast<NormalStore*>(store);
    j["kind"] = shop ? "shop" : "restaurant";
    auto* restaurant = dynamic_cast<Restaurant*>(store);
    j["customersServed"] = shop ? shop->CustomersServed() : restaurant ? restaurant->CustomersServed() : 0;
    j["billsPaid"] = store->BillsPaid();
    j["cashTaken"] = store->CashTaken().ToString();
    nlohmann::json states = nlohmann::json::object();
    if (gm)
    {
        for (const ReportedAgent* agent : gm->Registry().Units<ReportedAgent>())
            states[agent->ReportedState()] = states.value(agent->ReportedState(), 0) + 1;
    }
    j["agents"] = states;
    j["seatsTaken"] = 0;
    for (StoreSeat* seat : StoreGoods::Seats(&world))
        j["seatsTaken"] = j["seatsTaken"].get<int>() + (seat->CustomerOnSeat ? 1 : 0);
    j["shelves"] = nlohmann::json::array();
    for (StoreShelf* shelf : StoreGoods::Shelves(&world))
        j["shelves"].push_back(shelf->Count());
    return j;
}

void Register()
{
    UnitKinds::Report("store", Report);
    UnitKinds::Define<BaseStore>(true);
    UnitKinds::Define<CashBoxSpot>();
    UnitKinds::Define<StoreShelf>();
    UnitKinds::Define<StoreSeat>();
    UnitKinds::Define<StoreTable>();
    // The people the report counts, whichever part of the world they serve (the agents declare their kinds).
    UnitKinds::Define<ReportedAgent>();
    UnitKinds::Define<Building>(false, RebakeGround);
}

} // namespace Quindle::StoreKinds
