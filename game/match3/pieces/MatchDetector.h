// Base of the stateless shape detectors the board runs after every settle.
#pragma once

#include <vector>

#include "game/match3/pieces/Match.h"
#include "game/match3/pieces/MatchGrid.h"

namespace Pombrel::Game::Common
{

class MatchDetector
{
public:
    virtual ~MatchDetector() = default;
    // A new list of the matches of this detector's shape on the board.
    std::vector<Match> DetectMatches(const Scenes::Board& board) const
    {
        return DetectMatches(MatchGrid(board));
    }
    // The same over a snapshot, so that several detectors can share one.
    virtual std::vector<Match> DetectMatches(const MatchGrid& grid) const = 0;
};

} // namespace Pombrel::Game::Common
