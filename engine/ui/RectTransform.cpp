// Anchored layout: the local position follows the anchored position as the parent's box changes.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/ComponentKinds.h"

namespace engine::ui
{

// Turns anchors, pivot, anchored position and size delta into a box and a local position, and
// keeps both in step with the parent. Setters store their value, then ApplyAnchoredPosition moves
// the transform and BoxChanged passes the change down the subtree. GetRect caches the box under
// the layout version and the screen size, so code that alters the box must go through BoxChanged.
// A local position set from outside travels the other way and rewrites the anchored position.
Rect RectTransform::ParentRect() const
{
    const Transform* parent = GetParent();
    if (const RectTransform* p = parent ? AsRectTransform(*parent) : nullptr) return p->GetRect();
    // Outside any box the anchors refer to the screen, centred on the origin.
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {-w * 0.5f, -h * 0.5f, w, h};
}

Rect RectTransform::GetRect() const
{
    const int sw = Screen::Width(), sh = Screen::Height();
    if (m_cachedScreenW == sw && m_cachedScreenH == sh && m_cachedVersion == m_layoutVersion)
        return m_cachedRect;
    const Rect parent = ParentRect();
    // The size is the anchors' span plus the delta: in a parent 800 wide, anchors 0.25 to 0.75 and
    // a delta of −20 give 380. With pivot 0.5 the box then starts at x = −190.
    const float w = parent.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x;
    const float h = parent.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y;
    m_cachedRect = {-m_pivot.x * w, -m_pivot.y * h, w, h};
    m_cachedVersion = m_layoutVersion;
    m_cachedScreenW = sw;
    m_cachedScreenH = sh;
    return m_cachedRect;
}

Vector2 RectTransform::AnchorReference() const
{
    const Rect parent = ParentRect();
    // The reference point lies between the anchors at the pivot's fraction: anchors 0 and 1 with
    // pivot 0.5 give the middle of the parent.
    const Vector2 a{m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x,
                    m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y};
    return {parent.x + parent.width * a.x, parent.y + parent.height * a.y};
}

void RectTransform::ApplyAnchoredPosition()
{
    const Vector2 ref = AnchorReference();
    const Vector3 old = GetLocalPosition();
    // Marks the move as our own, so that OnTransformChanged does not derive the anchored position
    // back from it.
    m_applying = true;
    SetLocalPosition({ref.x + m_anchoredPosition.x, ref.y + m_anchoredPosition.y, old.z});
    m_applying = false;
}

void RectTransform::OnTransformChanged()
{
    if (m_applying) return;
    // Someone moved the local position directly: the anchored position follows it.
    const Vector2 ref = AnchorReference();
    const Vector3 p = GetLocalPosition();
    m_anchoredPosition = {p.x - ref.x, p.y - ref.y};
}

void RectTransform::OnParentChanged()
{
    // The local position is taken as it stands, and the anchored position is recomputed against
    // the new parent's box.
    OnTransformChanged();
    BoxChanged();
}

void RectTransform::BoxChanged()
{
    // Must come before the loop: the children ask for this box through ParentRect, and with the
    // old version GetRect would still hand them the cached one.
    ++m_layoutVersion;
    // Children keep their anchored positions against the new box.
    const int n = GetChildCount();
    for (int i = 0; i < n; ++i)
        if (RectTransform* c = AsRectTransform(*GetChild(i)))
        {
            // The child is placed first, then its own subtree. The walk ends at children without a
            // RectTransform.
            c->ApplyAnchoredPosition();
            c->BoxChanged();
        }
}

void RectTransform::SetAnchorMin(Vector2 v)
{
    m_anchorMin = v;
    ApplyAnchoredPosition();
    BoxChanged();
}

void RectTransform::SetAnchorMax(Vector2 v)
{
    m_anchorMax = v;
    ApplyAnchoredPosition();
    BoxChanged();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    m_anchorMin = min;
    m_anchorMax = max;
    ApplyAnchoredPosition();
    BoxChanged();
}

void RectTransform::SetPivot(Vector2 v)
{
    m_pivot = v;
    ApplyAnchoredPosition();
    BoxChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 v)
{
    m_anchoredPosition = v;
    // No BoxChanged here: a move leaves the size alone, so cached boxes below stay valid.
    ApplyAnchoredPosition();
}

void RectTransform::SetSizeDelta(Vector2 v)
{
    // An unchanged size skips the walk through the subtree. The position needs no update either,
    // as the anchor reference does not depend on the size delta.
    if (v == m_sizeDelta) return;
    m_sizeDelta = v;
    BoxChanged();
}

Vector2 RectTransform::GetOffsetMin() const
{
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::GetOffsetMax() const
{
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::one() - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 v)
{
    // Moves the lower-left corner and leaves the upper-right one in place. With anchored x 10,
    // width 100 and pivot 0.5 the offsets are −40 and 60; setting the minimum to −20 gives width
    // 80 and anchored x 20, so the maximum is still 60.
    const Vector2 delta = v - GetOffsetMin();
    m_sizeDelta -= delta;
    m_anchoredPosition += Vector2::Scale(delta, Vector2::one() - m_pivot);
    ApplyAnchoredPosition();
    BoxChanged();
}

void RectTransform::SetOffsetMax(Vector2 v)
{
    const Vector2 delta = v - GetOffsetMax();
    m_sizeDelta += delta;
    m_anchoredPosition += Vector2::Scale(delta, m_pivot);
    ApplyAnchoredPosition();
    BoxChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    const Rect parent = ParentRect();
    Vector2 sd = m_sizeDelta;
    // The inverse of the size formula in GetRect: a width of 300 over anchors that span 400 needs
    // a delta of −100.
    if (axis == 0)
        sd.x = size - parent.width * (m_anchorMax.x - m_anchorMin.x);
    else
        sd.y = size - parent.height * (m_anchorMax.y - m_anchorMin.y);
    SetSizeDelta(sd);
}

void RectTransform::Stretch()
{
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_sizeDelta = {0, 0};
    m_anchoredPosition = {0, 0};
    ApplyAnchoredPosition();
    BoxChanged();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = GetRect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    auto c = GetLocalCorners();
    for (auto& p : c)
        p = TransformPoint(p);
    return c;
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const
{
    return InverseTransformPoint({screen.x, screen.y, 0});
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const
{
    const Vector2 p = ScreenToLocal(screen);
    const Rect r = GetRect();
    // All four edges count as inside, so a point on the shared edge of two touching boxes is in
    // both.
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

} // namespace engine::ui
