// Rows and columns of one colour, found by the shared line rule.
#include "game/match3/pieces/LineMatchDetector.h"

namespace Pombrel::Game::Common
{

// Each detector runs the shared line rule over the snapshot's colours and has the grid turn the
// found cells back into pieces. The first flag picks rows (true) or columns (false), the second
// lines of four or more (true) or threes (false).
std::vector<Match> HorizontalMatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return grid.ToMatches(Model::DetectLines(grid.Colors(), true, true));
}

std::vector<Match> VerticalMatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return grid.ToMatches(Model::DetectLines(grid.Colors(), false, true));
}

std::vector<Match> Horizontal3MatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return grid.ToMatches(Model::DetectLines(grid.Colors(), true, false));
}

std::vector<Match> Vertical3MatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return grid.ToMatches(Model::DetectLines(grid.Colors(), false, false));
}

} // namespace Pombrel::Game::Common
