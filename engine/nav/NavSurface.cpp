// Baking the blocked cells from the collision world and the obstacles, and the path queries in world space.
#include "engine/nav/NavSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine
{

// Turns static colliders and placed obstacles into block counts on a grid in the surface's local
// x-z plane, and answers world-space queries by converting into that plane and back. Build sizes
// the grid and hands on to Bake, which scans the colliders and carves obstacles that hold no cells
// yet. Later obstacle changes adjust the counts directly, without a bake. SamplePosition and
// CalculatePath bake first when one is pending; path searches use the finder shared through
// NavWorld and keep their cell chain in m_cells.
void NavSurface::OnEnable()
{
    NavWorld::Current().Add(*this);
}

void NavSurface::OnDisable()
{
    // NavWorld::Current() uses the engine without a null check, so disabling looks the service up
    // step by step instead and does nothing when either is gone.
    if (Engine* e = Engine::Current())
        if (NavWorld* w = e->FindService<NavWorld>()) w->Remove(*this);
}

void NavSurface::Build()
{
    const float cs = cellSize > 0 ? cellSize : 0.5f;
    // The small tolerance keeps rounding from adding a row: 40.00001 cells gives 40, while 40.2
    // still gives 41. A zero size still gets one cell.
    const int w = std::max(1, static_cast<int>(std::ceil(size.x / cs - 1e-4f)));
    const int d = std::max(1, static_cast<int>(std::ceil(size.y / cs - 1e-4f)));
    m_grid.Reset(origin, w, d, cs);
    // These cell numbers belong to the old grid, so they are forgotten rather than unblocked; the
    // empty lists make Bake count everything anew.
    m_bakedCells.clear();
    for (Obstacle& o : m_obstacles)
        o.cells.clear();
    ++m_rebuilds;
    // Must be set before Bake, which would otherwise call Build again without end.
    m_built = true;
    m_bakePending = true;
    Bake();
}

void NavSurface::Bake()
{
    if (!m_built)
    {
        Build(); // sizes the grid, then comes back here
        return;
    }
    m_bakePending = false;
    // Only what changes is counted again, so that agents' ways stay valid when nothing moved.
    std::vector<int> found;
    // With baking switched off or no physics world, `found` stays empty and cells baked earlier
    // are released below.
    if (bakeColliders)
        if (Engine* e = Engine::Current())
            if (PhysicsWorld* physics = e->FindService<PhysicsWorld>())
            {
                physics->SyncTransforms();
                const Transform& t = GetTransform();
                const Quaternion rotation = t.GetRotation();
                const float scale = WorldScale();
                // The cell's half width grown by the agent's radius, in world units: cell 0.5,
                // radius 0.3 and scale 2 give (0.25 + 0.3) * 2 = 1.1.
                const float half = (m_grid.CellSize() * 0.5f + agentRadius) * scale;
                const Vector3 extents{half, agentHeight * 0.5f * scale, half};
                std::vector<Collider*> hits;
                for (int c = 0; c < m_grid.CellCount(); ++c)
                {
                    const Vector2 p = m_grid.Center(c);
                    // The band just above the ground: the floor beneath is no obstacle.
                    const Vector3 centre = t.TransformPoint({p.x, 0.05f + agentHeight * 0.5f, p.y});
                    hits.clear();
                    physics->OverlapBox(centre, extents, rotation, hits, bakeLayerMask,
                                        QueryTriggerInteraction::Ignore);
                    for (Collider* hit : hits)
                        if (!hit->AttachedRigidbody())
                        {
                            // One static hit is enough. Cells are added once and in rising order,
                            // which lets the two lists be compared directly below.
                            found.push_back(c);
                            break;
                        }
                }
            }
    if (found != m_bakedCells)
    {
        // Takes back exactly what the last bake counted; a cell that an obstacle also covers keeps
        // the obstacle's count.
        for (int c : m_bakedCells)
            m_grid.Block(c, -1);
        for (int c : found)
            m_grid.Block(c, +1);
        m_bakedCells = std::move(found);
    }
    for (Obstacle& o : m_obstacles)
        if (o.cells.empty()) Carve(o, +1);
}

// Adding works out the covered cells and remembers them; removing releases the remembered ones,
// whatever the box is now. A carved obstacle must be released before it is carved again, or its
// old counts would stay behind.
void NavSurface::Carve(Obstacle& o, int delta)
{
    if (delta > 0)
    {
        o.cells.clear();
        m_grid.CellsInBox(o.center, o.axisX, o.half, agentRadius, o.cells);
    }
    for (int c : o.cells)
        m_grid.Block(c, delta);
    if (delta < 0) o.cells.clear();
}

int NavSurface::AddObstacle(Vector2 center, Vector2 axisX, Vector2 half)
{
    Obstacle o;
    o.id = m_nextObstacle++;
    o.center = center;
    o.axisX = axisX.SqrMagnitude() > 1e-12f ? axisX.Normalized() : Vector2{1, 0};
    o.half = half;
    m_obstacles.push_back(std::move(o));
    // Before the first build there is no grid to carve; Bake then picks the obstacle up by its
    // empty cell list.
    if (m_built) Carve(m_obstacles.back(), +1);
    return m_obstacles.back().id;
}

void NavSurface::MoveObstacle(int id, Vector2 center, Vector2 axisX, Vector2 half)
{
    for (Obstacle& o : m_obstacles)
        if (o.id == id)
        {
            // Released before the new box is carved, since carving overwrites the cell list. An
            // unknown id changes nothing.
            if (!o.cells.empty()) Carve(o, -1);
            o.center = center;
            o.axisX = axisX.SqrMagnitude() > 1e-12f ? axisX.Normalized() : Vector2{1, 0};
            o.half = half;
            if (m_built) Carve(o, +1);
            return;
        }
}

void NavSurface::RemoveObstacle(int id)
{
    const auto it =
        std::find_if(m_obstacles.begin(), m_obstacles.end(), [id](const Obstacle& o) { return o.id == id; });
    if (it == m_obstacles.end()) return;
    if (!it->cells.empty()) Carve(*it, -1);
    m_obstacles.erase(it);
}

Vector2 NavSurface::ToLocal(Vector3 world) const
{
    const Vector3 l = GetTransform().InverseTransformPoint(world);
    return {l.x, l.z};
}

Vector3 NavSurface::ToWorld(Vector2 local, float localHeight) const
{
    return GetTransform().TransformPoint({local.x, localHeight, local.y});
}

float NavSurface::LocalHeight(Vector3 world) const
{
    return GetTransform().InverseTransformPoint(world).y;
}

// Callers divide by this, so a scale near zero counts as 1; a mirrored surface gives a positive
// scale.
float NavSurface::WorldScale() const
{
    const float s = std::fabs(GetTransform().GetLossyScale().x);
    return s > 1e-6f ? s : 1.0f;
}

bool NavSurface::Contains(Vector3 world) const
{
    const Vector2 p = ToLocal(world);
    // The far edges are excluded: with origin 0 and size 20, 0 is inside and 20 is not. Height
    // plays no part.
    return p.x >= origin.x && p.y >= origin.y && p.x < origin.x + size.x && p.y < origin.y + size.y;
}

bool NavSurface::SamplePosition(Vector3 world, float maxDistance, Vector3& hit)
{
    EnsureBaked();
    const Vector2 p = ToLocal(world);
    // The grid measures in local units: 4 world units at scale 2 are 2 here.
    const int c = m_grid.NearestWalkable(p, maxDistance / WorldScale());
    if (c < 0) return false;
    hit = ToWorld(m_grid.WalkableAt(p) ? p : m_grid.ClampToCell(p, c), LocalHeight(world));
    return true;
}

NavPathStatus NavSurface::CalculatePath(Vector3 from, Vector3 to, float sampleDistance,
                                        std::vector<Vector2>& corners)
{
    EnsureBaked();
    corners.clear();
    const float scale = WorldScale();
    const Vector2 a = ToLocal(from), b = ToLocal(to);
    // A start on an obstacle (warped there, or pushed) leaves by the nearest free cell.
    const int start = m_grid.NearestWalkable(a, 3 + 2 * m_grid.CellSize());
    if (start < 0) return NavPathStatus::Invalid;
    NavPathStatus status = NavPathStatus::Complete;
    int goal = m_grid.NearestWalkable(b, sampleDistance / scale);
    // Without a goal cell, `end` is only a placeholder that the branch below replaces.
    Vector2 end = goal >= 0 ? (m_grid.WalkableAt(b) ? b : m_grid.ClampToCell(b, goal)) : b;
    if (goal < 0 || m_grid.Region(goal) != m_grid.Region(start))
    {
        // Out of reach: the way to the free point of the start's region nearest to the destination.
        status = NavPathStatus::Partial;
        goal = m_grid.NearestInRegion(b, m_grid.Region(start));
        end = m_grid.ClampToCell(b, goal);
    }
    NavPathfinder& finder = NavWorld::Current().Pathfinder();
    if (!finder.FindCells(m_grid, start, goal, m_cells)) return NavPathStatus::Invalid;
    NavPathfinder::Corners(m_grid, a, end, m_cells, corners);
    return status;
}

NavPathStatus NavSurface::CalculatePath(Vector3 from, Vector3 to, float sampleDistance, NavPath& path)
{
    std::vector<Vector2> local;
    path.status = CalculatePath(from, to, sampleDistance, local);
    path.corners.clear();
    if (path.status == NavPathStatus::Invalid) return path.status;
    const float height = LocalHeight(from);
    path.corners.push_back(from);
    for (const Vector2& c : local)
        path.corners.push_back(ToWorld(c, height));
    return path.status;
}

} // namespace engine
