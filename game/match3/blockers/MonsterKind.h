// A monster over a cell's piece: the piece under it takes no part in lines. It breaks in one hit, from an
// explosion on its own cell or on an uncovered cell next to it; a neighbour's blast is heard and makes the
// board look for matches once more before it falls.
#pragma once

#include "game/match3/blockers/BlockerKind.h"
#include "game/match3/levels/CandyGameState.h"

namespace Pombrel::Game::Common
{

class MonsterKind : public BlockerKind
{
public:
    MonsterKind()
        : BlockerKind(CoverType::Monster,
                      Rules{.stopsMatches = true, .takesNeighbourHits = true, .breaksAfterFall = true})
    {
    }

    void Count(CandyGameState& state) const override { state.AddCover(CoverType::Monster); }
    const char* HitSound(const BlockerHit& hit) const override
    {
        return hit.isNeighbourEffect ? "Monster" : nullptr;
    }
    void Hit(BlockerHit& hit) const override;
};

} // namespace Pombrel::Game::Common
