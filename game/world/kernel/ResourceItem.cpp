// Goods items: row, price, belt and producer ties, golden look, and the reset on despawn.
#include "game/world/kernel/ResourceItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/UserProxy.h"
#include "game/world/kernel/Building.h"

namespace Quindle
{

namespace
{
// Ties a pooled goods item to its table row, start price, belt and producer, and prepares it for
// reuse. Init stores the row and the price, and the id getters read that row through this helper,
// which returns a fallback while no row is set. Collecting an item reports its slot to the
// producer and leaving a belt informs the belt, while despawn resets the collider, the callback,
// the tweens and the golden look. MBean adds a random tint at each spawn.
int Field(const DRItem* row, int (DRItem::*get)() const, int fallback = -1)
{
    return row ? (row->*get)() : fallback;
}
} // namespace

void ResourceItem::OnInit(PrefabPoolManager& ppm)
{
    TUnit::OnInit(ppm);
    m_collider = GetComponentInChildren<engine::Collider>(true);
    m_renderer = GetComponentInChildren<engine::Renderer2D>(true);
    norMats.clear();
    // Remembers the normal material before any golden one is set, as SetGoldenMat(false) puts this
    // one back.
    if (engine::Renderer2D* r = m_renderer.Get()) norMats.push_back(r->sharedMaterial);
}

void ResourceItem::Init(const DRItem* row, Building* belt)
{
    // An item without a row goes straight back to the pool, so a caller must not go on using it
    // after passing null.
    if (!row)
    {
        DoRecycle();
        return;
    }
    m_drItem = row;
    // Must follow the row assignment, because the price falls back to the row's.
    SetInitPrice(belt);
    engine::Tweens::Kill(GetTransform());
}

void ResourceItem::SetInitPrice(Building* belt)
{
    double price = -1;
    if (auto* b = dynamic_cast<GoodsBelt*>(belt)) price = b->ProductPrice();
    // -1 stands for "the belt gives no price". With a row price of 12, a belt price of 30 gives
    // 30, while a belt answering -1, no belt, or a building that is not a GoodsBelt gives 12.
    m_InitPrice = price == -1 ? engine::Decimal(m_drItem ? m_drItem->Price() : 0) : engine::Decimal(price);
}

engine::Decimal ResourceItem::itemPrice() const
{
    engine::Decimal multi(1);
    if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>())
    {
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        multi = proxy->GetProductMultiValue(user ? user->Level() : 1, itemId());
    }
    // The multiplier can only raise the price: with a start price of 10, a multiplier of 2.5 gives
    // 25, but 0.5 is lifted to 1 and gives 10.
    if (multi < engine::Decimal(1)) multi = engine::Decimal(1);
    return m_InitPrice * multi;
}

int ResourceItem::itemId() const
{
    return Field(m_drItem, &DRItem::Id, 0);
}
int ResourceItem::transformItem1Id() const
{
    return Field(m_drItem, &DRItem::TransformItem1Id);
}
int ResourceItem::transformItem2Id() const
{
    return Field(m_drItem, &DRItem::TransformItem2Id);
}
int ResourceItem::transformItem3Id() const
{
    return Field(m_drItem, &DRItem::TransformItem3Id);
}
int ResourceItem::transformItem4Id() const
{
    return Field(m_drItem, &DRItem::TransformItem4Id);
}
int ResourceItem::gearCreateProductID() const
{
    // Falls back to 0, unlike the transform ids above, which give -1 without a row.
    return Field(m_drItem, &DRItem::GearCreateProductID, 0);
}

ItemCollectType ResourceItem::itemCollectType() const
{
    return static_cast<ItemCollectType>(Field(m_drItem, &DRItem::Type, 2));
}

float ResourceItem::GetItemHeight() const
{
    return m_drItem ? m_drItem->ItemSize().y : 0.3f;
}

void ResourceItem::InitInBuilding()
{
    if (engine::Collider* c = m_collider.Get()) c->SetEnabled(true);
}

void ResourceItem::OnCollected()
{
    if (engine::Collider* c = m_collider.Get()) c->SetEnabled(false);
    // The producer gets the slot the item held, so this call must come before the index is set to
    // -1.
    if (OnLeaveProducer) OnLeaveProducer(indexInProducer);
    indexInProducer = -1;
}

void ResourceItem::SetConveyorBelt(Building* belt)
{
    m_belt = belt;
}

void ResourceItem::LeaveConveyorBelt()
{
    Building* belt = m_belt.Get();
    if (!belt) return;
    // The belt is told while the item still refers to it. After the reset a second call returns
    // early, so the belt hears of one departure once.
    if (auto* b = dynamic_cast<GoodsBelt*>(belt)) b->OnUnitLeave(*this);
    m_belt.Reset();
}

void ResourceItem::SetGoldenMat(bool isGold)
{
    if (itemCollectType() != ItemCollectType::Stack) return;
    IsGoldenMat = isGold;
    engine::Renderer2D* r = m_renderer.Get();
    if (!r) return;
    if (isGold)
    {
        // The golden list is built on first use and kept. It gets at least one entry even when no
        // normal material was recorded, so front() always has something to return.
        if (goldMats.empty())
            for (std::size_t i = 0; i < std::max<std::size_t>(norMats.size(), 1); ++i)
                goldMats.push_back(GoldenMaterial);
        r->sharedMaterial = goldMats.front();
    }
    else
        r->sharedMaterial = norMats.empty() ? nullptr : norMats.front();
}

void ResourceItem::OnDeSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnDeSpawn(ppm);
    // Turns the collider back on, which OnCollected had switched off; the next user of the pooled
    // item could not be touched otherwise.
    InitInBuilding();
    indexInProducer = -1;
    // Cleared so that the item's next life does not report to the producer of this one.
    OnLeaveProducer = nullptr;
    engine::Tweens::Kill(GetTransform());
    // Works because the row is still set: the call reads the item's type from it and does nothing
    // for items that are not of the Stack type.
    SetGoldenMat(false);
}

// The spawn below draws its index with ColourCount, so the count and this list of five must change
// together.
const engine::Color MBean::lipsticksColor[MBean::ColourCount] = {
    engine::Color::FromBytes(128, 65, 45), engine::Color::FromBytes(219, 175, 48),
    engine::Color::FromBytes(48, 127, 219), engine::Color::FromBytes(198, 47, 47),
    engine::Color::FromBytes(58, 174, 109)};

void MBean::OnSpawn(PrefabPoolManager& ppm)
{
    ResourceItem::OnSpawn(ppm);
    // Its own copy of the material, coloured at random.
    if (engine::Renderer2D* r = m_renderer.Get())
        r->GetMaterial().SetColor("_Color", lipsticksColor[engine::Random::Range(0, ColourCount)]);
}

} // namespace Quindle
