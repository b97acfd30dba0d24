// An object pool of entries of type T: register, spawn by name, unspawn by target, release unused ones.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "framework/objectpool/ObjectPoolBase.h"

namespace framework
{

// Owns pooled entries and decides when unused ones are freed. An entry comes in through Register,
// is handed out by name with Spawn and given back by target with Unspawn, which only marks it as
// less used; the Release methods free it later. A spawn count above zero, a lock or the entry's
// own veto protects it from all of them except Shutdown. Callers get plain pointers, valid only
// while the entry stays in the pool. Each removal goes through ReleaseEntry, which keeps the order
// of steps in one place.
template <typename T> class ObjectPool final : public ObjectPoolBase
{
    static_assert(std::is_base_of_v<ObjectBase, T>, "object pool entries derive from ObjectBase");

public:
    ObjectPool(std::string name, bool allowMultiSpawn, ObjectPoolOptions options, const double& clock)
        : ObjectPoolBase(std::move(name), allowMultiSpawn, options, clock)
    {
    }
    // The entries have to be released here, while m_objects and the base part still exist.
    ~ObjectPool() override { Shutdown(); }

    std::type_index ObjectType() const override { return typeid(T); }
    int Count() const override { return static_cast<int>(m_objects.size()); }
    int CanReleaseCount() const override
    {
        return static_cast<int>(
            std::count_if(m_objects.begin(), m_objects.end(), [](const auto& o) { return CanRelease(*o); }));
    }

    // Takes the entry into the pool, spawned (handed out at once) or not. An entry without a target, or
    // with a target already in the pool, is refused.
    bool Register(std::unique_ptr<T> object, bool spawned)
    {
        // The target is the identity by which entries are found later, so an entry without one
        // could never be unspawned.
        if (!object || !object->Target())
        {
            engine::Log::Error("Object pool '" + FullName() + "': object or its target is invalid.");
            ReferencePool::Release(std::move(object));
            return false;
        }
        // Targets must be unique, since FindByTarget returns the first match. The refused entry's
        // own Release is not called, because the target is still in use by the entry already
        // registered.
        if (FindByTarget(object->Target()))
        {
            engine::Log::Error("Object pool '" + FullName() + "': target '" + object->Name() +
                               "' is already registered.");
            ReferencePool::Release(std::move(object));
            return false;
        }
        T& entry = *object;
        // Must be set before the Release below. With the clock at 100 and an expire time of 60, an
        // entry left at its initial 0 would count as expired at once.
        entry.m_lastUseTime = Now();
        m_objects.push_back(std::move(object));
        // Spawning comes before the release, so an entry handed out here is in use and cannot be
        // picked. One registered unspawned may be released before Register returns.
        if (spawned) Spawn(entry);
        Release(); // a registration may take the count over the capacity
        return true;
    }

    bool CanSpawn(const std::string& name = {}) const { return FindSpawnable(name) != nullptr; }
    // An entry of that name that is free (or any of that name in a multi-spawn pool), or null.
    T* Spawn(const std::string& name = {})
    {
        T* entry = FindSpawnable(name);
        if (entry) Spawn(*entry);
        return entry;
    }

    bool Unspawn(const T& object) { return Unspawn(object.Target()); }
    bool Unspawn(const void* target)
    {
        T* entry = FindByTarget(target);
        if (!entry)
        {
            engine::Log::Error("Object pool '" + FullName() + "': can not find target to unspawn.");
            return false;
        }
        // Keeps the count from going negative when a target is given back more often than it was
        // spawned.
        if (entry->m_spawnCount <= 0)
        {
            engine::Log::Error("Object pool '" + FullName() + "': target '" + entry->Name() +
                               "' is not spawned.");
            return false;
        }
        // The hook runs before the count drops, so the entry still reports itself as in use and
        // cannot be released from inside it. The cast is needed because the hooks are protected
        // and ObjectBase, not T, names this class as friend.
        static_cast<ObjectBase&>(*entry).OnUnspawn();
        entry->m_lastUseTime = Now();
        // In a multi-spawn pool an entry spawned twice is still in use after the first unspawn.
        // Nothing is released here; an unused entry waits for a later release.
        --entry->m_spawnCount;
        return true;
    }

    bool SetLocked(const void* target, bool locked)
    {
        T* entry = FindByTarget(target);
        if (entry) entry->SetLocked(locked);
        return entry != nullptr;
    }
    bool SetPriority(const void* target, int priority)
    {
        T* entry = FindByTarget(target);
        if (entry) entry->SetPriority(priority);
        return entry != nullptr;
    }

    // Releases one unused entry now; false when it is in use, locked or keeps itself.
    bool ReleaseObject(const void* target)
    {
        auto it = std::find_if(m_objects.begin(), m_objects.end(),
                               [target](const auto& o) { return o->Target() == target; });
        // Neither age nor capacity matters here, only whether the entry may go at all.
        if (it == m_objects.end() || !CanRelease(**it)) return false;
        ReleaseEntry(it, false);
        return true;
    }

    using ObjectPoolBase::Release;
    void Release(int toReleaseCount) override
    {
        // With the clock at 100 and an expire time of 60 the limit is 40: an unused entry last
        // used at 40 goes, one last used at 41 stays.
        const double expireBefore = Now() - static_cast<double>(ExpireTime());
        std::vector<T*> candidates;
        for (const auto& o : m_objects)
            if (CanRelease(*o)) candidates.push_back(o.get());
        std::vector<T*> chosen;
        // Expired entries go whatever the count; the rest only as far as the capacity asks.
        for (auto it = candidates.begin(); it != candidates.end();)
        {
            if ((*it)->LastUseTime() <= expireBefore)
            {
                chosen.push_back(*it);
                it = candidates.erase(it);
                // Expired entries count towards the request. If 3 are asked for and 2 have
                // expired, one more is chosen below. With more expired entries than asked for, the
                // count goes negative.
                --toReleaseCount;
            }
            else
                ++it;
        }
        // Also guards the cast to size_t below, which would turn a negative count into a huge one.
        if (toReleaseCount > 0)
        {
            // Lowest priority goes first and, within one priority, the entry unused for longest.
            // Remaining ties keep their order in the pool.
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const T* a, const T* b)
                             {
                                 if (a->Priority() != b->Priority()) return a->Priority() < b->Priority();
                                 return a->LastUseTime() < b->LastUseTime();
                             });
            const std::size_t n =
                std::min<std::size_t>(static_cast<std::size_t>(toReleaseCount), candidates.size());
            chosen.insert(chosen.end(), candidates.begin(),
                          candidates.begin() + static_cast<std::ptrdiff_t>(n));
        }
        for (T* c : chosen)
        {
            // Each entry is looked up again because every release shifts the vector, which makes
            // saved iterators stale, while the entries' addresses stay the same.
            auto it =
                std::find_if(m_objects.begin(), m_objects.end(), [c](const auto& o) { return o.get() == c; });
            if (it != m_objects.end()) ReleaseEntry(it, false);
        }
    }

    void ReleaseAllUnused() override
    {
        // Ignores age, priority and capacity, but entries in use, locked or refusing release still
        // stay.
        for (auto it = m_objects.begin(); it != m_objects.end();)
        {
            if (CanRelease(**it))
                it = ReleaseEntry(it, false);
            else
                ++it;
        }
    }

    std::vector<ObjectInfo> GetAllObjectInfos() const override
    {
        std::vector<ObjectInfo> out;
        for (const auto& o : m_objects)
            out.push_back({o->Name(), o->Locked(), o->CustomCanReleaseFlag(), o->Priority(), o->LastUseTime(),
                           o->SpawnCount()});
        return out;
    }

    // Releases every entry, in use or not.
    void Shutdown() override
    {
        // Taking entries from the back means no others have to move, so they are released in
        // reverse order of registration. Locks and the entries' own veto are not asked.
        while (!m_objects.empty())
            ReleaseEntry(m_objects.end() - 1, true);
    }

private:
    using List = std::vector<std::unique_ptr<T>>;

    // The one test shared by all releases except Shutdown, and by CanReleaseCount.
    static bool CanRelease(const T& o) { return !o.IsInUse() && !o.Locked() && o.CustomCanReleaseFlag(); }

    void Spawn(T& entry)
    {
        entry.m_lastUseTime = Now();
        // Raised before the hook runs, so OnSpawn already sees the entry as in use.
        ++entry.m_spawnCount;
        static_cast<ObjectBase&>(entry).OnSpawn();
    }

    T* FindSpawnable(const std::string& name) const
    {
        // The first match in order of registration wins. A multi-spawn pool therefore keeps
        // handing out the same entry of a name, even when a later one is free.
        for (const auto& o : m_objects)
            if (o->Name() == name && (AllowMultiSpawn() || !o->IsInUse())) return o.get();
        return nullptr;
    }
    T* FindByTarget(const void* target) const
    {
        if (!target) return nullptr;
        for (const auto& o : m_objects)
            if (o->Target() == target) return o.get();
        return nullptr;
    }

    typename List::iterator ReleaseEntry(typename List::iterator it, bool isShutdown)
    {
        // The entry leaves the list before its Release runs, so that hook no longer finds it in
        // the pool. The local pointer keeps it alive until the target is freed, and only then does
        // it go back to the reference pool. A Release override must not add or remove entries of
        // this pool, since the returned iterator would become invalid.
        std::unique_ptr<T> entry = std::move(*it);
        it = m_objects.erase(it);
        static_cast<ObjectBase&>(*entry).Release(isShutdown);
        ReferencePool::Release(std::move(entry));
        return it;
    }

    // Kept in order of registration, on which the lookups and the tie-breaking in Release rely.
    List m_objects;
};

} // namespace framework
