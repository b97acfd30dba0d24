// The swaps worth trying on a board of plain arrays: for a board of fewer than 128 cells, bit masks find for
// all cells at once the pairs that could make a line or a combo, so that only those are tried one by one.
// The board's swap finder and the board model share it.
#pragma once

#include <algorithm>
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
// The masks take the flags by these bits.
static_assert(HasPiece == 1 && TakesLines == 2 && Combines == 4 && OpenRight == 8 && OpenDown == 16);

class SwapCandidates
{
public:
    SwapCandidates(int width, int height)
        : m_width(width), m_height(height),
          m_masked(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= MaskedCells)
    {
    }

    // Every cell's flags and line colour, cell x + y * width.
    void AddAll(const std::uint8_t* flags, const std::int8_t* colors)
    {
        if (!m_masked) return;
        const std::size_t n = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
        // Unknown and NoLine have slots of their own before the colours.
        std::uint64_t byColor[MaskedColors - Unknown][2] = {};
        // The cells of one half of the masks, set without a branch a cell, kept apart from the arrays
        // read.
        const auto half = [&](std::size_t from, std::size_t to, int h)
        {
            std::uint64_t pieces = 0, takes = 0, combines = 0, right = 0, down = 0;
            for (std::size_t i = from; i < to; ++i)
            {
                const unsigned shift = static_cast<unsigned>(i - from);
                const std::uint64_t f = flags[i];
                pieces |= (f & 1) << shift;
                takes |= ((f >> 1) & 1) << shift;
                combines |= ((f >> 2) & 1) << shift;
                right |= ((f >> 3) & 1) << shift;
                down |= ((f >> 4) & 1) << shift;
                const int color = colors[i];
                if (color >= MaskedColors) return false;
                byColor[color - Unknown][h] |= std::uint64_t{1} << shift;
            }
            const auto put = [h](Cells& m, std::uint64_t bits) { m |= Cells{bits} << (64 * h); };
            put(m_pieces, pieces);
            put(m_takes, takes);
            put(m_combines, combines);
            put(m_right, right);
            put(m_down, down);
            return true;
        };
        m_masked = half(0, std::min<std::size_t>(n, 64), 0) && half(64, std::max<std::size_t>(n, 64), 1);
        for (int c = 0; c < MaskedColors - Unknown; ++c)
            m_byColor[c] = (Cells{byColor[c][1]} << 64) | byColor[c][0];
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
        for (int y = 0; y < m_height; ++y)
        {
            m_firstColumn |= Cells{1} << (y * width);
            m_lastColumn |= Cells{1} << (y * width + width - 1);
        }
        const Cells unknown = m_byColor[0];
        // A combo, a piece whose lines only the board can tell, or a colour moved next to two of its own.
        Cells toRight =
            m_combines | Right(m_combines) | (m_takes & Right(unknown)) | (Right(m_takes) & unknown);
        Cells toBottom =
            m_combines | Down(m_combines) | (m_takes & Down(unknown)) | (Down(m_takes) & unknown);
        for (int color = 0; color < MaskedColors; ++color)
        {
            const Cells m = m_byColor[color - Unknown];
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
            const int y = a / width, x = a - y * width;
            if (toRight & bit) tryPair(a, x, y, true);
            if (toBottom & bit) tryPair(a, x, y, false);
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
    // By line colour from Unknown on.
    Cells m_byColor[MaskedColors - Unknown] = {};
    Cells m_pieces = 0, m_takes = 0, m_combines = 0, m_right = 0, m_down = 0;
};

} // namespace Pombrel::Game::Model
