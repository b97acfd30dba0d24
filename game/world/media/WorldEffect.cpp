// World effects and their return to the pool.
#include "game/world/media/WorldEffect.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/ParticleSystem.h"
#include "game/resources/PrefabPoolManager.h"

namespace Quindle
{

void WorldEffect::PlayAll()
{
    for (engine::ParticleSystem* p : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        p->Play();
}

bool WorldEffect::IsPlaying() const
{
    for (engine::ParticleSystem* p : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        if (p->IsAlive()) return true;
    return false;
}

void WorldEffect::Update()
{
    // Its systems play as soon as it is shown (they play when enabled).
    if (IsPlaying()) return;
    if (PrefabPoolManager* pools = PrefabPoolManager::Instance())
        pools->Despawn(*this);
    else
        GetGameObject().SetActive(false);
}

} // namespace Quindle
