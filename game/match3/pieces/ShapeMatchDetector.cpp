// Testing the fixed five-cell figures and the squares at every cell.
#include "game/match3/pieces/ShapeMatchDetector.h"

#include <array>

namespace Pombrel::Game::Common
{

namespace
{
struct Step
{
    int dx, dy;
};
// "Up" is the next row (y + 1), as the figures are named.
constexpr Step R{1, 0}, L{-1, 0}, U{0, 1}, D{0, -1};

// An arm extension: from `start` cells away, outward by `dir`.
struct Arm
{
    Step dir;
    int start;
};

struct Figure
{
    std::array<Step, 4> cells; // besides the centre
    std::array<Arm, 3> arms;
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

constexpr std::array<Figure, 4> LFigures{{
    {{R, Times(R, 2), U, Times(U, 2)}, {{{R, 3}, {U, 3}, {}}}, 2},
    {{L, Times(L, 2), D, Times(D, 2)}, {{{L, 3}, {D, 3}, {}}}, 2},
    {{R, Times(R, 2), D, Times(D, 2)}, {{{R, 3}, {D, 3}, {}}}, 2},
    {{L, Times(L, 2), U, Times(U, 2)}, {{{L, 3}, {U, 3}, {}}}, 2},
}};

template <std::size_t N>
std::vector<Match> DetectFigures(const MatchGrid& grid, const std::array<Figure, N>& figures, MatchType type)
{
    std::vector<Match> matches;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x)
        {
            const int c = grid.Color(x, y);
            if (c < 0) continue;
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
                Match match;
                match.type = type;
                match.AddTile(grid.TileAt(x, y));
                for (const Step& s : f.cells)
                    match.AddTile(grid.TileAt(x + s.dx, y + s.dy));
                int across = 3, along = 3; // the row and the column through the centre
                for (int a = 0; a < f.armCount; ++a)
                {
                    const Arm& arm = f.arms[a];
                    for (int n = arm.start;; ++n)
                    {
                        const int cx = x + arm.dir.dx * n, cy = y + arm.dir.dy * n;
                        if (grid.Color(cx, cy) != c) break;
                        match.AddTile(grid.TileAt(cx, cy));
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
} // namespace

std::vector<Match> TshapedMatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return DetectFigures(grid, TFigures, MatchType::TShaped);
}

std::vector<Match> LshapedMatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return DetectFigures(grid, LFigures, MatchType::LShaped);
}

std::vector<Match> OshapedMatchDetector::DetectMatches(const MatchGrid& grid) const
{
    std::vector<Match> matches;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x)
        {
            const int c = grid.Color(x, y);
            if (c < 0 || grid.Color(x + 1, y) != c || grid.Color(x, y + 1) != c ||
                grid.Color(x + 1, y + 1) != c)
                continue;
            Match match;
            match.type = MatchType::OShaped;
            match.AddTile(grid.TileAt(x, y));
            match.AddTile(grid.TileAt(x + 1, y));
            match.AddTile(grid.TileAt(x, y + 1));
            match.AddTile(grid.TileAt(x + 1, y + 1));
            constexpr std::array<Step, 8> border{
                {{-1, 0}, {-1, 1}, {0, -1}, {1, -1}, {2, 0}, {2, 1}, {0, 2}, {1, 2}}};
            for (const Step& s : border)
                if (grid.Color(x + s.dx, y + s.dy) == c) match.AddTile(grid.TileAt(x + s.dx, y + s.dy));
            matches.push_back(std::move(match));
        }
    return matches;
}

} // namespace Pombrel::Game::Common
