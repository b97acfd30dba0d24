// The per-type collections behind the reference pool.
#include "framework/pool/ReferencePool.h"

#include <algorithm>
#include <unordered_map>

namespace framework
{

namespace
{

struct Collection
{
    std::vector<std::unique_ptr<IReference>> unused;
    ReferencePoolInfo info;
};

struct Pools
{
    std::mutex mutex;
    std::unordered_map<std::type_index, Collection> byType;

    Collection& Get(std::type_index type, const char* name)
    {
        auto [it, added] = byType.try_emplace(type);
        if (added)
        {
            it->second.info.type = type;
            it->second.info.typeName = name;
        }
        return it->second;
    }
};

Pools& GetPools()
{
    static Pools pools;
    return pools;
}

} // namespace

std::unique_ptr<IReference> ReferencePool::Take(std::type_index type)
{
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    Collection& c = pools.Get(type, type.name());
    ++c.info.acquireReferenceCount;
    ++c.info.usingReferenceCount;
    if (c.unused.empty())
    {
        ++c.info.addReferenceCount;
        return nullptr; // the caller makes a fresh one
    }
    auto reference = std::move(c.unused.back());
    c.unused.pop_back();
    c.info.unusedReferenceCount = static_cast<int>(c.unused.size());
    return reference;
}

void ReferencePool::Release(std::unique_ptr<IReference> reference)
{
    if (!reference) return;
    reference->Clear();
    const IReference& object = *reference;
    const std::type_index type = typeid(object);
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    Collection& c = pools.Get(type, type.name());
    ++c.info.releaseReferenceCount;
    // An object made outside the pool (a procedure built with make_unique) was never counted as in use.
    if (c.info.usingReferenceCount > 0) --c.info.usingReferenceCount;
    c.unused.push_back(std::move(reference));
    c.info.unusedReferenceCount = static_cast<int>(c.unused.size());
}

void ReferencePool::Store(std::type_index type, const char* name,
                          std::vector<std::unique_ptr<IReference>> made)
{
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    Collection& c = pools.Get(type, name);
    c.info.addReferenceCount += static_cast<int>(made.size());
    for (auto& r : made)
        c.unused.push_back(std::move(r));
    c.info.unusedReferenceCount = static_cast<int>(c.unused.size());
}

void ReferencePool::Drop(std::type_index type, int count)
{
    std::vector<std::unique_ptr<IReference>> dropped; // destroyed outside the lock
    {
        Pools& pools = GetPools();
        std::lock_guard lock(pools.mutex);
        Collection& c = pools.Get(type, type.name());
        const int n = count < 0 ? static_cast<int>(c.unused.size())
                                : std::min(count, static_cast<int>(c.unused.size()));
        for (int i = 0; i < n; ++i)
        {
            dropped.push_back(std::move(c.unused.back()));
            c.unused.pop_back();
        }
        c.info.removeReferenceCount += n;
        c.info.unusedReferenceCount = static_cast<int>(c.unused.size());
    }
}

ReferencePoolInfo ReferencePool::Info(std::type_index type)
{
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    auto it = pools.byType.find(type);
    if (it == pools.byType.end())
    {
        ReferencePoolInfo info;
        info.type = type;
        info.typeName = type.name();
        return info;
    }
    return it->second.info;
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos()
{
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    std::vector<ReferencePoolInfo> out;
    out.reserve(pools.byType.size());
    for (const auto& [type, c] : pools.byType)
        out.push_back(c.info);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.typeName < b.typeName; });
    return out;
}

int ReferencePool::Count()
{
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    return static_cast<int>(pools.byType.size());
}

void ReferencePool::ClearAll()
{
    std::unordered_map<std::type_index, Collection> dropped;
    {
        Pools& pools = GetPools();
        std::lock_guard lock(pools.mutex);
        dropped.swap(pools.byType);
    }
}

} // namespace framework
