// Lays children out in a row, left to right.
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui
{

// Binds the shared row and column arithmetic to a row: each pass hands its axis to the base with
// isVertical false, so widths add up on axis 0 while heights take the largest child on axis 1.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

} // namespace engine::ui
