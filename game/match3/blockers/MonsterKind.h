// A monster over a cell's piece: the piece under it takes no part in lines. It breaks in one hit, from an
// explosion on its own cell or on an uncovered cell next to it; a neighbour's blast is heard and makes the
// board look for matches once more before it falls.
#pragma once

#include "game/match3/blockers/Cover.h"
#include "game/match3/blockers/PieceKind.h"
#include "game/match3/model/CandyGameState.h"

namespace Pombrel::Game::Common
{

class MonsterKind : public PieceKind<Cover>
{
public:
    MonsterKind()
        : PieceKind(CoverType::Monster,
                    Rules{.stopsMatches = true, .takesNeighbourHits = true, .breaksAfterFall = true})
    {
    }

    void Count(CandyGameState& state) const override { state.AddCover(CoverType::Monster); }
    const char* HitSound(const BlockerHit& hit) const override
    {
        return hit.isNeighbourEffect ? "Monster" : nullptr;
    }
    void Hit(BlockerHit& hit) const override;

protected:
    void Setup(Cover& piece) const override { piece.currentCoverType = CoverType::Monster; }
    int SortingOrder() const override { return 14; }
};

} // namespace Pombrel::Game::Common
