// Plays a level many times with a simple greedy player to tell whether, and in how many moves, it can be won.
#pragma once

#include <string>
#include <vector>

#include "game/match3/levels/CandyLevel.h"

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

// A greedy player: each move it takes the swap, or the tap on a special candy, that clears the
// most of what the goals still need, looking no further ahead; it never swaps two specials into
// a combo, so a person does better. The opening board comes from the game's own board set-up;
// refills follow the game's colour rules. Holes may only sit at the top or bottom of columns.
SimReport Simulate(const Pombrel::Game::Common::CandyLevel& level, const SimOptions& options);

} // namespace levelgen
