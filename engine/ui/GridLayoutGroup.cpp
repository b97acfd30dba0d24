// Grid arithmetic: how many cells fit or are asked for, where the block of cells sits, and each child's cell.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui
{

namespace
{
// Works out how many columns and rows the children need, reports the matching sizes and then
// places each child in its cell. Widths come first: the horizontal passes total the columns and
// give the children their anchors and size. The vertical input then reads the group's width to
// count rows when the constraint is flexible. The last pass sets both coordinates of each child,
// because a cell's column and row follow from the same index.
int CeilDiv(int a, int b)
{
    // Rounds up for the counts used here: 7 children in 3 columns give 2 + 1 = 3 rows.
    return b <= 0 ? 0 : a / b + (a % b != 0 ? 1 : 0);
}

// Cells that fit a length with the spacing between them (at least one).
int CellsThatFit(float length, int padding, float cell, float gap)
{
    // No step forward per cell means no limit; callers must handle INT_MAX, by a test or by
    // clamping to the child count.
    if (cell + gap <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one gap is added to the length before dividing: 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from
    // losing a cell that fits exactly.
    return std::max(1, static_cast<int>(
                           std::floor((length - static_cast<float>(padding) + gap + 0.001f) / (cell + gap))));
}
} // namespace

std::uint64_t GridLayoutGroup::GroupSettingsKey() const
{
    // A new setting that moves cells has to be joined here too, or changing it leaves the key as
    // it was.
    std::uint64_t k = HashCombine(0x47ull, static_cast<std::uint64_t>(startCorner));
    k = HashCombine(k, static_cast<std::uint64_t>(startAxis));
    k = HashCombine(HashCombine(k, cellSize.x), cellSize.y);
    k = HashCombine(HashCombine(k, spacing.x), spacing.y);
    k = HashCombine(k, static_cast<std::uint64_t>(constraint));
    return HashCombine(k, static_cast<std::uint64_t>(static_cast<std::uint32_t>(constraintCount)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount)
        minColumns = preferredColumns = ConstraintCount();
    else if (constraint == Constraint::FixedRowCount)
        minColumns = preferredColumns = CeilDiv(Count(), ConstraintCount());
    else
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(Count()))));
    // Each column brings one spacing, and the one after the last is taken off again: 3 columns of
    // 100 with spacing 10 and padding 20 give 20 + 330 - 10 = 340.
    const float pad = static_cast<float>(padding.Horizontal());
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x,
                          -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    int minRows;
    if (constraint == Constraint::FixedColumnCount)
        minRows = CeilDiv(Count(), ConstraintCount());
    else if (constraint == Constraint::FixedRowCount)
        minRows = ConstraintCount();
    else
    {
        // This reads the current width, so the group's own width must be settled before the
        // vertical input is calculated.
        const int columns =
            CellsThatFit(GetRectTransform().GetSize().x, padding.Horizontal(), cellSize.x, spacing.x);
        minRows = columns == INT_MAX ? 1 : CeilDiv(Count(), columns);
    }
    const float space = static_cast<float>(padding.Vertical()) +
                        (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    const int count = Count();
    if (axis == 0)
    {
        // Sizes first, so that the vertical pass can read the final boxes.
        for (RectTransform* child : m_rectChildren)
        {
            if (child->GetAnchorMin() != Vector2{0, 1} || child->GetAnchorMax() != Vector2{0, 1})
                child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // Leaving here also keeps the clamps below valid, as their upper bound is the child count.
    if (count == 0) return;
    const Vector2 size = GetRectTransform().GetSize();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount)
    {
        cellCountX = ConstraintCount();
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    }
    else if (constraint == Constraint::FixedRowCount)
    {
        cellCountY = ConstraintCount();
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    }
    else
    {
        cellCountX = CellsThatFit(size.x, padding.Horizontal(), cellSize.x, spacing.x);
        cellCountY = CellsThatFit(size.y, padding.Vertical(), cellSize.y, spacing.y);
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal)
    {
        cellsPerMainAxis = cellCountX;
        // The block is cut down to the cells in use, so that alignment works on what is seen: 5
        // children with room for 8 columns make a block of 5 by 1.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    }
    else
    {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    }
    const float requiredX =
        static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x;
    const float requiredY =
        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
    const float startX = GetStartOffset(0, requiredX), startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < count; ++i)
    {
        int px, py;
        // With 3 cells per main axis, child 5 lands in column 2, row 1 when filling rows, and in
        // column 1, row 2 when filling columns.
        if (startAxis == Axis::Horizontal)
        {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        }
        else
        {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Starting from the right or the bottom mirrors the index within the block: with 3
        // columns, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform& child = *m_rectChildren[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(child, 1, startY + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

} // namespace engine::ui
