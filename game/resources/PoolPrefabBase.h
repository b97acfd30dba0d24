// Base of every pooled scene object, and of the ones that are inactive while they wait in their pool.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quindle
{

class PrefabPoolManager;

class PoolPrefabBase : public engine::Component
{
public:
    // Set on the template and copied into every clone: tells Despawn which pool the instance belongs to.
    int AssetId = 0;
    // Template settings that nothing reads while the game runs.
    int PoolCount = 1;
    bool Resident = false;

    // Once, right after the instance was cloned.
    virtual void OnInit(PrefabPoolManager& ppm) { (void)ppm; }
    // Each time it is handed out.
    virtual void OnSpawn(PrefabPoolManager& ppm) { (void)ppm; }
    // Each time it is given back.
    virtual void OnDeSpawn(PrefabPoolManager& ppm) { (void)ppm; }
};

class ActivatablePoolPrefabBase : public PoolPrefabBase
{
public:
    engine::Transform* CachedTransform() const { return m_CachedTransform.Get(); }
    void SetCachedTransform(engine::Transform* transform) { m_CachedTransform = transform; }

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

protected:
    engine::Ref<engine::Transform> m_CachedTransform;
};

} // namespace Quindle
