// An entry of an object pool: the pooled target, its name, lock, priority and spawn bookkeeping.
#pragma once

#include <string>

#include "framework/pool/ReferencePool.h"

namespace framework
{

template <typename T> class ObjectPool;

// Derive one per kind of pooled thing; the derived class owns or refers to the real target and frees
// it in Release. Entries are reference-pooled themselves, so Clear must forget the target.
class ObjectBase : public IReference
{
public:
    // `target` identifies the pooled thing for Unspawn(target); it is not owned by the base.
    void Initialize(std::string name, const void* target, bool locked = false, int priority = 0)
    {
        m_name = std::move(name);
        m_target = target;
        m_locked = locked;
        m_priority = priority;
    }

    const std::string& Name() const { return m_name; }
    const void* Target() const { return m_target; }
    bool Locked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }
    // Real seconds (the pool manager's clock) of the last spawn or unspawn.
    double LastUseTime() const { return m_lastUseTime; }
    int SpawnCount() const { return m_spawnCount; }
    bool IsInUse() const { return m_spawnCount > 0; }
    // A chance for the entry to keep itself although unused (an instance still fading out).
    virtual bool CustomCanReleaseFlag() const { return true; }

    void Clear() override
    {
        m_name.clear();
        m_target = nullptr;
        m_locked = false;
        m_priority = 0;
        m_lastUseTime = 0;
        m_spawnCount = 0;
    }

protected:
    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    // Frees the target; `isShutdown` when the whole pool goes away.
    virtual void Release(bool isShutdown) = 0;

private:
    template <typename T> friend class ObjectPool;

    std::string m_name;
    const void* m_target = nullptr;
    bool m_locked = false;
    int m_priority = 0;
    double m_lastUseTime = 0;
    int m_spawnCount = 0;
};

struct ObjectInfo
{
    std::string name;
    bool locked = false;
    bool customCanReleaseFlag = true;
    int priority = 0;
    double lastUseTime = 0;
    int spawnCount = 0;
};

} // namespace framework
