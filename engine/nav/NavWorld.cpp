// The engine's list of walkable surfaces.
#include "engine/nav/NavWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine
{

// Keeps the enabled surfaces in the order they were added and sends static queries to the first
// one under the point, the start point in the case of a path. Add removes the surface first, so it
// is listed once.
void NavWorld::Add(NavSurface& surface)
{
    Remove(surface);
    m_surfaces.emplace_back(surface);
}

void NavWorld::Remove(NavSurface& surface)
{
    // References whose surface is gone are swept out on the same pass.
    std::erase_if(m_surfaces, [&](const Ref<NavSurface>& s) { return !s || s.Get() == &surface; });
}

NavSurface* NavWorld::SurfaceAt(Vector3 world) const
{
    for (const Ref<NavSurface>& s : m_surfaces)
        if (NavSurface* surface = s.Get();
            surface && surface->IsActiveAndEnabled() && surface->Contains(world))
            return surface;
    return nullptr;
}

NavWorld& NavWorld::Current()
{
    return Engine::Current()->Service<NavWorld>();
}

bool NavMesh::SamplePosition(Vector3 world, float maxDistance, Vector3& hit)
{
    NavSurface* s = NavWorld::Current().SurfaceAt(world);
    return s && s->SamplePosition(world, maxDistance, hit);
}

NavPathStatus NavMesh::CalculatePath(Vector3 from, Vector3 to, NavPath& path, float sampleDistance)
{
    // Cleared first, so an earlier result does not survive when no surface lies under the start.
    path.corners.clear();
    path.status = NavPathStatus::Invalid;
    NavSurface* s = NavWorld::Current().SurfaceAt(from);
    return s ? s->CalculatePath(from, to, sampleDistance, path) : NavPathStatus::Invalid;
}

} // namespace engine
