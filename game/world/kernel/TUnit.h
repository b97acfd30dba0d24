// The base of every pooled unit of the idle world: spawned from its pool, updated each frame, told about
// contacts, and sent back through its recycle event exactly once per life.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "game/core/Delegate.h"
#include "game/resources/PoolPrefabBase.h"
#include "game/world/kernel/WorldMember.h"

namespace Quindle
{

class TUnit;
using TUnitRecycle = Delegate<TUnit&>;

// A unit is handed the world it lives in by whoever makes it, before it hears of its spawn.
class TUnit : public ActivatablePoolPrefabBase, public engine::TriggerListener, public WorldMember
{
public:
    // True from DoRecycle until the next spawn.
    bool recyled = false;

    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

    // Subscribers hear the recycle in the order they subscribed; subscribing twice adds once.
    void SubscribeRecycle(const TUnitRecycle& handler);
    void UnsubscribeRecycle(const TUnitRecycle& handler);
    std::size_t RecycleSubscriberCount() const { return m_onRecycle.size(); }

    void OnSpawn(PrefabPoolManager& ppm) override;
    // Once a frame with the frame time in seconds, while the unit is alive.
    virtual void OnUpdate(float delta) { (void)delta; }
    virtual void TriggerEnter(engine::Collider& other) { (void)other; }
    virtual void TriggerExit(engine::Collider& other) { (void)other; }
    // Once per physics step while the other volume stays.
    virtual void TriggerStay(engine::Collider& other) { (void)other; }
    // For child volumes that forward their contacts.
    virtual void OnChildTriggerEnter(engine::Collider& other) { (void)other; }
    // Raises the recycle event unless this life already ended; the world controller then returns the
    // unit to its pool.
    virtual void DoRecycle();

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override { TriggerEnter(other); }
    void OnTriggerExit(engine::Collider& other) override { TriggerExit(other); }
    void OnTriggerStay(engine::Collider& other) override { TriggerStay(other); }

private:
    std::vector<TUnitRecycle> m_onRecycle;
    int m_index = 0;
};

} // namespace Quindle
