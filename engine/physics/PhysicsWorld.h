// The collision world of an engine: trigger contacts at each fixed step, overlap and ray queries, layers.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"

namespace engine
{

class Engine;

struct RaycastHit
{
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

enum class QueryTriggerInteraction : std::uint8_t
{
    Ignore,  // triggers are not found
    Collide, // triggers are found like solid colliders
};

// Queries and contacts read the positions taken at the last fixed step (or the last SyncTransforms), so
// what a fixed update moves is seen from the next step on, as the usual component engines behave.
class PhysicsWorld
{
public:
    static constexpr int AllLayers = -1;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world.
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    // Takes the positions of every enabled collider; the fixed step does this by itself.
    void SyncTransforms();
    // One fixed step: positions, contacts, then the enter, stay and exit calls.
    void Step();

    // The nearest solid collider (or trigger, when asked) that the ray enters within maxDistance. A ray that
    // starts inside a collider does not hit that one.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit* hit = nullptr,
                 int layerMask = AllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Colliders touching the sphere or the box (turned by rotation's yaw), in no promised order.
    int OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& out, int layerMask = AllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::vector<Collider*>& out,
                   int layerMask = AllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    bool CheckSphere(Vector3 center, float radius, int layerMask = AllLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Layers whose colliders never touch each other (contacts and queries by layer mask aside).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Side of a broad-phase cell on the ground, in world units.
    float cellSize = 4;

    std::size_t ColliderCount() const { return m_colliders.size(); }
    std::size_t ContactCount() const { return m_contacts.size(); }
    // Narrow tests made by the last step (for benchmarks and tests).
    int LastPairTests() const { return m_pairTests; }

    // Whether two shapes overlap (touching counts as apart); exposed for tests.
    static bool Overlaps(const WorldShape& a, const WorldShape& b);
    static bool RayShape(const WorldShape& s, Vector3 origin, Vector3 dir, float maxDistance, float& t,
                         Vector3& normal);

private:
    struct Entry
    {
        Collider* collider = nullptr; // cleared when the collider leaves
        Rigidbody* body = nullptr;
        WorldShape shape;
        int layer = 0;
        std::uint32_t serial = 0;
        std::uint32_t stamp = 0;
        bool trigger = false;
    };
    struct Contact
    {
        std::uint64_t key = 0;
        Ref<Collider> a, b;
    };
    enum class EventKind : std::uint8_t
    {
        Enter,
        Stay,
        Exit,
    };
    struct Event
    {
        EventKind kind;
        Ref<Collider> a, b;
    };

    void CellRange(const Vector3& min, const Vector3& max, int& x0, int& z0, int& x1, int& z1) const;
    template <typename F> void ForEachCandidate(const Vector3& min, const Vector3& max, F&& f);
    bool Accepts(const Entry& e, int layerMask, QueryTriggerInteraction triggers) const;
    void Dispatch(const Event& e);
    void Notify(Collider& self, Collider& other, EventKind kind);

    Engine& m_engine;
    int m_hook = 0;
    std::vector<Collider*> m_colliders;
    std::vector<Entry> m_entries;
    // The broad phase: each entry's cells, as a dense table over the cells in use (m_cellStart holds each
    // cell's first place in m_cellEntries, row by row along z) or, when that range is too wide, as
    // (cell key, entry index) pairs sorted by key. Within a cell, entries run by ascending index.
    std::vector<std::pair<std::int64_t, int>> m_grid;
    std::vector<int> m_cellStart;
    std::vector<int> m_cellEntries;
    bool m_dense = false;
    int m_gridX0 = 0, m_gridZ0 = 0, m_gridW = 0, m_gridH = 0;
    std::vector<Contact> m_contacts; // sorted by key
    std::vector<Contact> m_found;
    std::vector<Event> m_events;
    std::vector<Collider::Listener> m_listeners;
    std::uint32_t m_layerMatrix[32];
    std::uint32_t m_queryStamp = 0;
    int m_pairTests = 0;
    bool m_stepping = false;
};

// The current engine's collision world, with the usual static names.
struct Physics
{
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit* hit = nullptr,
                        int layerMask = PhysicsWorld::AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore)
    {
        return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, hit, layerMask, triggers);
    }
    static bool CheckSphere(Vector3 center, float radius, int layerMask = PhysicsWorld::AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide)
    {
        return PhysicsWorld::Current().CheckSphere(center, radius, layerMask, triggers);
    }
    static std::vector<Collider*>
    OverlapSphere(Vector3 center, float radius, int layerMask = PhysicsWorld::AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide)
    {
        std::vector<Collider*> out;
        PhysicsWorld::Current().OverlapSphere(center, radius, out, layerMask, triggers);
        return out;
    }
    static void SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }
};

} // namespace engine
