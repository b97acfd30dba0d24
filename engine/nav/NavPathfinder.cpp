// A* with an octile estimate and reusable stamps; the corner pull walks the chain with line-of-sight tests.
#include "engine/nav/NavPathfinder.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavGrid.h"

namespace engine
{

namespace
{
constexpr float Diagonal = 1.41421356f;

float Octile(int dx, int dz)
{
    dx = std::abs(dx);
    dz = std::abs(dz);
    return static_cast<float>(std::max(dx, dz) - std::min(dx, dz)) +
           Diagonal * static_cast<float>(std::min(dx, dz));
}

// The open list is a binary heap with the lowest estimate on top.
struct Later
{
    bool operator()(const std::pair<float, int>& a, const std::pair<float, int>& b) const
    {
        return a.first > b.first;
    }
};
} // namespace

bool NavPathfinder::FindCells(const NavGrid& grid, int start, int goal, std::vector<int>& cells)
{
    cells.clear();
    m_expanded = 0;
    const int n = grid.CellCount();
    if (start < 0 || goal < 0 || start >= n || goal >= n || !grid.Walkable(start) || !grid.Walkable(goal))
        return false;
    // Cells of different regions never meet: no need to search the whole region to learn it.
    if (grid.Region(start) != grid.Region(goal)) return false;
    if (start == goal)
    {
        cells.push_back(start);
        return true;
    }
    if (static_cast<int>(m_cost.size()) != n)
    {
        m_cost.assign(static_cast<std::size_t>(n), 0);
        m_parent.assign(static_cast<std::size_t>(n), -1);
        m_seen.assign(static_cast<std::size_t>(n), 0);
        m_closed.assign(static_cast<std::size_t>(n), 0);
        m_stamp = 0;
    }
    if (++m_stamp == 0)
    {
        std::fill(m_seen.begin(), m_seen.end(), 0);
        std::fill(m_closed.begin(), m_closed.end(), 0);
        m_stamp = 1;
    }
    const int gx = grid.X(goal), gz = grid.Z(goal);
    m_open.clear();
    m_seen[static_cast<std::size_t>(start)] = m_stamp;
    m_cost[static_cast<std::size_t>(start)] = 0;
    m_parent[static_cast<std::size_t>(start)] = -1;
    m_open.emplace_back(Octile(grid.X(start) - gx, grid.Z(start) - gz), start);

    static constexpr int dxs[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int dzs[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!m_open.empty())
    {
        std::pop_heap(m_open.begin(), m_open.end(), Later{});
        const int c = m_open.back().second;
        m_open.pop_back();
        const auto cu = static_cast<std::size_t>(c);
        if (m_closed[cu] == m_stamp) continue; // an older, dearer entry of a cell already taken
        m_closed[cu] = m_stamp;
        ++m_expanded;
        if (c == goal) break;
        const int x = grid.X(c), z = grid.Z(c);
        for (int k = 0; k < 8; ++k)
        {
            const int nx = x + dxs[k], nz = z + dzs[k];
            if (!grid.InBounds(nx, nz)) continue;
            const int nb = grid.Index(nx, nz);
            if (!grid.Walkable(nb)) continue;
            // Diagonals only where both cells beside the step are free: no cutting a blocked corner.
            if (k >= 4 && (!grid.Walkable(grid.Index(nx, z)) || !grid.Walkable(grid.Index(x, nz)))) continue;
            const auto nu = static_cast<std::size_t>(nb);
            if (m_closed[nu] == m_stamp) continue;
            const float cost = m_cost[cu] + (k >= 4 ? Diagonal : 1.0f);
            if (m_seen[nu] == m_stamp && cost >= m_cost[nu]) continue;
            m_seen[nu] = m_stamp;
            m_cost[nu] = cost;
            m_parent[nu] = c;
            // A hair over the estimate breaks ties toward the goal: far fewer cells taken on open floor.
            m_open.emplace_back(cost + Octile(nx - gx, nz - gz) * 1.001f, nb);
            std::push_heap(m_open.begin(), m_open.end(), Later{});
        }
    }
    if (m_closed[static_cast<std::size_t>(goal)] != m_stamp) return false;
    for (int c = goal; c >= 0; c = m_parent[static_cast<std::size_t>(c)])
        cells.push_back(c);
    std::reverse(cells.begin(), cells.end());
    return true;
}

void NavPathfinder::Corners(const NavGrid& grid, Vector2 from, Vector2 to, const std::vector<int>& cells,
                            std::vector<Vector2>& out)
{
    out.clear();
    if (cells.empty()) return;
    // Candidates: the centres of the cells between the two ends, then the end itself.
    const auto point = [&](std::size_t i) { return i + 1 == cells.size() ? to : grid.Center(cells[i]); };
    if (cells.size() == 1)
    {
        out.push_back(to);
        return;
    }
    Vector2 anchor = from;
    if (!grid.WalkableAt(from))
    {
        // Off the free cells (put onto an obstacle): first into the middle of the start cell.
        anchor = grid.Center(cells[0]);
        out.push_back(anchor);
    }
    // Each next cell is a neighbour the anchor sees, so the walk always moves on.
    const std::size_t last = cells.size() - 1;
    for (std::size_t i = 1; i <= last;)
    {
        std::size_t reach = i;
        while (reach < last && grid.LineOfSight(anchor, point(reach + 1)))
            ++reach;
        anchor = point(reach);
        out.push_back(anchor);
        i = reach + 1;
    }
}

} // namespace engine
