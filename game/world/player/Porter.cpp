// Carriers: their stack renewed on every spawn, and the carry operations forwarded to it.
#include "game/world/player/Porter.h"

#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/ReceiveItem.h"

namespace Quindle
{

std::vector<engine::Ref<ResourceItem>>* Porter::resourceItems() const
{
    CarryItemHelper* c = Carry();
    // Hands out the live vector inside the carry stack, so a change made through the pointer
    // changes the stack itself.
    return c ? &c->resourceItems : nullptr;
}

void Porter::OnSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnSpawn(ppm);
    // Runs on each spawn, since a pooled porter comes back with the stack of its last life.
    if (CarryItemHelper* c = Carry()) c->Init();
}

void Porter::DoRecycle()
{
    // Read before the base recycles the unit: the action fires only if the porter was live on
    // entry, and only after the base has finished.
    const bool wasLive = !recyled;
    TUnit::DoRecycle();
    if (wasLive && OnRecycleAction) OnRecycleAction(*this);
}

bool Porter::AddItem(ResourceItem& item)
{
    CarryItemHelper* c = Carry();
    return c && c->AddItem(item, false);
}

ReceiveItem* Porter::ReduceReceiveItem(const DRItem& row)
{
    CarryItemHelper* c = Carry();
    return c ? c->ReduceReceiveItem(row) : nullptr;
}

ResourceItem* Porter::ReduceStackItem(ItemCollectType collectType)
{
    CarryItemHelper* c = Carry();
    return c ? c->ReduceStackItem(collectType) : nullptr;
}

void Porter::ClearItems()
{
    if (CarryItemHelper* c = Carry()) c->ClearItems(c->KeepsInventory());
}

} // namespace Quindle
