// Activation of pooled objects as they move in and out of their pool.
#include "game/resources/PoolPrefabBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quindle
{

void ActivatablePoolPrefabBase::OnInit(PrefabPoolManager&)
{
    GetGameObject().SetActive(false);
    m_CachedTransform = &GetTransform();
}

void ActivatablePoolPrefabBase::OnSpawn(PrefabPoolManager&)
{
    GetGameObject().SetActive(true);
}

void ActivatablePoolPrefabBase::OnDeSpawn(PrefabPoolManager&)
{
    GetGameObject().SetActive(false);
}

} // namespace Quindle
