// Scanning rows and columns for lines of one colour.
#include "game/match3/pieces/LineMatchDetector.h"

namespace Pombrel::Game::Common
{

namespace
{
// Walks the lines of one axis. `horizontal` picks rows (x runs) or columns (y runs); `extend`
// grows each run of three as far as the colour goes and keeps only runs of four or more.
std::vector<Match> ScanLines(const MatchGrid& grid, bool horizontal, bool extend)
{
    std::vector<Match> matches;
    const int lines = horizontal ? grid.Height() : grid.Width();
    const int length = horizontal ? grid.Width() : grid.Height();
    const MatchType type = horizontal ? MatchType::Horizontal : MatchType::Vertical;
    auto color = [&](int line, int i) { return horizontal ? grid.Color(i, line) : grid.Color(line, i); };
    auto canMatch = [&](int line, int i)
    { return horizontal ? grid.CanMatch(i, line) : grid.CanMatch(line, i); };
    auto tile = [&](int line, int i) { return horizontal ? grid.TileAt(i, line) : grid.TileAt(line, i); };

    for (int line = 0; line < lines; ++line)
    {
        int i = 0;
        while (i < length - 2)
        {
            const int c = color(line, i);
            if (c < 0 || color(line, i + 1) != c || color(line, i + 2) != c)
            {
                ++i;
                continue;
            }
            Match match;
            match.type = type;
            match.AddTile(tile(line, i));
            match.AddTile(tile(line, i + 1));
            match.AddTile(tile(line, i + 2));
            if (!extend)
            {
                matches.push_back(std::move(match));
                i += 3;
                continue;
            }
            for (int next = i + 3; next < length; ++next)
            {
                if (!canMatch(line, next)) continue;
                if (color(line, next) != c) break;
                match.AddTile(tile(line, next));
            }
            // Stepped-over cells do not count towards the advance.
            i += static_cast<int>(match.tiles.size());
            if (match.tiles.size() >= 4) matches.push_back(std::move(match));
        }
    }
    return matches;
}
} // namespace

std::vector<Match> HorizontalMatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return ScanLines(grid, true, true);
}

std::vector<Match> VerticalMatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return ScanLines(grid, false, true);
}

std::vector<Match> Horizontal3MatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return ScanLines(grid, true, false);
}

std::vector<Match> Vertical3MatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return ScanLines(grid, false, false);
}

} // namespace Pombrel::Game::Common
