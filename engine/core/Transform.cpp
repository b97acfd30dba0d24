// Hierarchy moves and local/world conversions of transforms.
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyEpoch.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine
{

namespace
{
// Moves objects between parents and scenes and turns points, rotations and scales between local
// and world space. Local values are the stored ones. World values are worked out on request by
// walking the parent links up to the root, so a moved parent needs no update in its children.
// Setters turn world values into the parent's space and then go through Changed, which raises the
// version and calls the hook. While an InversePointMemo lives, the inverse point walk shares its
// answers through one file-wide table.
std::uint64_t g_hierarchyEpoch = 0;

// The answers an InversePointMemo keeps: open addressing on the transform's address, as few transforms
// take part in one raycast. A slot counts only in the scope that filled it, so a new scope clears nothing.
struct InverseMemo
{
    // World is the question and local the answer. There is one slot per transform, so asking about
    // another point overwrites the earlier answer.
    struct Slot
    {
        const Transform* transform = nullptr;
        std::uint32_t scope = 0;
        Vector3 world, local;
    };
    static constexpr std::size_t Size = 256;
    Slot slots[Size];
    // The first memo raises this to 1 before any lookup, so the untouched slots with scope 0 count
    // as empty.
    std::uint32_t scope = 0;
    std::size_t used = 0;
    bool on = false;

    // Drops the low four address bits, which alignment tends to make equal, and takes the rest
    // modulo the table size: 0x1230 gives 0x123 = 291, so slot 35.
    static std::size_t Home(const Transform* t) { return (reinterpret_cast<std::uintptr_t>(t) >> 4) % Size; }
    const Vector3* Find(const Transform* t, Vector3 world) const
    {
        for (std::size_t i = Home(t);; i = (i + 1) % Size)
        {
            const Slot& s = slots[i];
            // A slot from another scope ends the probe chain. Keep leaves at least a quarter of
            // the table in that state, which is what stops this endless loop.
            if (s.scope != scope) return nullptr;
            if (s.transform == t) return s.world == world ? &s.local : nullptr;
        }
    }
    void Keep(const Transform* t, Vector3 world, Vector3 local)
    {
        // The limit is 192 of 256 slots. It also keeps the probe loop below from running round a
        // full table.
        if (used >= Size * 3 / 4) return; // full enough: the rest is worked out each time
        std::size_t i = Home(t);
        while (slots[i].scope == scope && slots[i].transform != t)
            i = (i + 1) % Size;
        // Replacing this transform's own answer takes no new slot, so only a slot left from
        // another scope is counted.
        if (slots[i].scope != scope) ++used;
        slots[i] = {t, scope, world, local};
    }
};
InverseMemo g_inverseMemo;

// A number the rotation formula hands back unchanged under no rotation: its products with the zero axis
// are zeros, and adding zeros leaves it as it was. Not so for -0 (plus +0 makes +0) nor for an infinity
// or a NaN (times zero makes NaN), which take the whole formula.
bool PassesUnrotated(float v)
{
    // Compares the bits because -0 == 0 holds for floats and would hide the sign.
    return std::isfinite(v) && std::bit_cast<std::uint32_t>(v) != 0x80000000u;
}
} // namespace

Vector3 RotateExact(const Quaternion& q, Vector3 v)
{
    // Most transforms of a screen or a board are not rotated: skip the formula where it would give the
    // same bits back.
    if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1 && PassesUnrotated(v.x) && PassesUnrotated(v.y) &&
        PassesUnrotated(v.z))
        return v;
    return q * v;
}

Vector3 ScaleExact(Vector3 v, Vector3 scale)
{
    if (scale.x == 1 && scale.y == 1 && scale.z == 1) return v; // x * 1 is x, bit for bit
    return Vector3::Scale(v, scale);
}

InversePointMemo::InversePointMemo()
{
    // An inner memo returns with m_outermost still false, so its destructor leaves the table on
    // for the outer one.
    if (g_inverseMemo.on) return;
    m_outermost = true;
    g_inverseMemo.on = true;
    ++g_inverseMemo.scope;
    g_inverseMemo.used = 0;
}

InversePointMemo::~InversePointMemo()
{
    if (m_outermost) g_inverseMemo.on = false;
}

std::uint64_t HierarchyEpoch()
{
    return g_hierarchyEpoch;
}

Transform* Transform::GetParent() const
{
    GameObject* p = GetGameObject().m_parent;
    return p ? &p->GetTransform() : nullptr;
}

int Transform::GetChildCount() const
{
    return static_cast<int>(GetGameObject().m_children.size());
}

Transform* Transform::GetChild(int index) const
{
    const auto& children = GetGameObject().m_children;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(index)]->GetTransform();
}

// Searches the parent's children, or the scene's roots for an object without a parent. An object
// in neither list gives 0, the same as a first sibling.
int Transform::GetSiblingIndex() const
{
    GameObject& go = GetGameObject();
    const auto* list = go.m_parent ? &go.m_parent->m_children : (go.m_scene ? &go.m_scene->m_roots : nullptr);
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == &go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index)
{
    GameObject& go = GetGameObject();
    auto* list = go.m_parent ? &go.m_parent->m_children : (go.m_scene ? &go.m_scene->m_roots : nullptr);
    if (!list) return;
    go.NoteChange();
    // Must be looked up before the pointer is moved out, as the search compares the pointers held
    // in the list.
    const int from = GetSiblingIndex();
    auto owned = std::move((*list)[static_cast<std::size_t>(from)]);
    list->erase(list->begin() + from);
    // Clamped after the erase, so the index counts the list without this object. With three
    // siblings, 1 << 30 becomes 2 and the object goes last.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(owned));
    Changed();
}

// The walk starts at this transform itself, so a transform counts as its own child. SetParent
// relies on that to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* other) const
{
    for (const Transform* t = this; t; t = t->GetParent())
        if (t == other) return true;
    return false;
}

Transform& Transform::Root()
{
    Transform* t = this;
    while (Transform* p = t->GetParent())
        t = p;
    return *t;
}

// Takes the path one name at a time, split at '/'. The first child with a matching name wins and
// there is no going back: with two children named A, "A/B" looks for B under the first one only. A
// name that is not found gives null.
Transform* Transform::Find(const std::string& path) const
{
    const Transform* current = this;
    std::size_t start = 0;
    while (current && start <= path.size())
    {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (int i = 0; i < current->GetChildCount(); ++i)
            if (current->GetChild(i)->GetGameObject().GetName() == part)
            {
                next = current->GetChild(i);
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GameObject& go = GetGameObject();
    Transform* oldParent = GetParent();
    if (parent == oldParent && (parent || go.m_scene)) return;
    if (parent && parent->IsChildOf(this))
    {
        Log::Error("Transform::SetParent: '" + go.GetName() +
                   "' cannot become a child of its own descendant");
        return;
    }
    // World values are read while the old parent is still linked, since the getters walk through
    // it.
    const Vector3 worldPos = GetPosition();
    const Quaternion worldRot = GetRotation();
    const Vector3 worldScale = GetLossyScale();

    auto* from = go.m_parent ? &go.m_parent->m_children : (go.m_scene ? &go.m_scene->m_roots : nullptr);
    std::unique_ptr<GameObject> owned;
    if (from)
    {
        auto it = std::find_if(from->begin(), from->end(),
                               [&go](const std::unique_ptr<GameObject>& p) { return p.get() == &go; });
        if (it != from->end())
        {
            // Ownership is held here between the two lists. Erasing the entry without moving the
            // pointer out first would destroy the object.
            owned = std::move(*it);
            from->erase(it);
        }
    }
    if (!owned)
    {
        // Only the engine's own holder objects live outside every list.
        Log::Error("Transform::SetParent: '" + go.GetName() + "' has no owner");
        return;
    }
    // Raised only once the move is certain, so a refused move leaves the epoch as it was.
    ++g_hierarchyEpoch;
    go.NoteChange();
    if (parent) parent->GetGameObject().NoteChange();
    Scene* scene;
    if (parent)
    {
        GameObject& p = parent->GetGameObject();
        go.m_parent = &p;
        scene = p.m_scene;
        p.m_children.push_back(std::move(owned));
    }
    else
    {
        go.m_parent = nullptr;
        Engine* e = Engine::Current();
        // An object moved to the root stays in its own scene; one without a scene goes to the
        // active scene.
        scene = go.m_scene ? go.m_scene : e->Scenes().GetActiveScene();
        scene->m_roots.push_back(std::move(owned));
    }
    if (scene != go.m_scene) go.SetSceneRecursive(scene);

    if (worldPositionStays)
    {
        // The setters convert through GetParent, so they can run only after the new parent is
        // linked. With worldPositionStays false the local values stay and the object moves with
        // its new parent.
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent ? parent->GetLossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. A parent scale of zero
        // cannot be divided out, so the world scale is kept as the local one.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    Changed();
    OnParentChanged();
    // Runs last, when parent and scene are settled. Under a parent its active state is passed on;
    // at the root, having a scene decides.
    go.UpdateActiveInHierarchy(parent ? parent->GetGameObject().ActiveInHierarchy() : go.m_scene != nullptr);
}

// The local position is a point in the parent's space, so this object's own rotation and scale
// play no part.
Vector3 Transform::GetPosition() const
{
    const Transform* p = GetParent();
    return p ? p->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 p)
{
    const Transform* parent = GetParent();
    m_localPosition = parent ? parent->InverseTransformPoint(p) : p;
    Changed();
}

Quaternion Transform::GetRotation() const
{
    const Transform* p = GetParent();
    return p ? p->GetRotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion q)
{
    const Transform* p = GetParent();
    // Cancels the parent's rotation P: GetRotation then gives P * (P⁻¹ * q), which is q.
    m_localRotation = p ? p->GetRotation().Inverse() * q : q;
    Changed();
}

// Multiplies the scales axis by axis up to the root. Rotations between the levels are not taken
// into account.
Vector3 Transform::GetLossyScale() const
{
    const Transform* p = GetParent();
    return p ? Vector3::Scale(p->GetLossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // The order is scale, rotate, move, and the inverse must undo it backwards. Unrotated, with
    // scale 2 and position 5, a local x of 1 becomes 1 * 2 + 5 = 7 in the parent.
    const Vector3 self = RotateExact(m_localRotation, ScaleExact(local, m_localScale)) + m_localPosition;
    const Transform* p = GetParent();
    return p ? p->TransformPoint(self) : self;
}

// Recurses to the root first, then undoes each level on the way back: move, rotation, scale. With
// scale 2 and position 5, an x of 7 gives (7 - 5) / 2 = 1. An axis of scale zero has no inverse
// and gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    if (g_inverseMemo.on)
        if (const Vector3* kept = g_inverseMemo.Find(this, world)) return *kept;
    const Transform* p = GetParent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 unrotated = RotateExact(m_localRotation.Inverse(), inParent - m_localPosition);
    // Dividing by one gives the same number back: most of a hierarchy is at scale one.
    auto div = [](float a, float b) { return b == 1 ? a : b != 0 ? a / b : 0.0f; };
    const Vector3 local{div(unrotated.x, m_localScale.x), div(unrotated.y, m_localScale.y),
                        div(unrotated.z, m_localScale.z)};
    // The recursion has already offered the parents' answers to the table, so a sibling asking
    // about the same point can stop at the shared parent.
    if (g_inverseMemo.on) g_inverseMemo.Keep(this, world, local);
    return local;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up)
{
    SetRotation(Quaternion::LookRotation(worldPoint - GetPosition(), up));
}

void Transform::Changed()
{
    // Raised before the hook, so an override already sees the new number. The children's counts
    // are not touched here, though their world values may have changed.
    ++m_version;
    OnTransformChanged();
}

} // namespace engine
