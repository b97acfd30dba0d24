// The restaurant: diners come in at its door, wander, queue when every seat is taken, sit, order a dish and
// eat; its hired waiters bring the dishes from the lines' storages; every bill paid at its counter becomes
// cash as a shop sale does.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/world/kernel/UnitRole.h"
#include "game/world/stores/BaseStore.h"

namespace Quindle
{

class Diner;
class RandomArea;
class StoreHand;

class Restaurant : public BaseStore
{
public:
    static constexpr float FirstCustomerDelay = 0.5f;
    static constexpr float CustomerSpacing = 2.0f;
    static constexpr int MoreCustomersThanPlaces = 2;
    static constexpr int FirstGuideEvent = 3;

    engine::Ref<RandomArea> CustomerWanderArea;
    std::vector<engine::Ref<engine::Transform>> LinePositions;
    engine::Ref<engine::Transform> DoorPosition;
    std::vector<RoleRef<Diner>> CustomersInLine;
    std::vector<RoleRef<Diner>> Customers;
    std::vector<RoleRef<StoreHand>> Porters;
    // Counts on across restaurants and level loads.
    static inline int CustomerId = 0;
    int firstCustomerId = -1;

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnPorterLevelUp(int porterId, int porterLevel) override;
    void OnStoreLevelUp(int storeLevel) override;
    std::vector<StoreHand*> PorterUnits() const override;

    void CreatePorter(int porterId, int porterLevel);
    Diner* FindNearestCustomerToLine() const;
    void OnCustomerLeave(Diner& customer);
    void RecycleCustomer(Diner& customer);
    Diner* GetFirstCustomer();
    const std::vector<RoleRef<Diner>>& GetCustomers() const { return Customers; }
    const std::vector<RoleRef<StoreHand>>& GetPorters() const { return Porters; }
    // The diners that may be inside before the door waits: seats, queue places and two more.
    int Capacity() const;
    int CustomersServed() const { return m_served; }

private:
    engine::Routine CustomerArrival();
    void CreateCustomer();

    engine::RoutineHandle m_arrival;
    int m_served = 0;
};

} // namespace Quindle
