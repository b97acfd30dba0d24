// The pooled effect: put back in place when handed out, and played on request.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/resources/PoolPrefabBase.h"

namespace Quindle
{

// A part of an effect that plays when the effect does (a particle system, a flash). The engine's particle
// systems are to plug in here.
class EffectPlayable : public engine::Component
{
public:
    virtual void Play() = 0;
};

class EffectBase : public ActivatablePoolPrefabBase
{
public:
    // Base set-up, then the playable parts of the object and its children that are active now.
    void OnInit(PrefabPoolManager& ppm) override;
    // Active again, at the world origin, unrotated and at scale one.
    void OnSpawn(PrefabPoolManager& ppm) override;
    // Plays every collected part that still exists.
    void Play();

    int PlayableCount() const { return static_cast<int>(m_particleSystem.size()); }

private:
    std::vector<engine::Ref<EffectPlayable>> m_particleSystem;
};

} // namespace Quindle
