// Drops: their trigger, the flight of their value and the credit.
#include "game/world/player/DropItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"
#include "game/world/player/ReceiveItem.h"

namespace Quindle
{

namespace
{
constexpr int CoinAssetId = 22001;
constexpr int GoldAssetId = 220011;
constexpr int DiamondAssetId = 404;
} // namespace

void DropItem::OnInit(PrefabPoolManager& ppm)
{
    TUnit::OnInit(ppm);
    collider = GetComponent<engine::Collider>();
}

void DropItem::OnDeSpawn(PrefabPoolManager& ppm)
{
    // Told while the link still exists: after the reset below there would be no building left to
    // tell. A pooled drop that kept its owner would report to that building again at its next
    // despawn.
    if (Building* worker = workerOwner.Get()) worker->ForgetDrop(*this);
    workerOwner.Reset();
    TUnit::OnDeSpawn(ppm);
}

void DropItem::SetWorkerOwner(Building* worker)
{
    workerOwner = worker;
}

Building* DropItem::WorkerOwner() const
{
    return workerOwner.Get();
}

void DropItem::InitItem(int value)
{
    ItemValue = value;
    // The trigger stays off from here until SuccesShowItem, so a drop cannot be picked up before
    // it has finished appearing.
    if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
}

void DropItem::SuccesShowItem()
{
    if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
}

void DropItem::TriggerEnter(engine::Collider& other)
{
    TUnit::TriggerEnter(other);
    // The call is virtual, so each kind of drop decides what the touch gives; colliders without
    // the Player tag give nothing.
    if (other.GetGameObject().CompareTag("Player")) OnTriggerPlayerEnter();
}

void DropItem::OnTriggerPlayerEnter()
{
    WorldSound::Play(PickSoundId);
}

void DropItem::CreatAssetFlyToBoss(int assetId)
{
    TUnit* unit = UnitCreator::Instance().CreateUnit(
        assetId, nullptr, GetTransform().GetPosition() + engine::Vector3{0, 1.5f, 0}, {0, 145, 0});
    // A null unit or one that is not a ReceiveItem simply gets no flight; the credit does not
    // depend on it.
    if (auto* pickup = dynamic_cast<ReceiveItem*>(unit)) pickup->FlyToPlayer();
}

// A value of zero or less credits nothing, yet the pickup still flies and the drop is still
// recycled. Recycling comes last because the flight starts from this drop's position.
void DropItem::OnRewarded(int flyAssetId, bool diamonds)
{
    // Credited and saved before the pickup flies to the character: a game killed meanwhile keeps it.
    if (ItemValue > 0)
    {
        if (diamonds)
            Rewards::Give("reward.drop_diamonds", ItemValue);
        else
            Rewards::Give(Rewards::CashRow, ItemValue, CoinTransferType::SlapDropItem);
    }
    CreatAssetFlyToBoss(flyAssetId);
    DoRecycle();
}

void DropCoin::OnTriggerPlayerEnter()
{
    DropItem::OnTriggerPlayerEnter();
    OnRewarded(CoinAssetId, false);
}

void DropGold::OnTriggerPlayerEnter()
{
    DropItem::OnTriggerPlayerEnter();
    OnRewarded(GoldAssetId, false);
}

void DropDiamond::OnTriggerPlayerEnter()
{
    DropItem::OnTriggerPlayerEnter();
    OnRewarded(DiamondAssetId, true);
}

void DropGood::SetDropGood(ResourceItem& good)
{
    DropGoodItem = &good;
    engine::Transform& t = good.GetTransform();
    // Parent first: the scale and the half unit of height set below are relative to the drop.
    t.SetParent(&GetTransform(), false);
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition({0, 0.5f, 0});
}

void DropGood::OnTriggerPlayerEnter()
{
    ResourceItem* good = DropGoodItem.Get();
    World* gm = world();
    Boss* boss = gm ? gm->boss() : nullptr;
    // A refused item, for instance with full hands, leaves the drop as it is, so a later touch can
    // try again. The sound therefore plays only after AddItem accepts, and the base method is not
    // called.
    if (!good || !boss || !boss->AddItem(*good)) return;
    WorldSound::Play(PickSoundId);
    // The item leaves the drop before DoRecycle, otherwise it would go back to the pool as the
    // drop's child.
    good->GetTransform().SetParent(gm->buildingRoot.Get(), true);
    good->OnCollected();
    good->LeaveConveyorBelt();
    DropGoodItem.Reset();
    DoRecycle();
}

} // namespace Quindle
