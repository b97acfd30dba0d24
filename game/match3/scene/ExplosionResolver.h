// Explosion resolution: which pieces a request catches (specials catch their areas in a chain), what each
// cell goes through (the piece, then its cover and what lies under it, through the blocker table), and the
// delayed detonation of a caught colour bomb.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/match3/pieces/ExplosionData.h"

namespace Pombrel::Game::Scenes
{

class TurnContext;

class ExplosionResolver
{
public:
    explicit ExplosionResolver(TurnContext& turn) : m_turn(turn) {}

    // A request with its chain: every piece it lists and every piece at its cells, each with what its
    // own blast adds (specials set off specials), unless the cell is covered.
    void ExplodeTiles(const Common::ExplosionData& data);
    // Exactly the pieces the request lists.
    void ExplodeTileNonRecursive(const Common::ExplosionData& data);
    void ExplodeSingleTile(const Common::SingleExplosionData& data);
    // Sets off a colour bomb that has not gone off yet; false for anything else.
    bool ExplodeColorBomb(Common::Tile* tile);
    void BuzzRootObject(float duration);
    // A piece that an explosion may take: not protected, not indestructible.
    bool CanExplodeTile(const Common::Tile* tile) const;
    // One hit on the cover of a cell, or on the covers beside an uncovered cell that take their
    // neighbours' hits.
    void DestroyCovers(int x, int y, Common::ExplosionType explosionType = Common::ExplosionType::Match);
    // One hit on what lies under a cell's piece.
    void DestroyElements(int x, int y, Common::ExplosionType explosionType = Common::ExplosionType::Match);
    // The end of a destroyed piece: it leaves the board for its pool.
    void TargetAction(Common::Tile* tile, bool onlyDestroySelf);
    // Counts a piece for the goals without its own departure (a candy a combo turns into a special).
    void TargetActionWithoutAnim(Common::Tile* tile);
    // A new id for a request, unique within the run.
    std::string NewExplosionId();

    // A cloud may spread at the end of this turn.
    bool CanExpendCloud = false;

private:
    // The burst a special shows as it goes.
    void ShowExplosionFx(const Common::Tile& tile);
    void FindExplodeTileRecursive(Common::Tile* tile, std::vector<Common::Tile*>& exploded);
    engine::Routine DelayExplodeColorBomb(engine::Ref<Common::Tile> tile);

    TurnContext& m_turn;
    std::uint64_t m_explosionSerial = 0;
};

} // namespace Pombrel::Game::Scenes
