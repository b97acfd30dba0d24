// Blockers under an explosion: a blocker on an exploding cell takes the hit by its own rules instead of
// leaving like a candy, and the blockers on the four cells beside an exploding piece take a neighbour's
// hit. Every hit goes through the blocker base's hit rule.
#pragma once

#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{
class Tile;
}

namespace Pombrel::Game::Scenes
{

class TurnContext;

class BlockerHits
{
public:
    explicit BlockerHits(TurnContext& turn) : m_turn(turn) {}

    // A blocker caught on its own (uncovered) cell: a fixed, falling or droppable blocker takes the hit
    // and nothing else happens to the cell (true); a collectable ignores blasts (true); any other piece
    // is not a blocker (false).
    bool HitOwnCell(Common::Tile& tile, Common::ExplosionType explosionType);
    // The blockers beside an exploding piece, left, right, below and above, each offered a neighbour's
    // hit; a fixed blocker sets off no neighbour of its own kind, and cells under a curtain are passed by.
    void HitNeighbours(Common::Tile& tile, Common::ExplosionType explosionType);

    void DestroyNeighbourSpecialBlocks(Common::Tile& tile, Common::ExplosionType explosionType);
    void DestroyNeighbourMovableBlocks(Common::Tile& tile, Common::ExplosionType explosionType);
    void DestroyNeighbourDroppableBlocks(Common::Tile& tile);
    // One hit on one blocker; nothing for a piece of another family, one that cannot be destroyed, and
    // (fixed blockers only) one under a curtain. Each is announced as an exploded cell.
    void DestroySpecialBlocksInternal(Common::Tile* tile, Common::ExplosionType explosionType,
                                      bool isNeighbourEffect, Common::Tile* ruinNeighbourTile);
    void DestroyMovableBlocksInternal(Common::Tile* tile, Common::ExplosionType explosionType,
                                      bool isNeighbourEffect, Common::Tile* ruinNeighbourTile);
    void DestroyDroppableBlocksInternal(Common::Tile* tile);

private:
    // After a cloud may have gone: once none is left, the level's all-clouds mark is set.
    void CheckAllCloudsGone();
    void AnnounceExplodedCell(int x, int y) const;

    TurnContext& m_turn;
};

} // namespace Pombrel::Game::Scenes
