// Blockers under an explosion, on their own cell and beside it.
#include "game/match3/scene/BlockerHits.h"

#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/match3/blockers/DroppableBlock.h"
#include "game/match3/blockers/MovableBlock.h"
#include "game/match3/blockers/SpecialBlock.h"
#include "game/match3/scene/TurnContext.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// The order in which an exploding piece's neighbours are offered its hit.
constexpr std::pair<int, int> NeighbourOrder[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
} // namespace

// The result tells whether the piece belongs to a blocker family, not whether it took damage: an
// indestructible blocker still returns true. The families are tried in a fixed order and the first
// match ends the search.
bool BlockerHits::HitOwnCell(Tile& tile, ExplosionType explosionType)
{
    if (tile.AsSpecialBlock())
    {
        DestroySpecialBlocksInternal(&tile, explosionType, false, nullptr);
        // The hit may have removed the last cloud, so the goal is checked after it.
        CheckAllCloudsGone();
        return true;
    }
    if (tile.AsMovableBlock())
    {
        DestroyMovableBlocksInternal(&tile, explosionType, false, nullptr);
        return true;
    }
    if (tile.AsDroppableBlock())
    {
        DestroyDroppableBlocksInternal(&tile);
        return true;
    }
    return false;
}

// Each pass reads the board afresh, so a later one sees what the earlier ones left on the four
// cells. Diagonal neighbours are not touched.
void BlockerHits::HitNeighbours(Tile& tile, ExplosionType explosionType)
{
    DestroyNeighbourSpecialBlocks(tile, explosionType);
    DestroyNeighbourMovableBlocks(tile, explosionType);
    DestroyNeighbourDroppableBlocks(tile);
}

void BlockerHits::DestroyNeighbourSpecialBlocks(Tile& tile, ExplosionType explosionType)
{
    // A special blocker does not pass its own hit on to its neighbours; the other two passes keep
    // the same rule.
    if (tile.AsSpecialBlock()) return;
    const CandyBoard& board = m_turn.board;
    for (const auto& [dx, dy] : NeighbourOrder)
    {
        Tile* next = board.GetTile(tile.x + dx, tile.y + dy);
        if (!next || board.IsTileCoverCurtain(tile.x + dx, tile.y + dy)) continue;
        DestroySpecialBlocksInternal(next, explosionType, true, &tile);
    }
    // One scan after the loop covers up to four hits.
    CheckAllCloudsGone();
}

void BlockerHits::DestroyNeighbourMovableBlocks(Tile& tile, ExplosionType explosionType)
{
    if (tile.AsSpecialBlock()) return;
    const CandyBoard& board = m_turn.board;
    for (const auto& [dx, dy] : NeighbourOrder)
    {
        Tile* next = board.GetTile(tile.x + dx, tile.y + dy);
        // For movable and droppable blockers the curtain test stands only in these neighbour
        // passes, since their helpers do not repeat it. The special helper tests it again because
        // hits on its own cell come to it directly.
        if (!next || board.IsTileCoverCurtain(tile.x + dx, tile.y + dy)) continue;
        DestroyMovableBlocksInternal(next, explosionType, true, &tile);
    }
}

void BlockerHits::DestroyNeighbourDroppableBlocks(Tile& tile)
{
    if (tile.AsSpecialBlock()) return;
    const CandyBoard& board = m_turn.board;
    for (const auto& [dx, dy] : NeighbourOrder)
    {
        Tile* next = board.GetTile(tile.x + dx, tile.y + dy);
        if (!next || board.IsTileCoverCurtain(tile.x + dx, tile.y + dy)) continue;
        DestroyDroppableBlocksInternal(next);
    }
}

void BlockerHits::DestroySpecialBlocksInternal(Tile* tile, ExplosionType explosionType,
                                               bool isNeighbourEffect, Tile* ruinNeighbourTile)
{
    SpecialBlock* block = tile ? tile->AsSpecialBlock() : nullptr;
    if (!block || !block->destructable || m_turn.board.IsTileCoverCurtain(block->x, block->y)) return;
    // The cell is copied before the hit, because `DestroyBlock` may move or recycle the piece and
    // the announcement still needs the old position.
    const int x = block->x, y = block->y;
    block->DestroyBlock(explosionType, isNeighbourEffect, ruinNeighbourTile);
    AnnounceExplodedCell(x, y);
}

void BlockerHits::DestroyMovableBlocksInternal(Tile* tile, ExplosionType explosionType,
                                               bool isNeighbourEffect, Tile* ruinNeighbourTile)
{
    MovableBlock* block = tile ? tile->AsMovableBlock() : nullptr;
    if (!block || !block->destructable) return;
    const int x = block->x, y = block->y;
    block->DestroyBlock(explosionType, isNeighbourEffect, ruinNeighbourTile);
    AnnounceExplodedCell(x, y);
}

void BlockerHits::DestroyDroppableBlocksInternal(Tile* tile)
{
    DroppableBlock* block = tile ? tile->AsDroppableBlock() : nullptr;
    if (!block || !block->destructable) return;
    const int x = block->x, y = block->y;
    CandyBoard& board = m_turn.board;
    // A block that is no longer in the board's list is not tallied or collected again, though its
    // cell is still announced below.
    if (const int index = board.IndexOf(block); index >= 0)
    {
        block->UpdateGameState(m_turn.counters.gameState);
        block->ShowExplosionFx(block->GetTransform().GetPosition());
        m_turn.explosions.TargetAction(block, false);
        // The slot is emptied last, so the tally, the effect and the target action all run while
        // the block still stands on the board.
        board.tiles[static_cast<std::size_t>(index)].Reset();
        if (block->type == DroppableBlockType::Coin) ThreeMatchSoundManager::PlaySound("Coin");
    }
    AnnounceExplodedCell(x, y);
}

void BlockerHits::CheckAllCloudsGone()
{
    CandyGameState& state = m_turn.counters.gameState;
    // Once set, the flag ends the check early, which saves the scan and keeps listeners from being
    // told again for the same state.
    if (state.destroyedAllClouds) return;
    // A single cloud anywhere on the board ends the check. A board that never had one passes at
    // the first call, and the goal then counts as met.
    for (const auto& ref : m_turn.board.tiles)
        if (const SpecialBlock* block = ref ? ref->AsSpecialBlock() : nullptr;
            block && block->type == SpecialBlockType::Cloud)
            return;
    state.destroyedAllClouds = true;
    // The flag is set before listeners run, so one that reads the state sees the goal as done.
    if (m_turn.listeners.onGoalsChanged) m_turn.listeners.onGoalsChanged();
}

void BlockerHits::AnnounceExplodedCell(int x, int y) const
{
    // In test mode no event leaves the board; the hits themselves have already been applied by
    // then.
    if (m_turn.level.InTestMode()) return;
    Quindle::EventManager::Instance().NotifyEvent(Quindle::Constant::Event::ExplosionSingleTile,
                                                  {engine::Vector2Int{x, y}});
}

} // namespace Pombrel::Game::Scenes
