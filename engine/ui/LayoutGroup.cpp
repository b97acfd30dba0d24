// Layout group basics: gathering children, alignment offsets and driving a child's box along one axis.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

// The cast is unchecked, so the object must have a RectTransform; SetDirty and LayoutInputKey test
// for one instead.
RectTransform& LayoutGroup::GetRectTransform() const
{
    return static_cast<RectTransform&>(GetTransform());
}

void LayoutGroup::OnEnable()
{
    // Registered before SetDirty, whose search for the nearest controller would otherwise pass
    // this group by and mark one above it.
    LayoutRebuilder::Register(*this);
    SetDirty();
}

void LayoutGroup::OnDisable()
{
    // The registry holds plain pointers to controllers, so the entry must go before the component
    // does.
    LayoutRebuilder::Unregister(*this);
}

void LayoutGroup::SetDirty()
{
    if (auto* rt = dynamic_cast<RectTransform*>(&GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

std::uint64_t LayoutGroup::SettingsKey() const
{
    std::uint64_t k = HashCombine(GroupSettingsKey(), static_cast<std::uint64_t>(childAlignment));
    for (int v : {padding.left, padding.right, padding.top, padding.bottom})
        k = HashCombine(k, static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
    return k;
}

// The children's key takes in the LayoutInputKey of groups among them, so a change deep in nested
// groups alters the key of each group above it.
std::uint64_t LayoutGroup::LayoutInputKey() const
{
    const auto* rt = dynamic_cast<const RectTransform*>(&GetTransform());
    return HashCombine(SettingsKey(), rt ? LayoutRebuilder::ChildrenKey(*rt) : 0);
}

// The rebuilder runs the horizontal calculation first, so the list made here also serves the
// vertical one and both placements. An override that doesn't call this works with the previous
// list.
void LayoutGroup::CalculateLayoutInputHorizontal()
{
    m_rectChildren.clear();
    const Transform& t = GetTransform();
    const int n = t.GetChildCount();
    for (int i = 0; i < n; ++i)
    {
        auto* child = dynamic_cast<RectTransform*>(t.GetChild(i));
        if (!child || !child->GetGameObject().ActiveInHierarchy() || LayoutUtility::IgnoresLayout(*child))
            continue;
        m_rectChildren.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    if (axis == 0)
    {
        m_totalMin.x = totalMin;
        m_totalPreferred.x = totalPreferred;
        m_totalFlexible.x = totalFlexible;
    }
    else
    {
        m_totalMin.y = totalMin;
        m_totalPreferred.y = totalPreferred;
        m_totalFlexible.y = totalFlexible;
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    // Relies on the anchors being numbered in rows of three from the upper left: 5 gives column 2
    // and row 1, so 1 across (right) and 0.5 down (middle).
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const Vector2 size = GetRectTransform().GetSize();
    const float available = axis == 0 ? size.x : size.y;
    // With a width of 200, padding of 10 on both sides and content of 100, the surplus is 80, and
    // centred content starts at 10 + 40 = 50. Content of 220 makes it -40, so it starts at -10 and
    // overflows both sides evenly.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

namespace
{
// Anchors the child to the start edge of the axis (left, or top) and places it; only what differs is
// written, so that a layout that settles stops changing the boxes it watches.
void Place(RectTransform& child, int axis, float pos, const float* size)
{
    Vector2 amin = child.GetAnchorMin(), amax = child.GetAnchorMax();
    // Anchors count upwards from the bottom, so the top edge is 1 while the left edge is 0.
    const float edge = axis == 0 ? 0.0f : 1.0f;
    if ((axis == 0 ? amin.x : amin.y) != edge || (axis == 0 ? amax.x : amax.y) != edge)
    {
        (axis == 0 ? amin.x : amin.y) = edge;
        (axis == 0 ? amax.x : amax.y) = edge;
        child.SetAnchors(amin, amax);
    }
    // With both anchors on one edge the size delta is the size itself, which is why it is read and
    // written as such below.
    Vector2 sd = child.GetSizeDelta();
    if (size)
    {
        (axis == 0 ? sd.x : sd.y) = *size;
        child.SetSizeDelta(sd);
    }
    const Vector2 pivot = child.GetPivot();
    const float s = axis == 0 ? sd.x : sd.y;
    Vector2 ap = child.GetAnchoredPosition();
    // Turns an edge distance into a pivot position, with y negative downwards. For pos 10, size 50
    // and a pivot of 0.5, x is 10 + 25 = 35 and y is -10 - 25 = -35.
    const float want = axis == 0 ? pos + s * pivot.x : -pos - s * (1 - pivot.y);
    if ((axis == 0 ? ap.x : ap.y) != want)
    {
        (axis == 0 ? ap.x : ap.y) = want;
        child.SetAnchoredPosition(ap);
    }
}
} // namespace

// The child keeps its size, which still enters the position, since pos is where its edge goes and
// not its pivot.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos)
{
    Place(child, axis, pos, nullptr);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size)
{
    Place(child, axis, pos, &size);
}

} // namespace engine::ui
