// The world unit's life: spawn, per-frame hook and the once-only recycle event.
#include "game/world/TUnit.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/world/World.h"

namespace Quindle
{

void TUnit::EnterWorld(World& world)
{
    m_world = &world;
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
