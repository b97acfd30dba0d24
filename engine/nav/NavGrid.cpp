// Cells, regions by flood fill, and the cell walk of a straight line.
#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{

// Keeps a count of obstacles for each cell and answers questions of place, reach and sight from
// those counts. Points become cells by taking off the origin and dividing by the cell size, a
// Vector2's y being the grid's z. Reset, Block and ClearBlocks mark the region labels stale and
// raise the version; the labels are rebuilt only when Region is next asked. Region is const but
// may then rewrite the shared labels and stack, so even const calls must not overlap between
// threads.
void NavGrid::Reset(Vector2 origin, int width, int depth, float cellSize)
{
    m_origin = origin;
    m_width = std::max(width, 1);
    m_depth = std::max(depth, 1);
    m_cellSize = cellSize > 0 ? cellSize : 1;
    m_blocked.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_depth), 0);
    m_region.clear();
    m_regionsDirty = true;
    ++m_version;
}

int NavGrid::CellAt(Vector2 p) const
{
    const float fx = (p.x - m_origin.x) / m_cellSize, fz = (p.y - m_origin.y) / m_cellSize;
    if (!(fx >= 0) || !(fz >= 0)) return -1; // also refuses NaN
    // The cast cuts toward zero, so -0.4 would land in cell 0 had the test above not refused it.
    // With origin 0, cell size 0.5 and width 10, the point (1.2, 0.7) gives x 2, z 1 and index 12.
    const int x = static_cast<int>(fx), z = static_cast<int>(fz);
    return InBounds(x, z) ? Index(x, z) : -1;
}

// The index is not checked here, so the caller must pass one inside the grid.
void NavGrid::Block(int index, int delta)
{
    auto& count = m_blocked[static_cast<std::size_t>(index)];
    const bool wasFree = count == 0;
    const int next = std::clamp(static_cast<int>(count) + delta, 0, 0xFFFF);
    count = static_cast<std::uint16_t>(next);
    // Only crossing zero matters: a count going from 0 to 1 raises the version, 1 to 2 does not,
    // so overlapping obstacles cause no needless new paths.
    if (wasFree != (count == 0))
    {
        m_regionsDirty = true;
        ++m_version;
    }
}

void NavGrid::ClearBlocks()
{
    if (std::any_of(m_blocked.begin(), m_blocked.end(), [](std::uint16_t c) { return c != 0; }))
    {
        std::fill(m_blocked.begin(), m_blocked.end(), 0);
        m_regionsDirty = true;
        ++m_version;
    }
}

void NavGrid::Relabel() const
{
    m_region.assign(m_blocked.size(), 0);
    int next = 0;
    for (int start = 0; start < CellCount(); ++start)
    {
        if (!Walkable(start) || m_region[static_cast<std::size_t>(start)] != 0) continue;
        // A diagonal step needs both of its sides free, so the four side neighbours decide the regions.
        ++next;
        m_stack.clear();
        m_stack.push_back(start);
        // Labelled when pushed, not when popped, so a cell enters the stack only once; 0 means
        // blocked or not yet reached.
        m_region[static_cast<std::size_t>(start)] = next;
        while (!m_stack.empty())
        {
            const int c = m_stack.back();
            m_stack.pop_back();
            const int x = X(c), z = Z(c);
            const int nx[4] = {x - 1, x + 1, x, x};
            const int nz[4] = {z, z, z - 1, z + 1};
            for (int k = 0; k < 4; ++k)
            {
                if (!InBounds(nx[k], nz[k])) continue;
                const int n = Index(nx[k], nz[k]);
                if (!Walkable(n) || m_region[static_cast<std::size_t>(n)] != 0) continue;
                m_region[static_cast<std::size_t>(n)] = next;
                m_stack.push_back(n);
            }
        }
    }
    m_regionsDirty = false;
}

int NavGrid::Region(int index) const
{
    if (index < 0 || index >= CellCount()) return 0;
    // Labels are numbered afresh at each rebuild, so a region number must not be kept across a
    // change of version.
    if (m_regionsDirty) Relabel();
    return m_region[static_cast<std::size_t>(index)];
}

bool NavGrid::LineOfSight(Vector2 a, Vector2 b) const
{
    // Grid coordinates: one unit a cell.
    const float ax = (a.x - m_origin.x) / m_cellSize, az = (a.y - m_origin.y) / m_cellSize;
    const float bx = (b.x - m_origin.x) / m_cellSize, bz = (b.y - m_origin.y) / m_cellSize;
    int x = static_cast<int>(std::floor(ax)), z = static_cast<int>(std::floor(az));
    const int ex = static_cast<int>(std::floor(bx)), ez = static_cast<int>(std::floor(bz));
    const auto free = [this](int cx, int cz) { return InBounds(cx, cz) && Walkable(Index(cx, cz)); };
    if (!free(x, z)) return false;
    const float dx = bx - ax, dz = bz - az;
    const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0), stepZ = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    constexpr float inf = std::numeric_limits<float>::infinity();
    // An axis the line does not move along gets infinity, so its border is never the nearer one.
    const float tDeltaX = stepX != 0 ? std::fabs(1 / dx) : inf,
                tDeltaZ = stepZ != 0 ? std::fabs(1 / dz) : inf;
    float tMaxX =
        stepX > 0 ? (std::floor(ax) + 1 - ax) * tDeltaX : (stepX < 0 ? (ax - std::floor(ax)) * tDeltaX : inf);
    float tMaxZ =
        stepZ > 0 ? (std::floor(az) + 1 - az) * tDeltaZ : (stepZ < 0 ? (az - std::floor(az)) * tDeltaZ : inf);
    // Never more steps than the cells between the two ends.
    int steps = std::abs(ex - x) + std::abs(ez - z) + 2;
    while ((x != ex || z != ez) && steps-- > 0)
    {
        if (std::fabs(tMaxX - tMaxZ) < 1e-6f)
        {
            // Through a corner: both cells beside it must be free as well as the one beyond.
            if (!free(x + stepX, z) || !free(x, z + stepZ)) return false;
            x += stepX;
            z += stepZ;
            tMaxX += tDeltaX;
            tMaxZ += tDeltaZ;
        }
        else if (tMaxX < tMaxZ)
        {
            x += stepX;
            tMaxX += tDeltaX;
        }
        else
        {
            z += stepZ;
            tMaxZ += tDeltaZ;
        }
        if (!free(x, z)) return false;
    }
    return true;
}

int NavGrid::NearestWalkable(Vector2 p, float maxDistance) const
{
    const int here = CellAt(p);
    if (here >= 0 && Walkable(here)) return here;
    const float gx = (p.x - m_origin.x) / m_cellSize, gz = (p.y - m_origin.y) / m_cellSize;
    // One cell more than the distance needs, as p can lie anywhere in its own cell: 1.5 with cells
    // of 0.5 searches 4 cells each way.
    const int reach = static_cast<int>(std::ceil(std::max(maxDistance, 0.0f) / m_cellSize)) + 1;
    const int cx = static_cast<int>(std::floor(gx)), cz = static_cast<int>(std::floor(gz));
    int best = -1;
    float bestD = maxDistance * maxDistance;
    for (int z = std::max(cz - reach, 0); z <= std::min(cz + reach, m_depth - 1); ++z)
        for (int x = std::max(cx - reach, 0); x <= std::min(cx + reach, m_width - 1); ++x)
        {
            const int c = Index(x, z);
            if (!Walkable(c)) continue;
            // Distance from p to the cell's square.
            const float ddx =
                std::max({static_cast<float>(x) - gx, 0.0f, gx - static_cast<float>(x + 1)}) * m_cellSize;
            const float ddz =
                std::max({static_cast<float>(z) - gz, 0.0f, gz - static_cast<float>(z + 1)}) * m_cellSize;
            const float d = ddx * ddx + ddz * ddz;
            if (d <= bestD)
            {
                if (best >= 0 && d == bestD) continue;
                best = c;
                bestD = d;
            }
        }
    return best;
}

// Looks at the whole grid, so its cost grows with the cell count, not with the distance to the
// region.
int NavGrid::NearestInRegion(Vector2 p, int region) const
{
    if (region <= 0) return -1;
    int best = -1;
    float bestD = std::numeric_limits<float>::infinity();
    for (int c = 0; c < CellCount(); ++c)
    {
        if (Region(c) != region) continue;
        const float d = (Center(c) - p).SqrMagnitude();
        if (d < bestD)
        {
            best = c;
            bestD = d;
        }
    }
    return best;
}

Vector2 NavGrid::ClampToCell(Vector2 p, int index) const
{
    // The margin keeps rounding from putting the point into a neighbour: in a 0.5 cell starting at
    // 1, x stays between 1.025 and 1.475.
    const float margin = m_cellSize * 0.05f;
    const float x0 = m_origin.x + static_cast<float>(X(index)) * m_cellSize;
    const float z0 = m_origin.y + static_cast<float>(Z(index)) * m_cellSize;
    return {std::clamp(p.x, x0 + margin, x0 + m_cellSize - margin),
            std::clamp(p.y, z0 + margin, z0 + m_cellSize - margin)};
}

// Takes the cells in the box's upright bounds, then keeps those whose centre, projected on both
// box axes, lies within the half sizes. Found cells are added to out, which is not cleared.
void NavGrid::CellsInBox(Vector2 center, Vector2 axisX, Vector2 half, float inflate,
                         std::vector<int>& out) const
{
    const Vector2 axisZ{-axisX.y, axisX.x};
    const float hx = std::fabs(half.x) + inflate, hz = std::fabs(half.y) + inflate;
    // Bounds of the turned box on the grid.
    const float ex = std::fabs(axisX.x) * hx + std::fabs(axisZ.x) * hz;
    // With axisX (0.6, 0.8), hx 2 and hz 1, the bounds reach 2.0 in x and 2.2 in z.
    const float ez = std::fabs(axisX.y) * hx + std::fabs(axisZ.y) * hz;
    const int x0 = std::max(0, static_cast<int>(std::floor((center.x - ex - m_origin.x) / m_cellSize)));
    const int z0 = std::max(0, static_cast<int>(std::floor((center.y - ez - m_origin.y) / m_cellSize)));
    const int x1 =
        std::min(m_width - 1, static_cast<int>(std::floor((center.x + ex - m_origin.x) / m_cellSize)));
    const int z1 =
        std::min(m_depth - 1, static_cast<int>(std::floor((center.y + ez - m_origin.y) / m_cellSize)));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
        {
            const int c = Index(x, z);
            const Vector2 d = Center(c) - center;
            if (std::fabs(Vector2::Dot(d, axisX)) <= hx && std::fabs(Vector2::Dot(d, axisZ)) <= hz)
                out.push_back(c);
        }
}

} // namespace engine
