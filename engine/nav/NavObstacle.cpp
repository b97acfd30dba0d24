// Keeping an obstacle's cells on the surface in step with where its object stands.
#include "engine/nav/NavObstacle.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavWorld.h"

namespace engine
{

// Registers a box with the surface under its centre and keeps it in step with the object.
// LateUpdate compares the present placement with the one Refresh last stored, and calls Refresh on
// a change; Refresh adds the box, moves it or, when the surface differs, releases it first. m_id
// is 0 while nothing is registered.
void NavObstacle::OnEnable()
{
    Refresh();
}

void NavObstacle::OnDisable()
{
    Release();
}

void NavObstacle::Release()
{
    if (NavSurface* s = m_surface.Get(); s && m_id != 0) s->RemoveObstacle(m_id);
    m_surface.Reset();
    m_id = 0;
}

void NavObstacle::LateUpdate()
{
    const Transform& t = GetTransform();
    const Vector3 c = t.TransformPoint(center);
    const Vector3 axis = t.TransformDirection(Vector3::right());
    const Vector3 s = Vector3::Scale(size, t.GetLossyScale());
    // The limits are squared: 1e-8 is a move of 0.0001. With no surface found, the lookup is tried
    // again each frame.
    if ((c - m_placedCenter).SqrMagnitude() > 1e-8f || (axis - m_placedAxis).SqrMagnitude() > 1e-8f ||
        (s - m_placedSize).SqrMagnitude() > 1e-8f || (m_id == 0 && !m_surface))
        Refresh();
}

void NavObstacle::Refresh()
{
    const Transform& t = GetTransform();
    m_placedCenter = t.TransformPoint(center);
    m_placedAxis = t.TransformDirection(Vector3::right());
    m_placedSize = Vector3::Scale(size, t.GetLossyScale());
    NavSurface* s = Engine::Current() ? NavWorld::Current().SurfaceAt(m_placedCenter) : nullptr;
    // Release also zeroes m_id, so the box is added anew to the other surface below.
    if (s != m_surface.Get()) Release();
    if (!s) return;
    const Vector2 c = s->ToLocal(m_placedCenter);
    const Vector3 a = s->GetTransform().InverseTransformDirection(m_placedAxis);
    const float scale = s->WorldScale();
    const Vector2 half{std::fabs(m_placedSize.x) * 0.5f / scale, std::fabs(m_placedSize.z) * 0.5f / scale};
    if (m_id == 0)
    {
        m_surface = s;
        m_id = s->AddObstacle(c, {a.x, a.z}, half);
    }
    else
        s->MoveObstacle(m_id, c, {a.x, a.z}, half);
}

} // namespace engine
