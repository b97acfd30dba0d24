// The shop's door, its porters and its customers.
#include "game/world/stores/NormalStore.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ProxyManager.h"
#include "game/economy/StoreProxy.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/stores/StoreAgents.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

// Lets customers into the shop one at a time while their number stays under a limit set by the
// shelves, and hires the saved workers before the first of them. Customers and porters are held as
// role references, and customer entries that have gone empty are swept before each count. Init
// stops a routine left from an earlier use before starting another, so two never fill the same
// list. An exit is split in two: OnCustomerLeave frees the place, RecycleCustomer counts the
// customer as served and gives the unit back.
void NormalStore::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    BaseStore::Init(data, placement);
    CustomerId = 0;
    Porters.assign(PorterConfigs.size(), RoleRef<StoreHand>());
    Customers.clear();
    StopRoutine(m_arrival);
    if (IsActiveAndEnabled()) m_arrival = StartRoutine(CustomerArrival());
}

void NormalStore::OnDeSpawn(PrefabPoolManager& ppm)
{
    BaseStore::OnDeSpawn(ppm);
    StopRoutine(m_arrival);
    Porters.clear();
    Customers.clear();
}

engine::Routine NormalStore::CustomerArrival()
{
    co_await engine::WaitForSeconds(FirstCustomerDelay);
    HireSavedWorkers();
    for (;;)
    {
        std::erase_if(Customers, [](const RoleRef<ShopCustomer>& c) { return !c; });
        const std::size_t shelves = StoreGoods::Shelves(world()).size();
        // With 3 shelves the door waits once 5 customers are listed; with none nobody comes in,
        // although the extra two would still leave room. The wait looks again every frame, so a
        // new shelf or a departure is noticed at once.
        if (shelves == 0 || Customers.size() >= shelves + MoreCustomersThanShelves)
        {
            co_await engine::NextFrame{};
            continue;
        }
        CreateCustomer();
        co_await engine::WaitForSeconds(CustomerSpacing);
    }
}

void NormalStore::CreateCustomer()
{
    World* gm = world();
    engine::Transform* door = CustomerEnterPoint.Get();
    if (!gm || !door) return;
    auto* customer = UnitCreator::Instance().CreateUnit<ShopCustomer>(
        StoreUnits::StoreCustomer, gm->buildingRoot.Get(), door->GetPosition(), door->GetEulerAngles());
    if (!customer) return;
    Customers.emplace_back(customer);
    customer->Arrive(CustomerId);
    // Numbers run from 0 to 9999, then start at 0 again.
    CustomerId = (CustomerId + 1) % 10000;
}

void NormalStore::CreatePorter(int porterId, int porterLevel)
{
    // Growing the list keeps the porters already in it, and an id outside the configured slots is
    // then ignored.
    if (Porters.size() < PorterConfigs.size()) Porters.resize(PorterConfigs.size());
    if (porterId < 0 || porterId >= static_cast<int>(Porters.size())) return;
    Porters[static_cast<std::size_t>(porterId)] = HireWorker(StoreUnits::StorePorter, porterId, porterLevel);
}

void NormalStore::OnPorterLevelUp(int porterId, int porterLevel)
{
    HireOrUpgrade(Porters, StoreUnits::StorePorter, porterId, porterLevel);
}

void NormalStore::OnStoreLevelUp(int storeLevel)
{
    for (StoreShelf* shelf : StoreGoods::Shelves(world()))
        shelf->Upgrade(storeLevel);
}

std::vector<StoreHand*> NormalStore::PorterUnits() const
{
    return Units(Porters);
}

void NormalStore::OnCustomerLeave(ShopCustomer& customer)
{
    std::erase_if(Customers, [&](const RoleRef<ShopCustomer>& c) { return !c || c.Get() == &customer; });
}

void NormalStore::RecycleCustomer(ShopCustomer& customer)
{
    ++m_served;
    customer.Unit().DoRecycle();
}

} // namespace Quindle
