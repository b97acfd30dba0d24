// What the pool manager sees of every object pool, whatever its entry type.
#pragma once

#include <limits>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/objectpool/ObjectBase.h"

namespace framework
{

struct ObjectPoolOptions
{
    // Seconds of real time between automatic releases of surplus and expired unused entries.
    float autoReleaseInterval = std::numeric_limits<float>::max();
    // Unused entries beyond this count are released at the next release.
    int capacity = std::numeric_limits<int>::max();
    // Unused entries not used for this many real seconds are released at the next release.
    float expireTime = std::numeric_limits<float>::max();
    // Pools of higher priority are updated first.
    int priority = 0;
};

class ObjectPoolBase
{
public:
    virtual ~ObjectPoolBase() = default;

    const std::string& Name() const { return m_name; }
    std::string FullName() const;
    virtual std::type_index ObjectType() const = 0;
    virtual int Count() const = 0;
    virtual int CanReleaseCount() const = 0;
    bool AllowMultiSpawn() const { return m_allowMultiSpawn; }
    float AutoReleaseInterval() const { return m_options.autoReleaseInterval; }
    void SetAutoReleaseInterval(float seconds) { m_options.autoReleaseInterval = seconds; }
    int Capacity() const { return m_options.capacity; }
    // Lowering the capacity releases the surplus at once.
    void SetCapacity(int capacity);
    float ExpireTime() const { return m_options.expireTime; }
    void SetExpireTime(float seconds);
    int Priority() const { return m_options.priority; }
    void SetPriority(int priority) { m_options.priority = priority; }

    // Releases every expired unused entry and as many more (lowest priority, then least recently used)
    // as the count exceeds the capacity.
    void Release() { Release(Count() - Capacity()); }
    virtual void Release(int toReleaseCount) = 0;
    virtual void ReleaseAllUnused() = 0;
    virtual std::vector<ObjectInfo> GetAllObjectInfos() const = 0;

    void Update(float elapsedSeconds, float realElapsedSeconds);
    virtual void Shutdown() = 0;

protected:
    ObjectPoolBase(std::string name, bool allowMultiSpawn, ObjectPoolOptions options, const double& clock)
        : m_name(std::move(name)), m_allowMultiSpawn(allowMultiSpawn), m_options(options), m_clock(clock)
    {
    }
    double Now() const { return m_clock; }

private:
    std::string m_name;
    bool m_allowMultiSpawn;
    ObjectPoolOptions m_options;
    const double& m_clock;
    float m_autoReleaseTime = 0;
};

} // namespace framework
