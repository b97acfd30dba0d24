// Lays children out in a grid of equal cells, filled along rows or columns from a chosen corner.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui
{

class GridLayoutGroup : public LayoutGroup
{
public:
    enum class Corner
    {
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight,
    };
    enum class Axis
    {
        Horizontal,
        Vertical,
    };
    enum class Constraint
    {
        Flexible, // as many columns as fit the width
        FixedColumnCount,
        FixedRowCount,
    };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2; // taken as at least 1

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
    std::uint64_t GroupSettingsKey() const override;

private:
    int Count() const { return static_cast<int>(m_rectChildren.size()); }
    int ConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }
    void SetCellsAlongAxis(int axis);
};

} // namespace engine::ui
