// Steps several blocker kinds share: a stage that takes the next-weaker stage's piece into its cell, and
// the small animations that stand in for the kinds' animator triggers.
#pragma once

#include "game/match3/blockers/BlockerKind.h"

namespace Pombrel::Game::Common
{

class Block;
class Tile;

namespace BlockerSteps
{
// One layer of a layered blocker: what the hit leaves, what it shows and plays.
struct StageRule
{
    // The next-weaker stage; nothing for the last layer, which empties the cell.
    std::optional<BlockerType> next;
    // The effect shown, or nothing; at the piece or at its cell's position.
    const char* effect = nullptr;
    // The new stage's animation: 0 none, 1 a wobble, 2 a settle.
    int animation = 0;
    // The old piece goes to its goal (or bounces it); otherwise straight to its pool.
    bool oldToGoal = true;
    const char* sound = nullptr;
};
// The layer step: counted, its effect, the next stage into the cell (latched) or the cell emptied, the
// old piece handed on, the sound.
void TakeStage(Block& self, const StageRule& rule);
// Puts a fresh piece of `next` into the cell of `old` at `index` (placed, on the cell, latched for this
// fall) and returns it; nothing when `next` has no pieces. The old piece stays the caller's.
Tile* ReplaceOnCell(Tile& old, BlockerType next, int index);
// The kinds' short animations: a wobble ("Shake"), a drop and settle ("Falling"), a swell (a flash).
void Shake(Tile& piece);
void Settle(Tile& piece);
void Swell(Tile& piece, float scale = 1.15f, float seconds = 0.25f);
} // namespace BlockerSteps

} // namespace Pombrel::Game::Common
