// A walkable ground for navigation agents: a grid over its object's own x-z plane, blocked where solid
// static colliders stand (found by baking) and where obstacles are placed, with path and position queries
// in world space.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavGrid.h"

namespace engine
{

enum class NavPathStatus : std::uint8_t
{
    Complete, // the way reaches the destination (or the free ground right beside it)
    Partial,  // the destination cannot be reached: the way ends at the nearest point that can
    Invalid,  // there is no way at all (the start is off the surface)
};

struct NavPath
{
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners; // world positions, the start first
};

class NavSurface : public Component
{
public:
    // The grid covers origin .. origin + size of the object's local x and z.
    Vector2 origin{0, 0};
    Vector2 size{20, 20};
    float cellSize = 0.5f;
    // Obstacles are grown by the agents' radius, so an agent's middle keeps this far from them.
    float agentRadius = 0.3f;
    // Colliders between the ground and this height block the ground under them.
    float agentHeight = 1.8f;
    // Whether baking looks for solid colliders (those without a body: the static ones), and on which layers.
    bool bakeColliders = true;
    int bakeLayerMask = -1;

    // Sizes the grid from the fields above and bakes it; done by itself on first use.
    void Build();
    // Finds the blocked ground again (solid colliders, then obstacles), before the next query or walk.
    void RequestBake() { m_bakePending = true; }
    void EnsureBaked()
    {
        if (m_bakePending || !m_built) Bake();
    }

    // An obstacle on this surface: a box in the surface's local plane (centre, the unit direction of the
    // box's own x, half sizes). Ids stay valid until removed.
    int AddObstacle(Vector2 center, Vector2 axisX, Vector2 half);
    void MoveObstacle(int id, Vector2 center, Vector2 axisX, Vector2 half);
    void RemoveObstacle(int id);

    // Changes whenever the free ground changes.
    std::uint32_t Version() const { return m_grid.Version() + m_rebuilds; }
    const NavGrid& Grid()
    {
        EnsureBaked();
        return m_grid;
    }

    // The surface's plane point of a world position, and back (at the given local height).
    Vector2 ToLocal(Vector3 world) const;
    Vector3 ToWorld(Vector2 local, float localHeight = 0) const;
    float LocalHeight(Vector3 world) const;
    // World units of one local unit (the surface's scale along x).
    float WorldScale() const;
    bool Contains(Vector3 world) const;

    // The free point nearest to `world` within maxDistance.
    bool SamplePosition(Vector3 world, float maxDistance, Vector3& hit);
    // The way from one world point to another; a destination off the free ground is moved onto the free
    // ground within sampleDistance, else the way is partial. Corners are in the surface's plane.
    NavPathStatus CalculatePath(Vector3 from, Vector3 to, float sampleDistance,
                                std::vector<Vector2>& corners);
    NavPathStatus CalculatePath(Vector3 from, Vector3 to, float sampleDistance, NavPath& path);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Obstacle
    {
        int id = 0;
        Vector2 center, axisX, half;
        std::vector<int> cells;
    };
    void Bake();
    void Carve(Obstacle& o, int delta);

    NavGrid m_grid;
    std::vector<int> m_bakedCells;
    std::vector<Obstacle> m_obstacles;
    std::vector<int> m_cells; // the path search's chain, kept between searches
    int m_nextObstacle = 1;
    std::uint32_t m_rebuilds = 0;
    bool m_built = false;
    bool m_bakePending = true;
};

} // namespace engine
