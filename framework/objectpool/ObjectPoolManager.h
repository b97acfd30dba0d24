// Creates, finds, updates and destroys the object pools, on one clock of real time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/core/TypeName.h"
#include "framework/objectpool/ObjectPool.h"

namespace framework
{

class ObjectPoolManager
{
public:
    ObjectPoolManager() = default;
    ~ObjectPoolManager();
    ObjectPoolManager(const ObjectPoolManager&) = delete;
    ObjectPoolManager& operator=(const ObjectPoolManager&) = delete;

    // A pool whose entries are handed out to one user at a time. Null, with an error, when a pool of
    // that entry type and name exists.
    template <typename T>
    ObjectPool<T>* CreateSingleSpawnObjectPool(std::string name = {}, ObjectPoolOptions options = {})
    {
        return Create<T>(std::move(name), false, options);
    }
    // A pool whose entries may be handed out to several users at once.
    template <typename T>
    ObjectPool<T>* CreateMultiSpawnObjectPool(std::string name = {}, ObjectPoolOptions options = {})
    {
        return Create<T>(std::move(name), true, options);
    }

    template <typename T> bool HasObjectPool(const std::string& name = {}) const
    {
        return Find(typeid(T), name) != nullptr;
    }
    template <typename T> ObjectPool<T>* GetObjectPool(const std::string& name = {}) const
    {
        return static_cast<ObjectPool<T>*>(Find(typeid(T), name));
    }
    // Pools sorted by priority, highest first.
    std::vector<ObjectPoolBase*> GetAllObjectPools() const;
    int Count() const { return static_cast<int>(m_pools.size()); }

    // Releases every entry of the pool and forgets it.
    template <typename T> bool DestroyObjectPool(const std::string& name = {})
    {
        return DestroyObjectPool(Find(typeid(T), name));
    }
    bool DestroyObjectPool(ObjectPoolBase* pool);

    // Release() of every pool, or every unused entry of every pool.
    void Release();
    void ReleaseAllUnused();

    // Real seconds since the manager started: the clock of entries' last use.
    double Now() const { return m_clock; }
    void Update(float elapsedSeconds, float realElapsedSeconds);
    void Shutdown();

private:
    using Key = std::pair<std::type_index, std::string>;

    template <typename T> ObjectPool<T>* Create(std::string name, bool multi, ObjectPoolOptions options)
    {
        if (Find(typeid(T), name))
        {
            engine::Log::Error("Already exist object pool '" + TypeName(typeid(T)) +
                               (name.empty() ? "" : "." + name) + "'.");
            return nullptr;
        }
        auto pool = std::make_unique<ObjectPool<T>>(name, multi, options, m_clock);
        ObjectPool<T>* raw = pool.get();
        m_pools.emplace(Key{std::type_index(typeid(T)), std::move(name)}, std::move(pool));
        return raw;
    }
    ObjectPoolBase* Find(std::type_index type, const std::string& name) const;

    std::map<Key, std::unique_ptr<ObjectPoolBase>> m_pools;
    double m_clock = 0;
};

} // namespace framework
