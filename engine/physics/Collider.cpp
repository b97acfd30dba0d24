// World volumes of the three collider shapes, and their registration with the collision world.
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyEpoch.h"
#include "engine/core/ObjectNumbers.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine
{

namespace
{
// Counted with the instance ids, so that a collider made late with numbers set aside for it gets the serial
// it would have had.
std::uint32_t g_serial = 0;
const bool g_serialCounted = CountObjectNumbers(g_serial);

std::uint32_t NextSerial()
{
    (void)g_serialCounted;
    return ++g_serial;
}

Vector3 Abs(Vector3 v)
{
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

void RoundBounds(WorldShape& s)
{
    s.min = {s.center.x - s.radius, s.y0 - s.radius, s.center.z - s.radius};
    s.max = {s.center.x + s.radius, s.y1 + s.radius, s.center.z + s.radius};
}
} // namespace

Collider::Collider() : m_serial(NextSerial()) {}

void Collider::OnEnable()
{
    if (Engine* e = Engine::Current()) e->Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable()
{
    if (Engine* e = Engine::Current())
        if (PhysicsWorld* w = e->FindService<PhysicsWorld>()) w->Remove(*this);
}

namespace
{
std::uint32_t& BodyEpoch()
{
    static std::uint32_t epoch = 1;
    return epoch;
}
} // namespace

std::uint32_t Rigidbody::Epoch()
{
    return BodyEpoch();
}
void Rigidbody::OnEnable()
{
    ++BodyEpoch();
}
void Rigidbody::OnDisable()
{
    ++BodyEpoch();
}

Rigidbody* Collider::AttachedRigidbody() const
{
    // Looked up again only when a body came or went or this object moved to another parent.
    const void* parent = GetTransform().GetParent();
    if (m_bodyEpoch != BodyEpoch() || m_bodyParent != parent)
    {
        m_body = nullptr;
        for (const Transform* t = &GetTransform(); t && !m_body; t = t->GetParent())
            if (Rigidbody* b = t->GetGameObject().GetComponent<Rigidbody>(); b && b->IsActiveAndEnabled())
                m_body = b;
        m_bodyEpoch = BodyEpoch();
        m_bodyParent = parent;
    }
    return m_body;
}

WorldShape Collider::ComputeWorldShape() const
{
    const Transform& t = GetTransform();
    WorldShape s;
    s.shape = Shape();
    FillShape(s, t.TransformPoint(center), Abs(t.GetLossyScale()));
    return s;
}

namespace
{
// Bit for bit, so that a value that is not a number counts as unchanged only when it is the same.
bool SameBits(const Vector3& a, const Vector3& b)
{
    return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}
} // namespace

const WorldShape& Collider::CachedWorldShape()
{
    // While the hierarchy stands still the chain holds the same transforms, and each one's version only
    // grows: the same sum means none of them changed.
    std::uint64_t versions = 0;
    for (const Transform* t = &GetTransform(); t; t = t->GetParent())
        versions += t->Version();
    const Vector3 sizes = ShapeSizes();
    if (m_shapeHierarchy != HierarchyEpoch() || m_shapeVersions != versions ||
        !SameBits(m_shapeCenter, center) || !SameBits(m_shapeSizes, sizes))
    {
        m_shape = ComputeWorldShape();
        m_shapeHierarchy = HierarchyEpoch();
        m_shapeVersions = versions;
        m_shapeCenter = center;
        m_shapeSizes = sizes;
    }
    return m_shape;
}

void BoxCollider::FillShape(WorldShape& out, Vector3 worldCenter, Vector3 lossyScale) const
{
    out.center = worldCenter;
    out.half = Vector3::Scale(Abs(size), lossyScale) * 0.5f;
    // Only the turn about the vertical axis counts: the box's local x axis, flattened onto the ground.
    const Vector3 axis = GetTransform().GetRotation() * Vector3::right();
    const float len = std::hypot(axis.x, axis.z);
    out.cosYaw = len > 1e-6f ? axis.x / len : 1.0f;
    out.sinYaw = len > 1e-6f ? -axis.z / len : 0.0f;
    const float ex = std::fabs(out.cosYaw) * out.half.x + std::fabs(out.sinYaw) * out.half.z;
    const float ez = std::fabs(out.sinYaw) * out.half.x + std::fabs(out.cosYaw) * out.half.z;
    out.min = {worldCenter.x - ex, worldCenter.y - out.half.y, worldCenter.z - ez};
    out.max = {worldCenter.x + ex, worldCenter.y + out.half.y, worldCenter.z + ez};
}

void SphereCollider::FillShape(WorldShape& out, Vector3 worldCenter, Vector3 lossyScale) const
{
    out.center = worldCenter;
    out.radius = std::fabs(radius) * std::max({lossyScale.x, lossyScale.y, lossyScale.z});
    out.y0 = out.y1 = worldCenter.y;
    RoundBounds(out);
}

void CapsuleCollider::FillShape(WorldShape& out, Vector3 worldCenter, Vector3 lossyScale) const
{
    out.center = worldCenter;
    out.radius = std::fabs(radius) * std::max(lossyScale.x, lossyScale.z);
    const float half = std::max(std::fabs(height) * lossyScale.y * 0.5f - out.radius, 0.0f);
    out.y0 = worldCenter.y - half;
    out.y1 = worldCenter.y + half;
    RoundBounds(out);
}

} // namespace engine
