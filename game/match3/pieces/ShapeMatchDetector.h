// Detectors of crossed figures (T and L shapes) and of two-by-two squares.
#pragma once

#include "game/match3/pieces/MatchDetector.h"

namespace Pombrel::Game::Common
{

// Five-cell T figures around every cell, arms extended as far as the colour goes.
class TshapedMatchDetector : public MatchDetector
{
public:
    using MatchDetector::DetectMatches;
    std::vector<Match> DetectMatches(const MatchGrid& grid) const override;
};

// Five-cell L figures with their corner on every cell.
class LshapedMatchDetector : public MatchDetector
{
public:
    using MatchDetector::DetectMatches;
    std::vector<Match> DetectMatches(const MatchGrid& grid) const override;
};

// Two-by-two squares with the same-colour candies that border them.
class OshapedMatchDetector : public MatchDetector
{
public:
    using MatchDetector::DetectMatches;
    std::vector<Match> DetectMatches(const MatchGrid& grid) const override;
};

} // namespace Pombrel::Game::Common
