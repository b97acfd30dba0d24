// The navigation of an engine: its surfaces and the one path finder they share, with the usual static names
// for queries on whichever surface lies under a point.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavPathfinder.h"
#include "engine/nav/NavSurface.h"

namespace engine
{

class Engine;

class NavWorld
{
public:
    explicit NavWorld(Engine&) {}

    void Add(NavSurface& surface);
    void Remove(NavSurface& surface);
    // The first enabled surface whose grid lies under the point, or null.
    NavSurface* SurfaceAt(Vector3 world) const;
    NavPathfinder& Pathfinder() { return m_pathfinder; }

    // The current engine's navigation.
    static NavWorld& Current();

private:
    std::vector<Ref<NavSurface>> m_surfaces;
    NavPathfinder m_pathfinder;
};

struct NavMesh
{
    static bool SamplePosition(Vector3 world, float maxDistance, Vector3& hit);
    static NavPathStatus CalculatePath(Vector3 from, Vector3 to, NavPath& path, float sampleDistance = 1);
};

} // namespace engine
