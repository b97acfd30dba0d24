// The shop: customers come in at its door one after another (two more than there are shelves at most), its
// hired porters keep the shelves filled, and every bill paid at its counter becomes cash.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/world/kernel/UnitRole.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/StoreUnits.h"

namespace Quindle
{

class ShopCustomer;
class StoreHand;

class NormalStore : public BaseStore
{
public:
    static constexpr float FirstCustomerDelay = 0.5f;
    static constexpr float CustomerSpacing = 2.0f;
    static constexpr int MoreCustomersThanShelves = 2;

    std::vector<RoleRef<StoreHand>> Porters;
    std::vector<RoleRef<ShopCustomer>> Customers;
    int CustomerId = 0;

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnPorterLevelUp(int porterId, int porterLevel) override;
    void OnStoreLevelUp(int storeLevel) override;
    std::vector<StoreHand*> PorterUnits() const override;

    void CreatePorter(int porterId, int porterLevel);
    void OnCustomerLeave(ShopCustomer& customer);
    void RecycleCustomer(ShopCustomer& customer);
    const std::vector<RoleRef<StoreHand>>& GetPorters() const { return Porters; }
    int CustomersServed() const { return m_served; }

private:
    engine::Routine CustomerArrival();
    void CreateCustomer();

    engine::RoutineHandle m_arrival;
    int m_served = 0;
};

} // namespace Quindle
