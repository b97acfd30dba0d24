// The settings of a pool of template instances (entity groups, the UI forms), as the game gives them.
#pragma once

#include "framework/objectpool/ObjectPoolBase.h"

namespace framework
{

struct InstancePoolOptions
{
    float instanceAutoReleaseInterval = 60.0f; // seconds of real time between releases of unused instances
    int instanceCapacity = 16;                 // unused instances kept beyond this are released
    float instanceExpireTime = 60.0f;          // unused instances older than this are released
    int instancePriority = 0;

    ObjectPoolOptions ToObjectPoolOptions() const
    {
        ObjectPoolOptions pool;
        pool.autoReleaseInterval = instanceAutoReleaseInterval;
        pool.capacity = instanceCapacity;
        pool.expireTime = instanceExpireTime;
        pool.priority = instancePriority;
        return pool;
    }
};

} // namespace framework
