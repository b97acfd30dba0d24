// Row and column arithmetic: min sizes always fit, preferred sizes when there is room, flexible ones share
// the rest.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

// Totals the children's min, preferred and flexible sizes for an axis, then uses those totals to
// size and place the children. CalcAlongAxis has to run for an axis before SetChildrenAlongAxis,
// which reads the totals back. Both take a child's sizes from GetChildSizes with the same flags,
// so that measuring and placing agree. Across the group's direction each child is fitted on its
// own; along it a running position moves from child to child.
std::uint64_t HorizontalOrVerticalLayoutGroup::GroupSettingsKey() const
{
    // The seed differs between rows and columns, so equal settings do not give both the same key.
    std::uint64_t k = HashCombine(m_vertical ? 0x56ull : 0x48ull, spacing);
    for (bool b : {childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                   reverseArrangement})
        k = HashCombine(k, static_cast<std::uint64_t>(b));
    return k;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const
{
    // A child whose size is not controlled counts with its present size as both min and preferred,
    // so it neither shrinks nor grows in the totals.
    if (!controlSize)
    {
        const Vector2 sd = child.GetSizeDelta();
        min = axis == 0 ? sd.x : sd.y;
        preferred = min;
        flexible = 0;
    }
    else
    {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This only raises the value: 0 or -1 becomes 1, while 3 stays 3. It applies to uncontrolled
    // children too, which then get a larger slot but keep their own size.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True for the height of a row and the width of a column, the axis on which children do not
    // follow one another.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (const RectTransform* child : m_rectChildren)
    {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis)
        {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
        else
        {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // n children have n - 1 gaps: three of 50 with spacing 10 total 150 + 30 - 10 = 170 before
    // padding. An empty group has added no gap to take off.
    if (!alongOtherAxis && !m_rectChildren.empty())
    {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Preferred may not fall below min, since placing interpolates between the two totals.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const Vector2 rectSize = GetRectTransform().GetSize();
    const float size = axis == 0 ? rectSize.x : rectSize.y;
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const int n = static_cast<int>(m_rectChildren.size());
    // Reversing changes only the order of the visit: with 4 children, the first slot goes to index
    // 3.
    auto childAt = [&](int i) -> RectTransform&
    { return *m_rectChildren[static_cast<std::size_t>(reverseArrangement ? n - 1 - i : i)]; };

    if (alongOtherAxis)
    {
        const float innerSize =
            size - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (int i = 0; i < n; ++i)
        {
            RectTransform& child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child may fill the inner size, others stop at preferred, and none goes
            // below min even if it sticks out. With size 200, inner size 180, min 50 and preferred
            // 100, the result is 100, or 180 when flexible.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize)
                SetChildAlongAxis(child, axis, start, required);
            else
            {
                const Vector2 sd = child.GetSizeDelta();
                // The child keeps its size and the slack is split by the alignment: a slot of 100,
                // a child of 60 and alignment 0.5 shift it by 20.
                const float offsetInCell = (required - (axis == 0 ? sd.x : sd.y)) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0)
    {
        // With nobody to take the surplus, the children are aligned as one block. The padding
        // comes off because the total includes it, while GetStartOffset is given the size of the
        // content alone, as in the branch above. Otherwise a surplus of 60 over a flexible total
        // of 3 gives 20 per unit.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Between them children grow in step: min 100, preferred
    // 200 and size 150 give 0.5, so a child of 20 to 60 gets 40. Below the total min the factor
    // stays 0 and the children overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < n; ++i)
    {
        RectTransform& child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize =
            Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize)
            SetChildAlongAxis(child, axis, pos, childSize);
        else
        {
            const Vector2 sd = child.GetSizeDelta();
            const float offsetInCell = (childSize - (axis == 0 ? sd.x : sd.y)) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay spaced
        // like the others.
        pos += childSize + spacing;
    }
}

} // namespace engine::ui
