// The world unit's life: spawn, per-frame hook and the once-only recycle event.
#include "game/world/kernel/TUnit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/world/kernel/World.h"

namespace Quindle
{

void WorldMember::EnterWorld(World& world)
{
    m_world = &world;
}

void HandWorld(engine::GameObject& made, World& world)
{
    for (engine::Component* part : made.GetComponentsInChildren<engine::Component>(true))
        if (auto* member = dynamic_cast<WorldMember*>(part)) member->EnterWorld(world);
}

World* WorldOf(const engine::Component& part)
{
    for (const engine::Transform* t = &part.GetTransform(); t; t = t->GetParent())
        for (const auto& c : t->GetGameObject().Components())
        {
            if (auto* member = dynamic_cast<const WorldMember*>(c.get()); member && member->world())
                return member->world();
            // The level's own object and what stands under it live in the level's world.
            if (auto* level = dynamic_cast<World*>(c.get())) return level;
        }
    return nullptr;
}

void TUnit::SubscribeRecycle(const TUnitRecycle& handler)
{
    if (std::find(m_onRecycle.begin(), m_onRecycle.end(), handler) == m_onRecycle.end())
        m_onRecycle.push_back(handler);
}

void TUnit::UnsubscribeRecycle(const TUnitRecycle& handler)
{
    std::erase(m_onRecycle, handler);
}

void TUnit::OnSpawn(PrefabPoolManager& ppm)
{
    ActivatablePoolPrefabBase::OnSpawn(ppm);
    recyled = false;
}

void TUnit::Update()
{
    OnUpdate(engine::Time::DeltaTime());
}

void TUnit::DoRecycle()
{
    if (recyled) return;
    // The flag goes up first in spirit: a subscriber that recycles the unit again finds nothing to do.
    recyled = true;
    // A subscriber may unsubscribe others (or itself) while it runs: the list taken now is the one called.
    const std::vector<TUnitRecycle> subscribers = m_onRecycle;
    for (const TUnitRecycle& handler : subscribers)
        handler(*this);
}

} // namespace Quindle
