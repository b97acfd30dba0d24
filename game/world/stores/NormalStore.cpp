// The shop's door, its porters and its customers.
#include "game/world/stores/NormalStore.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ProxyManager.h"
#include "game/economy/StoreProxy.h"
#include "game/world/GameManager.h"
#include "game/world/UnitCreator.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

void NormalStore::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    BaseStore::Init(data, placement);
    CustomerId = 0;
    Porters.assign(PorterConfigs.size(), engine::Ref<StorePorter>());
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
    if (StoreProxy* proxy = ProxyManager::GetStoreProxy())
        for (std::size_t i = 0; i < PorterConfigs.size(); ++i)
        {
            const int level = proxy->GetPorterLevel(static_cast<int>(i));
            if (level > 0) CreatePorter(static_cast<int>(i), level);
        }
    for (;;)
    {
        std::erase_if(Customers, [](const engine::Ref<StoreCustomer>& c) { return !c; });
        const std::size_t shelves = StoreGoods::Shelves().size();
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
    GameManager* gm = GameManager::Instance();
    engine::Transform* door = CustomerEnterPoint.Get();
    if (!gm || !door) return;
    auto* customer = UnitCreator::Instance().CreateUnit<StoreCustomer>(StoreUnits::StoreCustomer, gm->buildingRoot.Get(), door->GetPosition(),
                                                                       door->GetEulerAngles());
    if (!customer) return;
    Customers.emplace_back(customer);
    customer->Init(CustomerId);
    CustomerId = (CustomerId + 1) % 10000;
}

void NormalStore::CreatePorter(int porterId, int porterLevel)
{
    GameManager* gm = GameManager::Instance();
    if (porterId < 0 || porterId >= static_cast<int>(PorterConfigs.size()) || !gm) return;
    const PorterConfig& slot = PorterConfigs[static_cast<std::size_t>(porterId)];
    engine::Transform* post = slot.WaitPos.Get();
    const engine::Vector3 at = post ? post->GetPosition() : GetTransform().GetPosition();
    const engine::Vector3 facing = post ? post->GetEulerAngles() : engine::Vector3{};
    auto* porter = UnitCreator::Instance().CreateUnit<StorePorter>(StoreUnits::StorePorter, gm->buildingRoot.Get(), at, facing);
    if (!porter) return;
    porter->WaitPos = post;
    porter->GoodsList = slot.GoodsList;
    porter->Init(porterId, porterLevel);
    if (Porters.size() < PorterConfigs.size()) Porters.resize(PorterConfigs.size());
    Porters[static_cast<std::size_t>(porterId)] = porter;
}

void NormalStore::OnPorterLevelUp(int porterId, int porterLevel)
{
    if (porterId < 0 || porterId >= static_cast<int>(PorterConfigs.size())) return;
    if (Porters.size() < PorterConfigs.size()) Porters.resize(PorterConfigs.size());
    if (StorePorter* porter = Porters[static_cast<std::size_t>(porterId)].Get()) porter->Upgrade(porterLevel);
    else CreatePorter(porterId, porterLevel);
}

void NormalStore::OnStoreLevelUp(int storeLevel)
{
    for (StoreShelf* shelf : StoreGoods::Shelves()) shelf->Upgrade(storeLevel);
}

std::vector<StoreNPC*> NormalStore::PorterUnits() const
{
    std::vector<StoreNPC*> out;
    for (const auto& p : Porters) out.push_back(p.Get());
    return out;
}

void NormalStore::OnCustomerLeave(StoreCustomer& customer)
{
    std::erase_if(Customers, [&](const engine::Ref<StoreCustomer>& c) { return !c || c.Get() == &customer; });
}

void NormalStore::RecycleCustomer(StoreCustomer& customer)
{
    ++m_served;
    customer.DoRecycle();
}

} // namespace Quindle
