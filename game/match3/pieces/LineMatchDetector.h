// Detectors of straight lines: rows and columns of four or more, and of exactly three.
#pragma once

#include "game/match3/pieces/MatchDetector.h"

namespace Pombrel::Game::Common
{

// Lines of four or more in a row; a monster-covered cell inside a line is stepped over.
class HorizontalMatchDetector : public MatchDetector
{
public:
    using MatchDetector::DetectMatches;
    std::vector<Match> DetectMatches(const MatchGrid& grid) const override;
};

// Lines of four or more in a column.
class VerticalMatchDetector : public MatchDetector
{
public:
    using MatchDetector::DetectMatches;
    std::vector<Match> DetectMatches(const MatchGrid& grid) const override;
};

// Every run of three in a row, never extended: six in a row give two matches.
class Horizontal3MatchDetector : public MatchDetector
{
public:
    using MatchDetector::DetectMatches;
    std::vector<Match> DetectMatches(const MatchGrid& grid) const override;
};

// Every run of three in a column.
class Vertical3MatchDetector : public MatchDetector
{
public:
    using MatchDetector::DetectMatches;
    std::vector<Match> DetectMatches(const MatchGrid& grid) const override;
};

} // namespace Pombrel::Game::Common
