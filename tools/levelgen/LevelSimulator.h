// Plays a level many times on the game's own board with the autoplay bot, to tell whether, and in how many
// moves, it can be won.
#pragma once

#include <string>
#include <vector>

#include "game/match3/model/CandyLevel.h"

namespace levelgen
{

struct SimOptions
{
    int runs = 200;
    // Games not won within this many moves count as lost.
    int moveCap = 150;
    unsigned seed = 1;
};

// The moves each game took to win (-1 for a game not won within the cap), sorted, lost ones last.
struct SimReport
{
    std::vector<int> movesToWin;
    std::string error;

    bool Ok() const { return error.empty(); }
    // Won games by their moves, lost ones last.
    void Sort();
    // The share of games won within `moves`.
    double WinRate(int moves) const;
    // The fewest moves within which at least `rate` of the games were won; 0 when none is enough.
    int MovesFor(double rate) const;
    int Median() const;
};

// Each game deals its own board from its seed and plays the bot's moves (the best-ranked swap, lowest on
// the board; a tap on a special the board points at when there is none) with the moves capped, until the
// goals are met. The bot looks no further ahead and does not aim at the goals, so a person does better.
// Needs a running engine.
SimReport Simulate(const Pombrel::Game::Common::CandyLevel& level, const SimOptions& options);

} // namespace levelgen
