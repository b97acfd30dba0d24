// Bookkeeping and per-frame release of the object pools.
#include "framework/objectpool/ObjectPoolManager.h"

#include <algorithm>

namespace framework
{

ObjectPoolManager::~ObjectPoolManager()
{
    Shutdown();
}

ObjectPoolBase* ObjectPoolManager::Find(std::type_index type, const std::string& name) const
{
    auto it = m_pools.find({type, name});
    return it == m_pools.end() ? nullptr : it->second.get();
}

std::vector<ObjectPoolBase*> ObjectPoolManager::GetAllObjectPools() const
{
    std::vector<ObjectPoolBase*> out;
    for (const auto& [key, pool] : m_pools)
        out.push_back(pool.get());
    std::stable_sort(out.begin(), out.end(),
                     [](const auto* a, const auto* b) { return a->Priority() > b->Priority(); });
    return out;
}

bool ObjectPoolManager::DestroyObjectPool(ObjectPoolBase* pool)
{
    for (auto it = m_pools.begin(); it != m_pools.end(); ++it)
    {
        if (it->second.get() != pool) continue;
        std::unique_ptr<ObjectPoolBase> owned = std::move(it->second);
        m_pools.erase(it);
        owned->Shutdown();
        return true;
    }
    return false;
}

void ObjectPoolManager::Release()
{
    for (ObjectPoolBase* pool : GetAllObjectPools())
        pool->Release();
}

void ObjectPoolManager::ReleaseAllUnused()
{
    for (ObjectPoolBase* pool : GetAllObjectPools())
        pool->ReleaseAllUnused();
}

void ObjectPoolManager::Update(float elapsedSeconds, float realElapsedSeconds)
{
    m_clock += realElapsedSeconds;
    for (ObjectPoolBase* pool : GetAllObjectPools())
        pool->Update(elapsedSeconds, realElapsedSeconds);
}

void ObjectPoolManager::Shutdown()
{
    while (!m_pools.empty())
        DestroyObjectPool(m_pools.begin()->second.get());
}

} // namespace framework
