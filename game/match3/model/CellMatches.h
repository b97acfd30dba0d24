// The line and figure rules over plain arrays of cell colours: rows and columns of four or more and of
// three, the T and L figures, and the squares. The board's detectors and the board model both run them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{

// The special candy a resolved match earns.
enum class MatchSpecial : int
{
    None,
    HorizontalStriped,
    VerticalStriped,
    Wrapped,
    ColorBomb,
    Fly,
};

// A square gives a fly candy; five or more a wrapped candy for a T or L and a colour bomb for a
// line; four a striped candy across the line (a row of four gives vertical stripes); three nothing.
constexpr MatchSpecial SpecialForMatch(MatchType type, std::size_t pieceCount)
{
    if (type == MatchType::OShaped) return MatchSpecial::Fly;
    if (pieceCount >= 5)
        return type == MatchType::TShaped || type == MatchType::LShaped ? MatchSpecial::Wrapped
                                                                        : MatchSpecial::ColorBomb;
    if (pieceCount == 4)
        return type == MatchType::Horizontal ? MatchSpecial::VerticalStriped
                                             : MatchSpecial::HorizontalStriped;
    return MatchSpecial::None;
}
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Model
{

// A board's colours for one detection pass: cell x + y * width holds the colour of a candy that takes
// part in lines, or -1; `canMatch` is false only where a cover keeps the cell's piece out of lines.
struct CellColors
{
    int width = 0;
    int height = 0;
    const std::int8_t* colors = nullptr;
    const std::uint8_t* canMatch = nullptr;

    bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    int Color(int x, int y) const { return OnBoard(x, y) ? colors[x + y * width] : -1; }
    // True off the board.
    bool CanMatch(int x, int y) const { return !OnBoard(x, y) || canMatch[x + y * width] != 0; }
};

// One match: its shape and its cells in the order found.
struct CellMatch
{
    Common::MatchType type = Common::MatchType::Horizontal;
    std::vector<int> cells;
};

std::vector<CellMatch> DetectLines(const CellColors& grid, bool horizontal, bool extend);
std::vector<CellMatch> DetectTShapes(const CellColors& grid);
std::vector<CellMatch> DetectLShapes(const CellColors& grid);
std::vector<CellMatch> DetectSquares(const CellColors& grid);
// How many squares DetectSquares finds, without listing their cells.
std::size_t CountSquares(const CellColors& grid);

// Every match of the board merged in the order T, L, horizontal, vertical, horizontal-3, vertical-3;
// a later match that shares a cell with a kept one drops out. Squares are counted only.
std::vector<CellMatch> DetectAllCellMatches(const CellColors& grid);

// Where the colours make three or more in a row through (x, y), the row looked at first.
enum class Line
{
    None,
    Row,
    Column
};
inline Line LineOfThree(const std::int8_t* colors, int w, int h, int x, int y)
{
    const std::int8_t c = colors[x + y * w];
    if (c < 0) return Line::None;
    int run = 1;
    for (int i = x - 1; i >= 0 && run < 3 && colors[i + y * w] == c; --i)
        ++run;
    for (int i = x + 1; i < w && run < 3 && colors[i + y * w] == c; ++i)
        ++run;
    if (run >= 3) return Line::Row;
    run = 1;
    for (int j = y - 1; j >= 0 && run < 3 && colors[x + j * w] == c; --j)
        ++run;
    for (int j = y + 1; j < h && run < 3 && colors[x + j * w] == c; ++j)
        ++run;
    return run >= 3 ? Line::Column : Line::None;
}

} // namespace Pombrel::Game::Model
