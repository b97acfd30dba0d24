// The restaurant: diners come in at its door, wander, queue when every seat is taken, sit, order a dish and
// eat; its hired waiters bring the dishes from the lines' storages; every bill paid at its counter becomes
// cash as a shop sale does.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/world/stores/BaseStore.h"

namespace Quindle
{

class RandomArea;
class RestaurantCustomer;
class RestaurantPorter;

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
    std::vector<engine::Ref<RestaurantCustomer>> CustomersInLine;
    std::vector<engine::Ref<RestaurantCustomer>> Customers;
    std::vector<engine::Ref<RestaurantPorter>> Porters;
    // Counts on across restaurants and level loads.
    static inline int CustomerId = 0;
    int firstCustomerId = -1;

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnPorterLevelUp(int porterId, int porterLevel) override;
    void OnStoreLevelUp(int storeLevel) override;
    std::vector<StoreNPC*> PorterUnits() const override;

    void CreatePorter(int porterId, int porterLevel);
    RestaurantCustomer* FindNearestCustomerToLine() const;
    void OnCustomerLeave(RestaurantCustomer& customer);
    void RecycleCustomer(RestaurantCustomer& customer);
    RestaurantCustomer* GetFirstCustomer();
    const std::vector<engine::Ref<RestaurantCustomer>>& GetCustomers() const { return Customers; }
    const std::vector<engine::Ref<RestaurantPorter>>& GetPorters() const { return Porters; }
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
