// The restaurant's door, queue, waiters and diners.
#include "game/world/stores/Restaurant.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ProxyManager.h"
#include "game/economy/StoreProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/stores/StoreAgents.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreSeat.h"
#include "game/world/stores/StoreUnits.h"

namespace Quindle
{

// Runs the restaurant's door and the lists behind it: one routine hires the saved workers, then
// admits diners at a fixed spacing until the capacity is reached. Diners report their leaving
// through OnCustomerLeave, which frees a place for the next one, and are counted and given back in
// RecycleCustomer. GetFirstCustomer picks the diner for the opening guide and keeps its number in
// firstCustomerId, which OnCustomerLeave later compares to record the guide's event. Init clears
// that number and restarts the routine, so a reused building begins with empty lists.
void Restaurant::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    BaseStore::Init(data, placement);
    CustomersInLine.assign(LinePositions.size(), RoleRef<Diner>());
    Porters.assign(PorterConfigs.size(), RoleRef<StoreHand>());
    Customers.clear();
    firstCustomerId = -1;
    StopRoutine(m_arrival);
    if (IsActiveAndEnabled()) m_arrival = StartRoutine(CustomerArrival());
}

void Restaurant::OnDeSpawn(PrefabPoolManager& ppm)
{
    BaseStore::OnDeSpawn(ppm);
    StopRoutine(m_arrival);
    Customers.clear();
    Porters.clear();
}

int Restaurant::Capacity() const
{
    // With 6 seats and 4 queue places, 12 diners may be inside. With neither, the result is still
    // 2, so diners arrive even before a seat stands.
    return static_cast<int>(StoreGoods::Seats(world()).size() + LinePositions.size()) +
           MoreCustomersThanPlaces;
}

engine::Routine Restaurant::CustomerArrival()
{
    co_await engine::WaitForSeconds(FirstCustomerDelay);
    HireSavedWorkers();
    for (;;)
    {
        // Entries whose diner is gone must not count against the capacity, or the door would stay
        // shut for places nobody holds.
        std::erase_if(Customers, [](const RoleRef<Diner>& c) { return !c; });
        if (static_cast<int>(Customers.size()) >= Capacity())
        {
            co_await engine::NextFrame{};
            continue;
        }
        CreateCustomer();
        co_await engine::WaitForSeconds(CustomerSpacing);
    }
}

void Restaurant::CreateCustomer()
{
    World* gm = world();
    engine::Transform* door = CustomerEnterPoint.Get();
    if (!gm || !door) return;
    auto* diner = UnitCreator::Instance().CreateUnit<Diner>(StoreUnits::Diner, gm->buildingRoot.Get(),
                                                            door->GetPosition(), door->GetEulerAngles());
    if (!diner) return;
    diner->Unit().GetGameObject().SetName("Customer" + std::to_string(CustomerId));
    Customers.emplace_back(diner);
    diner->Arrive(CustomerId);
    // The number stays within 0 to 9999, so it never equals the -1 that firstCustomerId holds
    // while no diner has been guided.
    CustomerId = (CustomerId + 1) % 10000;
}

void Restaurant::CreatePorter(int porterId, int porterLevel)
{
    if (Porters.size() < PorterConfigs.size()) Porters.resize(PorterConfigs.size());
    if (porterId < 0 || porterId >= static_cast<int>(Porters.size())) return;
    Porters[static_cast<std::size_t>(porterId)] = HireWorker(StoreUnits::Waiter, porterId, porterLevel);
}

void Restaurant::OnPorterLevelUp(int porterId, int porterLevel)
{
    HireOrUpgrade(Porters, StoreUnits::Waiter, porterId, porterLevel);
}

void Restaurant::OnStoreLevelUp(int storeLevel)
{
    for (StoreSeat* seat : StoreGoods::Seats(world()))
        seat->Upgrade(storeLevel);
    for (StoreTable* table : StoreGoods::Tables(world()))
        table->Upgrade(storeLevel);
}

std::vector<StoreHand*> Restaurant::PorterUnits() const
{
    return Units(Porters);
}

Diner* Restaurant::FindNearestCustomerToLine() const
{
    // Distances are measured to the last place of the queue, so without that place there is no
    // answer.
    if (LinePositions.empty() || !LinePositions.back()) return nullptr;
    const engine::Vector3 tail = LinePositions.back()->GetPosition();
    Diner* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : Customers)
    {
        Diner* diner = ref.Get();
        // Diners already queuing, seated or leaving are passed over; when nobody wanders the
        // result stays null.
        if (!diner || !diner->Wandering()) continue;
        const float d = engine::Vector3::Distance(diner->Unit().GetTransform().GetPosition(), tail);
        // The strict comparison keeps the diner listed earlier when two are equally far away.
        if (d < bestDistance)
        {
            bestDistance = d;
            best = diner;
        }
    }
    return best;
}

void Restaurant::OnCustomerLeave(Diner& customer)
{
    // This must be read before the erase below, which removes the entry it looks for.
    const bool listed =
        std::any_of(Customers.begin(), Customers.end(), [&](const auto& c) { return c.Get() == &customer; });
    std::erase_if(Customers, [&](const RoleRef<Diner>& c) { return !c || c.Get() == &customer; });
    // A diner leaves the list once (it is told again when it walks out): the guided one's event is recorded
    // once.
    if (listed && customer.GuestId() == firstCustomerId)
        AnalyticsEvents::RecordRestaurantGuide(FirstGuideEvent);
}

void Restaurant::RecycleCustomer(Diner& customer)
{
    ++m_served;
    customer.Unit().DoRecycle();
}

Diner* Restaurant::GetFirstCustomer()
{
    // After the sweep the front entry is a live diner, the one that has been inside longest, so it
    // can be used without a further check.
    std::erase_if(Customers, [](const RoleRef<Diner>& c) { return !c; });
    if (Customers.empty()) return nullptr;
    Diner* first = Customers.front().Get();
    // The diner is put at the door wherever it has wandered to, so the guide can follow its walk
    // from there. Without a door position it stays where it is.
    if (engine::Transform* door = DoorPosition.Get())
        first->Unit().GetTransform().SetPosition(door->GetPosition());
    firstCustomerId = first->GuestId();
    return first;
}

} // namespace Quindle
