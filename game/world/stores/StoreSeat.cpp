// Seats and tables: their looks, and the player's character serving the diner at a seat.
#include "game/world/stores/StoreSeat.h"

#include "engine/core/GameObject.h"
#include "framework/datatable/DataTable.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/datatables/DRStoreLevelConfig.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/player/Boss.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/stores/StoreAgents.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreRows.h"

namespace Quindle
{

// Switches furniture models by store level and runs the hand-over of dishes at a seat. When the
// player's character enters a seat's trigger it claims the seat through ServedByBoss; while it
// stays, TriggerStay moves wanted items from its stack to the diner in CustomerOnSeat; leaving
// gives the claim up.
void ShowStoreModel(const std::vector<engine::Ref<engine::GameObject>>& models, int storeLevel)
{
    const DRStoreLevelConfig* row = StoreRows::Store(storeLevel);
    const int model = row ? row->Model() : 1;
    for (std::size_t i = 0; i < models.size(); ++i)
        if (engine::GameObject* go = models[i].Get())
        {
            // Model counts from 1 and the list from 0: model 2 shows entry 1. A model beyond the
            // list leaves all entries off.
            const bool on = static_cast<int>(i) == model - 1;
            if (!on)
                go->SetActive(false);
            else if (!go->ActiveInHierarchy())
                go->SetActive(true);
        }
}

void StoreSeat::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    for (const auto& m : Models)
        if (engine::GameObject* go = m.Get()) go->SetActive(false);
    Upgrade(StoreRows::CurrentStoreLevel());
}

void StoreSeat::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    // The seat object may be spawned again, so neither the diner nor the claim may carry over.
    CustomerOnSeat.Reset();
    ServedByBoss = false;
}

void StoreSeat::Upgrade(int storeLevel)
{
    ShowStoreModel(Models, storeLevel);
}

void StoreSeat::TriggerEnter(engine::Collider& other)
{
    if (!Boss::Of(other)) return;
    // One claim at a time: where triggers overlap, the seat entered first keeps serving and this
    // one stays unclaimed.
    for (StoreSeat* seat : StoreGoods::Seats(world()))
        if (seat->ServedByBoss) return;
    ServedByBoss = true;
}

void StoreSeat::TriggerStay(engine::Collider& other)
{
    Boss* boss = Boss::Of(other);
    Diner* diner = CustomerOnSeat.Get();
    if (!boss || !ServedByBoss || !diner || !diner->WaitingForOrder()) return;
    // Asks for what is still missing on each call, so an order of several dishes is filled one
    // item per call until the list is empty.
    const std::vector<const DRItem*> wanted = diner->StillWanted();
    if (wanted.empty()) return;
    // Null means the player carries nothing the diner wants; the guide then stays as it is.
    if (ResourceItem* item = boss->RemoveOrderItemById(wanted))
    {
        diner->ServeOrder(*item);
        diner->StopDeliverGuide();
    }
}

void StoreSeat::TriggerExit(engine::Collider& other)
{
    if (Boss::Of(other) && ServedByBoss) ServedByBoss = false;
}

void StoreTable::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    for (const auto& m : Models)
        if (engine::GameObject* go = m.Get()) go->SetActive(false);
    Upgrade(StoreRows::CurrentStoreLevel());
}

void StoreTable::Upgrade(int storeLevel)
{
    ShowStoreModel(Models, storeLevel);
}

} // namespace Quindle
