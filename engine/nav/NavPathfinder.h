// The way across a navigation grid: A* over the cells (eight directions, no cutting past a blocked corner),
// then the cell chain pulled straight into the few corners an agent steers by.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"

namespace engine
{

class NavGrid;

class NavPathfinder
{
public:
    // The cells from start to goal, both included; false (and no cells) when no way joins them. The search
    // buffers are kept between calls, so one finder serves many searches without allocating.
    bool FindCells(const NavGrid& grid, int start, int goal, std::vector<int>& cells);

    // The corners of the way from `from` to `to` along `cells` (from's cell first, to's last), leaving out
    // every corner that a straight line past free cells can skip; `to` is the last corner.
    static void Corners(const NavGrid& grid, Vector2 from, Vector2 to, const std::vector<int>& cells,
                        std::vector<Vector2>& out);

    // Cells taken from the open list by the last search (for benchmarks and tests).
    int LastExpanded() const { return m_expanded; }

private:
    std::vector<float> m_cost;
    std::vector<int> m_parent;
    std::vector<std::uint32_t> m_seen;   // search stamp when the cell was first reached
    std::vector<std::uint32_t> m_closed; // search stamp when the cell was expanded
    std::vector<std::pair<float, int>> m_open;
    std::uint32_t m_stamp = 0;
    int m_expanded = 0;
};

} // namespace engine
