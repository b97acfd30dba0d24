// The walkable ground of a navigation surface as a grid of square cells in the surface's own plane: which
// cells are blocked (and by how many obstacles), which cells reach each other, and straight lines across it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace engine
{

class NavGrid
{
public:
    // Cells `width` across (x) and `depth` deep (z), the first cell's corner at `origin`; every cell free.
    void Reset(Vector2 origin, int width, int depth, float cellSize);

    int Width() const { return m_width; }
    int Depth() const { return m_depth; }
    int CellCount() const { return m_width * m_depth; }
    float CellSize() const { return m_cellSize; }
    Vector2 Origin() const { return m_origin; }

    bool InBounds(int x, int z) const { return x >= 0 && z >= 0 && x < m_width && z < m_depth; }
    int Index(int x, int z) const { return z * m_width + x; }
    int X(int index) const { return index % m_width; }
    int Z(int index) const { return index / m_width; }
    Vector2 Center(int index) const
    {
        return {m_origin.x + (static_cast<float>(X(index)) + 0.5f) * m_cellSize,
                m_origin.y + (static_cast<float>(Z(index)) + 0.5f) * m_cellSize};
    }
    // The cell under a point, or -1 off the grid.
    int CellAt(Vector2 p) const;

    bool Walkable(int index) const { return m_blocked[static_cast<std::size_t>(index)] == 0; }
    bool WalkableAt(Vector2 p) const
    {
        const int c = CellAt(p);
        return c >= 0 && Walkable(c);
    }
    // Obstacles count: a cell is free again only when every obstacle over it has gone.
    void Block(int index, int delta);
    void ClearBlocks();

    // Changes whenever a cell turns blocked or free, so that paths made before can be made again.
    std::uint32_t Version() const { return m_version; }

    // The connected region of a free cell (cells reach each other through free neighbours, diagonals
    // only past two free sides); 0 for a blocked cell or one off the grid.
    int Region(int index) const;

    // Whether the straight line from a to b crosses free cells only (the cells it touches, corners too).
    bool LineOfSight(Vector2 a, Vector2 b) const;

    // The free cell nearest to p within maxDistance (by the distance from p to the cell), or -1.
    int NearestWalkable(Vector2 p, float maxDistance) const;
    // The cell of a region nearest to p (by its centre), or -1 when the region has none.
    int NearestInRegion(Vector2 p, int region) const;
    // The point of a cell nearest to p, kept a little inside the cell.
    Vector2 ClampToCell(Vector2 p, int index) const;

    // Cells whose centres lie in a box grown by `inflate` on every side; `axisX` is the unit direction of
    // the box's own x in the plane (its z is at right angles), `half` its half sizes along its x and z.
    void CellsInBox(Vector2 center, Vector2 axisX, Vector2 half, float inflate, std::vector<int>& out) const;

private:
    void Relabel() const;

    Vector2 m_origin;
    int m_width = 0, m_depth = 0;
    float m_cellSize = 1;
    std::vector<std::uint16_t> m_blocked;
    mutable std::vector<int> m_region;
    mutable std::vector<int> m_stack;
    mutable bool m_regionsDirty = true;
    std::uint32_t m_version = 0;
};

} // namespace engine
