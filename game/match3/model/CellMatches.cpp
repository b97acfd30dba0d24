// Scanning the colour arrays for lines, figures and squares.
#include "game/match3/model/CellMatches.h"

#include <algorithm>
#include <array>

namespace Pombrel::Game::Model
{

using Common::MatchType;

// `horizontal` picks rows (x runs) or columns (y runs); `extend` grows each run of three as far as the
// colour goes and keeps only runs of four or more.
std::vector<CellMatch> DetectLines(const CellColors& grid, bool horizontal, bool extend)
{
    std::vector<CellMatch> matches;
    const int lines = horizontal ? grid.height : grid.width;
    const int length = horizontal ? grid.width : grid.height;
    const MatchType type = horizontal ? MatchType::Horizontal : MatchType::Vertical;
    // The lambdas let one scan serve both directions by swapping the roles of line and i. On a
    // board 9 wide, position 4 of row 2 is cell 4 + 2 * 9 = 22, while position 4 of column 2 is
    // cell 2 + 4 * 9 = 38.
    auto cell = [&](int line, int i) { return horizontal ? i + line * grid.width : line + i * grid.width; };
    auto color = [&](int line, int i) { return horizontal ? grid.Color(i, line) : grid.Color(line, i); };
    auto canMatch = [&](int line, int i)
    { return horizontal ? grid.CanMatch(i, line) : grid.CanMatch(line, i); };

    for (int line = 0; line < lines; ++line)
    {
        int i = 0;
        // Leaves room for three cells from i; a board shorter than three in this direction never
        // enters the loop.
        while (i < length - 2)
        {
            const int c = color(line, i);
            // The test for a negative colour comes first, otherwise three neighbouring cells that
            // take no part in lines would count as a run of the colour -1.
            if (c < 0 || color(line, i + 1) != c || color(line, i + 2) != c)
            {
                ++i;
                continue;
            }
            CellMatch match;
            match.type = type;
            match.cells = {cell(line, i), cell(line, i + 1), cell(line, i + 2)};
            if (!extend)
            {
                matches.push_back(std::move(match));
                // Runs of three do not overlap: six equal cells give 0-2 and 3-5, and five give
                // only 0-2.
                i += 3;
                continue;
            }
            for (int next = i + 3; next < length; ++next)
            {
                // A cell whose cover keeps its piece out of lines is stepped over and does not end
                // the run, so equal colours at 0, 1, 2 and 4 with such a cover at 3 make a match
                // of four.
                if (!canMatch(line, next)) continue;
                if (color(line, next) != c) break;
                match.cells.push_back(cell(line, next));
            }
            // Stepped-over cells do not count towards the advance.
            i += static_cast<int>(match.cells.size());
            // Tested after the advance, because the move empties the cell list that the advance
            // counts. A run of just three is passed over here and left to the scan without extend.
            if (match.cells.size() >= 4) matches.push_back(std::move(match));
        }
    }
    return matches;
}

namespace
{
// An offset in cells from the centre of a figure.
struct Step
{
    int dx, dy;
};
// "Up" is the next row (y + 1), as the figures are named.
constexpr Step R{1, 0}, L{-1, 0}, U{0, 1}, D{0, -1};

// An arm extension: from `start` cells away, outward by `dir`.
struct Arm
{
    // The start is the first distance the figure itself does not cover: 3 along a stem that
    // already has two cells, 2 along a bar that has one on each side.
    Step dir;
    int start;
};

// A pattern around a centre cell: the four cells must all have the centre's colour, while the arms
// only lengthen a figure already found.
struct Figure
{
    std::array<Step, 4> cells; // besides the centre
    std::array<Arm, 3> arms;
    // Only the filled arms may be counted. The unused third arm of an L has the step (0, 0), so
    // walking it would stay on the centre and never end.
    int armCount;
};

constexpr Step Times(Step s, int n)
{
    return {s.dx * n, s.dy * n};
}

constexpr std::array<Figure, 4> TFigures{{
    {{R, Times(R, 2), U, D}, {{{R, 3}, {D, 2}, {U, 2}}}, 3}, // upright bar, stem to the right
    {{L, Times(L, 2), U, D}, {{{L, 3}, {D, 2}, {U, 2}}}, 3}, // upright bar, stem to the left
    {{L, R, D, Times(D, 2)}, {{{R, 2}, {L, 2}, {D, 3}}}, 3}, // flat bar, stem down
    {{L, R, U, Times(U, 2)}, {{{R, 2}, {L, 2}, {U, 3}}}, 3}, // flat bar, stem up
}};

// The centre is the corner of the L, and both legs grow outward from it.
constexpr std::array<Figure, 4> LFigures{{
    {{R, Times(R, 2), U, Times(U, 2)}, {{{R, 3}, {U, 3}, {}}}, 2},
    {{L, Times(L, 2), D, Times(D, 2)}, {{{L, 3}, {D, 3}, {}}}, 2},
    {{R, Times(R, 2), D, Times(D, 2)}, {{{R, 3}, {D, 3}, {}}}, 2},
    {{L, Times(L, 2), U, Times(U, 2)}, {{{L, 3}, {U, 3}, {}}}, 2},
}};

// Per cell, whether it lies in a row of three or more of its colour (bit 1) and in such a column (bit 2).
// Every figure has both through its centre. Empty when no cell is in a line at all.
std::vector<std::uint8_t> LineRuns(const CellColors& grid)
{
    const int w = grid.width, h = grid.height;
    std::vector<std::uint8_t> runs(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    bool any = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x + 2 < w; ++x)
        {
            const int c = grid.colors[x + y * w];
            // Each window of three marks its own cells, so a row of four is marked in full by the
            // windows at its first and second cell. The loop bounds keep the direct array reads on
            // the board.
            if (c >= 0 && grid.colors[x + 1 + y * w] == c && grid.colors[x + 2 + y * w] == c)
            {
                for (int i = 0; i < 3; ++i)
                    runs[static_cast<std::size_t>(x + i + y * w)] |= 1;
                any = true;
            }
        }
    for (int y = 0; y + 2 < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int c = grid.colors[x + y * w];
            if (c >= 0 && grid.colors[x + (y + 1) * w] == c && grid.colors[x + (y + 2) * w] == c)
            {
                for (int i = 0; i < 3; ++i)
                    runs[static_cast<std::size_t>(x + (y + i) * w)] |= 2;
                any = true;
            }
        }
    // An empty result lets callers tell "no line anywhere" from the size alone.
    if (!any) runs.clear();
    return runs;
}

// Tries each figure at each cell that lies in both a row and a column run, which skips most cells
// before the patterns are compared. A match lists the centre, then the figure's cells, then the
// arm cells. One centre can fit several figures, and all of them are returned.
template <std::size_t N>
std::vector<CellMatch> DetectFigures(const CellColors& grid, const std::vector<std::uint8_t>& runs,
                                     const std::array<Figure, N>& figures, MatchType type)
{
    std::vector<CellMatch> matches;
    if (runs.empty()) return matches;
    const int w = grid.width;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int c = grid.Color(x, y);
            if (c < 0 || runs[static_cast<std::size_t>(x + y * w)] != 3) continue;
            for (const Figure& f : figures)
            {
                bool whole = true;
                for (const Step& s : f.cells)
                    if (grid.Color(x + s.dx, y + s.dy) != c)
                    {
                        whole = false;
                        break;
                    }
                if (!whole) continue;
                CellMatch match;
                match.type = type;
                match.cells.push_back(x + y * w);
                for (const Step& s : f.cells)
                    match.cells.push_back(x + s.dx + (y + s.dy) * w);
                // Each arm cell adds one to its direction. A flat bar of five with a stem of three
                // ends with across 5 and along 3 and becomes Horizontal, which earns a colour bomb
                // where a T would earn a wrapped candy. If both pass four, Vertical wins.
                int across = 3, along = 3; // the row and the column through the centre
                for (int a = 0; a < f.armCount; ++a)
                {
                    const Arm& arm = f.arms[static_cast<std::size_t>(a)];
                    for (int n = arm.start;; ++n)
                    {
                        const int cx = x + arm.dir.dx * n, cy = y + arm.dir.dy * n;
                        // Color gives -1 off the board and c is never negative here, so this also
                        // ends the walk at the edge.
                        if (grid.Color(cx, cy) != c) break;
                        match.cells.push_back(cx + cy * w);
                        (arm.dir.dx != 0 ? across : along) += 1;
                    }
                }
                // A figure with a line of five is a line.
                if (across > 4 || along > 4)
                    match.type = along > 4 ? MatchType::Vertical : MatchType::Horizontal;
                matches.push_back(std::move(match));
            }
        }
    return matches;
}

// Keeps a candidate only if it shares no cell with the matches kept so far. Since the kept list
// grows during the loop, candidates of the same batch compete too, and the earlier one wins.
void AddMatches(std::vector<CellMatch>& kept, std::vector<CellMatch>&& more)
{
    for (CellMatch& candidate : more)
    {
        const bool shared = std::any_of(
            kept.begin(), kept.end(),
            [&](const CellMatch& k)
            {
                return std::any_of(k.cells.begin(), k.cells.end(),
                                   [&](int c) {
                                       return std::find(candidate.cells.begin(), candidate.cells.end(), c) !=
                                              candidate.cells.end();
                                   });
            });
        if (!shared) kept.push_back(std::move(candidate));
    }
}
} // namespace

std::vector<CellMatch> DetectTShapes(const CellColors& grid)
{
    return DetectFigures(grid, LineRuns(grid), TFigures, MatchType::TShaped);
}

std::vector<CellMatch> DetectLShapes(const CellColors& grid)
{
    return DetectFigures(grid, LineRuns(grid), LFigures, MatchType::LShaped);
}

// A square needs no line of three, so LineRuns cannot be used to skip cells here. Each cell is
// tried as the corner with the lowest x and y, so squares may overlap: a block 3 wide and 2 high
// is found twice.
std::vector<CellMatch> DetectSquares(const CellColors& grid)
{
    std::vector<CellMatch> matches;
    const int w = grid.width;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int c = grid.Color(x, y);
            if (c < 0 || grid.Color(x + 1, y) != c || grid.Color(x, y + 1) != c ||
                grid.Color(x + 1, y + 1) != c)
                continue;
            CellMatch match;
            match.type = MatchType::OShaped;
            match.cells = {x + y * w, x + 1 + y * w, x + (y + 1) * w, x + 1 + (y + 1) * w};
            // The eight cells that touch a side of the square; diagonal neighbours are not
            // included. For the block 3 wide and 2 high, the match from its first corner takes in
            // (2, 0) and (2, 1) and has six cells.
            constexpr std::array<Step, 8> border{
                {{-1, 0}, {-1, 1}, {0, -1}, {1, -1}, {2, 0}, {2, 1}, {0, 2}, {1, 2}}};
            for (const Step& s : border)
                if (grid.Color(x + s.dx, y + s.dy) == c) match.cells.push_back(x + s.dx + (y + s.dy) * w);
            matches.push_back(std::move(match));
        }
    return matches;
}

// Uses the same test as DetectSquares, so a change to what makes a square must be made in both.
std::size_t CountSquares(const CellColors& grid)
{
    std::size_t count = 0;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
        {
            const int c = grid.Color(x, y);
            if (c >= 0 && grid.Color(x + 1, y) == c && grid.Color(x, y + 1) == c &&
                grid.Color(x + 1, y + 1) == c)
                ++count;
        }
    return count;
}

std::vector<CellMatch> DetectAllCellMatches(const CellColors& grid)
{
    std::vector<CellMatch> matches;
    // A board without a line of three has no match of any shape.
    const std::vector<std::uint8_t> runs = LineRuns(grid);
    if (runs.empty()) return matches;
    // The order of the calls is the priority between shapes, as AddMatches drops whatever touches
    // an earlier match.
    AddMatches(matches, DetectFigures(grid, runs, TFigures, MatchType::TShaped));
    AddMatches(matches, DetectFigures(grid, runs, LFigures, MatchType::LShaped));
    // Long lines go before threes: a row of five is kept whole, and the three found later in its
    // first cells is dropped. In the reverse order the three would block the five.
    AddMatches(matches, DetectLines(grid, true, true));
    AddMatches(matches, DetectLines(grid, false, true));
    // Threes can also recover part of a long line that lost a cell to a figure. With a row of
    // seven crossed at cell 3 by a column of three, the T takes cells 3 to 6, the row of seven is
    // dropped, and cells 0 to 2 are kept here.
    AddMatches(matches, DetectLines(grid, true, false));
    AddMatches(matches, DetectLines(grid, false, false));
    return matches;
}

} // namespace Pombrel::Game::Model
