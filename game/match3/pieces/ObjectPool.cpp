// Pool stack handling: copies are deactivated on return and activated on hand-out.
#include "game/match3/pieces/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Pombrel::Core
{

// Fills a stack of inactive copies at start and serves requests from its top, making a new copy
// only when no usable one waits. The PooledObject on each copy names its pool and records whether
// it is waiting, which keeps a copy from being stacked twice.
void ObjectPool::Start()
{
    for (int i = 0; i < initialSize; ++i)
        if (engine::GameObject* obj = CreateInstance()) ReturnObject(obj);
}

engine::GameObject* ObjectPool::CreateInstance()
{
    if (!prefab) return nullptr;
    engine::GameObject* obj = engine::Instantiate(prefab, &GetTransform());
    if (!obj) return nullptr;
    obj->AddComponent<PooledObject>().pool = engine::Ref<ObjectPool>(this);
    return obj;
}

engine::GameObject* ObjectPool::GetObject()
{
    while (!instances.empty())
    {
        engine::GameObject* obj = instances.back().Get();
        instances.pop_back();
        // A waiting copy may have been destroyed meanwhile; such entries are dropped and the
        // search goes on down the stack.
        if (!obj || obj->IsDestroying()) continue;
        if (auto* pooled = obj->GetComponent<PooledObject>()) pooled->inPool = false;
        obj->SetActive(true);
        return obj;
    }
    engine::GameObject* obj = CreateInstance();
    if (obj) obj->SetActive(true);
    return obj;
}

void ObjectPool::ReturnObject(engine::GameObject* obj)
{
    if (!obj) return;
    if (obj->ActiveSelf()) obj->SetActive(false);
    PooledObject* pooled = obj->GetComponent<PooledObject>();
    if (pooled && pooled->pool.Get() == this)
    {
        // The flag answers at once for the pool's own copies; objects from elsewhere need the
        // search through the stack below.
        if (pooled->inPool) return;
        pooled->inPool = true;
    }
    else if (std::any_of(instances.begin(), instances.end(),
                         [obj](const engine::Ref<engine::GameObject>& r) { return r.Get() == obj; }))
        return;
    instances.emplace_back(obj);
}

void ObjectPool::Reset()
{
    // The copies a pool makes are its direct children.
    engine::Transform& holder = GetTransform();
    std::vector<engine::GameObject*> active;
    for (int i = 0; i < holder.GetChildCount(); ++i)
    {
        engine::GameObject& child = holder.GetChild(i)->GetGameObject();
        if (!child.ActiveSelf()) continue;
        const auto* pooled = child.GetComponent<PooledObject>();
        if (pooled && pooled->pool.Get() == this) active.push_back(&child);
    }
    // Returning in reverse leaves the first child on top: with A, B and C active, C goes back
    // first and A last, so the next GetObject hands out A.
    for (auto it = active.rbegin(); it != active.rend(); ++it)
        ReturnObject(*it);
}

} // namespace Pombrel::Core
