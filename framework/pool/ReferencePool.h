// Pools of reusable plain objects (event args, state-machine states, pool entries), counted per type.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace framework
{

// Anything the reference pool can hold. Clear puts the object back into its fresh state; the pool
// calls it on every release so nothing of an earlier use leaks into the next one.
class IReference
{
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

struct ReferencePoolInfo
{
    std::type_index type = typeid(void);
    std::string typeName;
    int unusedReferenceCount = 0;  // released and waiting for reuse
    int usingReferenceCount = 0;   // acquired and not yet released
    int acquireReferenceCount = 0; // acquisitions so far
    int releaseReferenceCount = 0; // releases so far
    int addReferenceCount = 0;     // objects made (on acquire of an empty pool, or by Add)
    int removeReferenceCount = 0;  // unused objects dropped by Remove
};

// One pool per dynamic type; the pool owns the unused objects and hands them out as unique_ptr, so a
// released object can never be released twice. Safe to call from any thread.
class ReferencePool
{
public:
    template <typename T> static std::unique_ptr<T> Acquire()
    {
        static_assert(std::is_base_of_v<IReference, T>, "reference pool types derive from IReference");
        static_assert(std::is_default_constructible_v<T>, "reference pool types need a default constructor");
        if (auto reused = Take(typeid(T))) return std::unique_ptr<T>(static_cast<T*>(reused.release()));
        return std::make_unique<T>();
    }

    // Clears the object and keeps it for the next Acquire of its dynamic type. Null is ignored.
    static void Release(std::unique_ptr<IReference> reference);
    template <typename T> static void Release(std::unique_ptr<T> reference)
    {
        Release(std::unique_ptr<IReference>(std::move(reference)));
    }

    // Makes `count` unused objects ahead of time.
    template <typename T> static void Add(int count)
    {
        static_assert(std::is_base_of_v<IReference, T>);
        std::vector<std::unique_ptr<IReference>> made;
        for (int i = 0; i < count; ++i)
            made.push_back(std::make_unique<T>());
        Store(typeid(T), typeid(T).name(), std::move(made));
    }
    // Drops up to `count` unused objects of the type.
    template <typename T> static void Remove(int count) { Drop(typeid(T), count); }
    template <typename T> static void RemoveAll() { Drop(typeid(T), -1); }

    template <typename T> static ReferencePoolInfo GetInfo() { return Info(typeid(T)); }
    static ReferencePoolInfo Info(std::type_index type);
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();
    // Number of types the pool has seen.
    static int Count();
    // Forgets every pool and its counts (tests and shutdown).
    static void ClearAll();

private:
    static std::unique_ptr<IReference> Take(std::type_index type);
    static void Store(std::type_index type, const char* name, std::vector<std::unique_ptr<IReference>> made);
    static void Drop(std::type_index type, int count);
};

} // namespace framework
