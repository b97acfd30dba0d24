// Rows and columns: children side by side with spacing, sized from their min/preferred/flexible sizes.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui
{

class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing = 0;
    // Spare room goes to the children (as if each were flexible at least 1).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // The group sets the children's sizes; without it only their positions.
    bool childControlWidth = true;
    bool childControlHeight = true;
    // Children in reverse order (right to left, bottom to top).
    bool reverseArrangement = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}
    std::uint64_t GroupSettingsKey() const override;
    // Totals along an axis: summed along the group's direction, the largest across it.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    bool m_vertical;
};

} // namespace engine::ui
