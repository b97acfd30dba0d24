// The swaps worth trying on a board of plain arrays: for a board of fewer than 128 cells, bit masks find for
// all cells at once the pairs that could make a line or a combo, so that only those are tried one by one.
// The board's swap finder and the board model share it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace Pombrel::Game::Model
{

// Line colours: a candy's colour where it may take part in a line, or one of these.
constexpr std::int8_t NoLine = -1;
// A piece on a cell that keeps it out of lines: whether it could take part elsewhere is not known here.
constexpr std::int8_t Unknown = -2;

// What a swap finder knows of a cell.
enum SwapCellFlag : std::uint8_t
{
    HasPiece = 1,   // a piece on a cell that lets it into lines or combos
    TakesLines = 2, // a piece moved here may take part in a line
    Combines = 4,   // the piece takes part in combos
    OpenRight = 8,  // a neighbour on the right with no border between
    OpenDown = 16   // a neighbour below with no border between
};

class SwapCandidates
{
public:
    SwapCandidates(int width, int height)
        : m_width(width), m_height(height),
          m_masked(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= MaskedCells)
    {
    }

    // Each cell in order (x + y * width) with its flags and line colour.
    void Add(int cell, std::uint8_t flags, std::int8_t color)
    {
        if (!m_masked) return;
        const Cells bit = Cells{1} << cell;
        const int x = cell % m_width;
        if (x == 0) m_firstColumn |= bit;
        if (x + 1 == m_width) m_lastColumn |= bit;
        if (flags & HasPiece) m_pieces |= bit;
        if (flags & TakesLines) m_takes |= bit;
        if (flags & Combines) m_combines |= bit;
        if (flags & OpenRight) m_right |= bit;
        if (flags & OpenDown) m_down |= bit;
        if (color == Unknown)
            m_unknown |= bit;
        else if (color >= MaskedColors)
            m_masked = false;
        else if (color >= 0)
            m_ofColor[color] |= bit;
    }

    // Calls `tryPair(cell, x, y, toTheRight)` for the pair of a cell with its neighbour to the right or
    // below, cell by cell, the pair to the right first: every pair worth trying, or every pair of a board
    // too large for the masks. A pair left out makes neither a line nor a combo.
    template <typename Try> void ForEach(Try&& tryPair)
    {
        const int width = m_width;
        if (!m_masked)
        {
            for (int y = 0; y < m_height; ++y)
                for (int x = 0; x < width; ++x)
                {
                    tryPair(x + y * width, x, y, true);
                    tryPair(x + y * width, x, y, false);
                }
            return;
        }
        const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(m_height);
        m_all = (Cells{1} << n) - 1;
        // A combo, a piece whose lines only the board can tell, or a colour moved next to two of its own.
        Cells toRight =
            m_combines | Right(m_combines) | (m_takes & Right(m_unknown)) | (Right(m_takes) & m_unknown);
        Cells toBottom =
            m_combines | Down(m_combines) | (m_takes & Down(m_unknown)) | (Down(m_takes) & m_unknown);
        for (const Cells m : m_ofColor)
        {
            if (!m) continue;
            // Pieces of other colours swapped: the colour moved onto a makes a line there, or the colour
            // moved onto b. Two of one colour swapped leave the board as it was: tried where either cell
            // could be in a line.
            const Centres c = LineCentres(m);
            toRight |= (c.fromRight & m_takes & Right(m)) | (Right(c.fromLeft & m_takes) & m);
            toBottom |= (c.fromBelow & m_takes & Down(m)) | (Down(c.fromAbove & m_takes) & m);
            const Cells any = (c.fromRight | c.fromBelow) & m_takes;
            toRight |= m & Right(m) & (any | Right(any));
            toBottom |= m & Down(m) & (any | Down(any));
        }
        toRight &= m_pieces & Right(m_pieces) & m_right;
        toBottom &= m_pieces & Down(m_pieces) & m_down;
        for (Cells rest = toRight | toBottom; rest; rest &= rest - 1)
        {
            const int a = LowestCell(rest);
            const Cells bit = Cells{1} << a;
            if (toRight & bit) tryPair(a, a % width, a / width, true);
            if (toBottom & bit) tryPair(a, a % width, a / width, false);
        }
    }

private:
    // Bit x + y * width.
    using Cells = unsigned __int128;
    static constexpr std::size_t MaskedCells = 127;
    static constexpr int MaskedColors = 8;

    // Bit i where cell i + 1 (to the right, same row), i - 1, i + width (below), i - width is in `m`.
    Cells Right(Cells m) const { return (m >> 1) & ~m_lastColumn; }
    Cells Left(Cells m) const { return (m << 1) & ~m_firstColumn & m_all; }
    Cells Down(Cells m) const { return m >> m_width; }
    Cells Up(Cells m) const { return (m << m_width) & m_all; }
    // The cells where a piece of the colour of `m`, moved in from the right, from the left, from below or
    // from above, makes a line of three with two of `m` (the cell it leaves no longer counts).
    struct Centres
    {
        Cells fromRight, fromLeft, fromBelow, fromAbove;
    };
    Centres LineCentres(Cells m) const
    {
        const Cells l = Left(m), r = Right(m), u = Up(m), d = Down(m);
        const Cells twoLeft = l & Left(l), twoRight = r & Right(r), across = l & r;
        const Cells twoUp = u & Up(u), twoDown = d & Down(d), upright = u & d;
        const Cells rows = twoLeft | twoRight | across, columns = twoUp | twoDown | upright;
        return {twoLeft | columns, twoRight | columns, rows | twoUp, rows | twoDown};
    }
    static int LowestCell(Cells m)
    {
        const auto low = static_cast<std::uint64_t>(m);
        return low ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(m >> 64));
    }

    int m_width;
    int m_height;
    bool m_masked;
    Cells m_all = 0, m_firstColumn = 0, m_lastColumn = 0;
    Cells m_ofColor[MaskedColors] = {};
    Cells m_pieces = 0, m_takes = 0, m_combines = 0, m_unknown = 0, m_right = 0, m_down = 0;
};

} // namespace Pombrel::Game::Model
