// Position, rotation and scale of an object, and its place in the hierarchy.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine
{

class Transform : public Component
{
    friend class GameObject;

public:
    Transform* GetParent() const;
    // Moves this object under `parent` (or to the root of its scene); keeps the world position if asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;
    Transform& Root();

    Vector3 GetLocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p)
    {
        m_localPosition = p;
        Changed();
    }
    Quaternion GetLocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q)
    {
        m_localRotation = q;
        Changed();
    }
    Vector3 GetLocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s)
    {
        m_localScale = s;
        Changed();
    }
    Vector3 GetLocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 p);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion q);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 GetLossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return GetRotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return GetRotation().Inverse() * world; }

    Vector3 Forward() const { return GetRotation() * Vector3::forward(); }
    Vector3 Up() const { return GetRotation() * Vector3::up(); }
    Vector3 Right() const { return GetRotation() * Vector3::right(); }
    void Translate(Vector3 delta) { SetPosition(GetPosition() + delta); }
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::up());
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(m_localRotation * Quaternion::Euler(eulerDegrees)); }

    // Counts changes of this transform, so caches built from it can tell when to rebuild.
    std::uint32_t Version() const { return m_version; }

protected:
    // Transforms take no part in the frame passes (GameObject::Create attaches them without any).
    void Start() final {}
    void Update() final {}
    void LateUpdate() final {}
    void FixedUpdate() final {}

    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}
    // Called once the new object is in its place in the hierarchy.
    virtual void OnCreated() {}

private:
    void Changed();

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
    std::uint32_t m_version = 0;
};

// q * v and Vector3::Scale(v, scale) to the bit, with the work skipped where there is no rotation or the
// scale is one (most of a hierarchy), as transforms ask both at every level up to the root.
Vector3 RotateExact(const Quaternion& q, Vector3 v);
Vector3 ScaleExact(Vector3 v, Vector3 scale);

// While one lives, InverseTransformPoint keeps what it worked out for each transform and world point, so
// that many questions about one point under shared parents (a raycast over every graphic of a screen)
// work out each parent once. Nothing may move while it lives; a scope inside another shares the outer one.
class InversePointMemo
{
public:
    InversePointMemo();
    ~InversePointMemo();
    InversePointMemo(const InversePointMemo&) = delete;
    InversePointMemo& operator=(const InversePointMemo&) = delete;

private:
    bool m_outermost = false;
};

} // namespace engine
