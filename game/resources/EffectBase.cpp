// Placement and playing of pooled effects.
#include "game/resources/EffectBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quindle
{

void EffectBase::OnInit(PrefabPoolManager& ppm)
{
    // Collected before the base deactivates the object, so "active" means active in the template.
    m_particleSystem.clear();
    for (EffectPlayable* p : GetGameObject().GetComponentsInChildren<EffectPlayable>(false))
        m_particleSystem.emplace_back(p);
    ActivatablePoolPrefabBase::OnInit(ppm);
}

void EffectBase::OnSpawn(PrefabPoolManager& ppm)
{
    ActivatablePoolPrefabBase::OnSpawn(ppm);
    if (!m_CachedTransform) m_CachedTransform = &GetTransform();
    engine::Transform& t = *m_CachedTransform;
    t.SetPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    t.SetRotation(engine::Quaternion::identity());
}

void EffectBase::Play()
{
    for (const auto& p : m_particleSystem)
        if (EffectPlayable* playable = p.Get()) playable->Play();
}

} // namespace Quindle
