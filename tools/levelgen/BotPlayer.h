// Plays a level many times with the game's own autoplay bot on the real board (specials, combos, covers,
// the move bonus), headless and at a fixed step, to tell in how many moves it is won.
#pragma once

#include "LevelSimulator.h"

namespace levelgen
{

// The same report as the simple simulation: the moves each game took to win, lost games last. The level
// is played with a move limit of `options.moveCap`.
SimReport PlayWithBot(const Pombrel::Game::Common::CandyLevel& level, const SimOptions& options);

// A level the simple simulation does not know: a special or a collectable on the opening board, or a
// covered cell.
bool NeedsBot(const Pombrel::Game::Common::CandyLevel& level);
// The bot's games for such a level, the simple simulation's for any other.
SimReport PlayLevel(const Pombrel::Game::Common::CandyLevel& level, const SimOptions& options);

} // namespace levelgen
