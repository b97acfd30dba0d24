// Lays children out in a column, top to bottom.
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui
{

// Passes the vertical flag to the shared base code in all four passes: axis 0 is the horizontal
// one, axis 1 the vertical. The LayoutGroup step runs only in the horizontal pass, before its
// sums.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

} // namespace engine::ui
