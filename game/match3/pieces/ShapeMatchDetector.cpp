// The T and L figures and the squares, found by the shared figure rules.
#include "game/match3/pieces/ShapeMatchDetector.h"

namespace Pombrel::Game::Common
{

std::vector<Match> TshapedMatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return grid.ToMatches(Model::DetectTShapes(grid.Colors()));
}

std::vector<Match> LshapedMatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return grid.ToMatches(Model::DetectLShapes(grid.Colors()));
}

std::vector<Match> OshapedMatchDetector::DetectMatches(const MatchGrid& grid) const
{
    return grid.ToMatches(Model::DetectSquares(grid.Colors()));
}

} // namespace Pombrel::Game::Common
