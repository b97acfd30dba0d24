// Contact volumes of the world: boxes, spheres and upright capsules, solid or triggers, and the bodies that
// move them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine
{

class Collider;
class Rigidbody;

// Components that want to hear about trigger contacts of their object's colliders (or of the colliders
// of a body's children) derive from this as well as from Component.
class TriggerListener
{
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // Once per fixed step while the two stay in contact.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

enum class ColliderShape : std::uint8_t
{
    Box,
    Sphere,
    Capsule,
};

// A volume in world space as the collision world tests it. Boxes turn only about the vertical axis
// (everything stands on the ground plane); spheres and capsules are a vertical segment swept by a radius.
struct WorldShape
{
    ColliderShape shape = ColliderShape::Box;
    Vector3 center;
    // Boxes: half sizes and the turn about y as cosine and sine.
    Vector3 half;
    float cosYaw = 1, sinYaw = 0;
    // Round shapes: the segment from y0 to y1 at (center.x, center.z), and the radius.
    float y0 = 0, y1 = 0, radius = 0;
    // World bounds.
    Vector3 min, max;
};

class Collider : public Component
{
public:
    Collider();
    bool isTrigger = false;
    Vector3 center; // in the object's local space

    virtual ColliderShape Shape() const = 0;
    // The volume where the object stands now.
    WorldShape ComputeWorldShape() const;
    // The body that carries this collider: on its own object or the nearest above it.
    Rigidbody* AttachedRigidbody() const;

    // Whether the collision world counts this collider now.
    bool IsRegistered() const { return m_worldIndex >= 0; }
    // The order colliders were made in, which the contacts keep.
    std::uint32_t Serial() const { return m_serial; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void FillShape(WorldShape& out, Vector3 worldCenter, Vector3 lossyScale) const = 0;
    // The shape's own sizes (size, radius, height) as one vector, so that a change to any of them is seen.
    virtual Vector3 ShapeSizes() const = 0;

private:
    friend class PhysicsWorld;
    // The volume as the world last worked it out; worked out again only when a transform up the parent
    // chain, the hierarchy, the centre or the sizes changed since.
    const WorldShape& CachedWorldShape();
    WorldShape m_shape;
    Vector3 m_shapeCenter, m_shapeSizes;
    std::uint64_t m_shapeHierarchy = ~std::uint64_t{0};
    std::uint64_t m_shapeVersions = 0;
    mutable Rigidbody* m_body = nullptr;
    mutable const void* m_bodyParent = nullptr;
    mutable std::uint32_t m_bodyEpoch = 0;
    std::int32_t m_worldIndex = -1;
    std::int32_t m_entryIndex = -1;
    std::uint32_t m_serial = 0;
    // Who hears this collider's contacts, in the order they hear (see PhysicsWorld::Notify), as of the
    // components' epoch and the body they were gathered with.
    struct Listener
    {
        Ref<Component> component;
        TriggerListener* listener = nullptr;
    };
    std::vector<Listener> m_listeners;
    std::uint64_t m_listenersEpoch = ~std::uint64_t{0};
    const Rigidbody* m_listenersBody = nullptr;
};

class BoxCollider : public Collider
{
public:
    Vector3 size{1, 1, 1};
    ColliderShape Shape() const override { return ColliderShape::Box; }

protected:
    void FillShape(WorldShape& out, Vector3 worldCenter, Vector3 lossyScale) const override;
    Vector3 ShapeSizes() const override { return size; }
};

class SphereCollider : public Collider
{
public:
    float radius = 0.5f;
    ColliderShape Shape() const override { return ColliderShape::Sphere; }

protected:
    void FillShape(WorldShape& out, Vector3 worldCenter, Vector3 lossyScale) const override;
    Vector3 ShapeSizes() const override { return {radius, 0, 0}; }
};

// Always upright: the height runs along the world's y axis.
class CapsuleCollider : public Collider
{
public:
    float radius = 0.5f;
    float height = 2;
    ColliderShape Shape() const override { return ColliderShape::Capsule; }

protected:
    void FillShape(WorldShape& out, Vector3 worldCenter, Vector3 lossyScale) const override;
    Vector3 ShapeSizes() const override { return {radius, height, 0}; }
};

// Marks an object as one that moves. Trigger contacts are found only where at least one side has a body;
// nothing here integrates forces: the game moves bodies through their transforms.
class Rigidbody : public Component
{
public:
    bool isKinematic = true;
    bool useGravity = false;

    // Changes whenever a body appears or goes, so colliders know to look for theirs again.
    static std::uint32_t Epoch();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
