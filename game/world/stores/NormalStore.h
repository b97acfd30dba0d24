// The shop: customers come in at its door one after another (two more than there are shelves at most), its
// hired porters keep the shelves filled, and every bill paid at its counter becomes cash.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/StoreUnits.h"

namespace Quindle
{

class StoreCustomer;
class StorePorter;

class NormalStore : public BaseStore
{
public:
    static constexpr float FirstCustomerDelay = 0.5f;
    static constexpr float CustomerSpacing = 2.0f;
    static constexpr int MoreCustomersThanShelves = 2;

    std::vector<engine::Ref<StorePorter>> Porters;
    std::vector<engine::Ref<StoreCustomer>> Customers;
    int CustomerId = 0;

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnPorterLevelUp(int porterId, int porterLevel) override;
    void OnStoreLevelUp(int storeLevel) override;
    std::vector<StoreNPC*> PorterUnits() const override;

    void CreatePorter(int porterId, int porterLevel);
    void OnCustomerLeave(StoreCustomer& customer);
    void RecycleCustomer(StoreCustomer& customer);
    const std::vector<engine::Ref<StorePorter>>& GetPorters() const { return Porters; }
    int CustomersServed() const { return m_served; }

private:
    engine::Routine CustomerArrival();
    void CreateCustomer();

    engine::RoutineHandle m_arrival;
    int m_served = 0;
};

} // namespace Quindle
