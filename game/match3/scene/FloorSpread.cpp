// Floor spreading: the cell's record and piece, the swap rule and the goal's count.
#include "game/match3/scene/FloorSpread.h"

#include "game/match3/blockers/BlockerRegistry.h"
#include "game/match3/model/CandyGoal.h"
#include "game/match3/pieces/Tile.h"
#include "game/match3/scene/TurnContext.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

// A position without a cell record counts as having no floor.
bool FloorSpread::HasFloor(int x, int y) const
{
    const CandyLevelTile* cell = m_turn.board.GetCandyLevelTile(x, y);
    return cell && cell->elementType == ElementType::Floor;
}

bool FloorSpread::IsCurrentLevelHasFloorGoal() const
{
    const CandyLevel* level = m_turn.board.level.get();
    if (!level) return false;
    for (const auto& goal : level->goals)
        if (goal && goal->Class() == GoalClass::CollectElement &&
            static_cast<const CollectElementGoal*>(goal.get())->elementType == ElementType::Floor)
            return true;
    return false;
}

// Writes the level's current count over the old one instead of adding to it, so repeated calls
// cannot count a cell twice.
void FloorSpread::UpdateFloorGameState()
{
    const CandyLevel* level = m_turn.board.level.get();
    if (!level) return;
    m_turn.counters.gameState.collectedElements[ElementType::Floor] =
        level->GetElementNum(ElementType::Floor);
}

// The index is x + width * y: on a board 9 wide, 22 is x = 4, y = 2. The range test comes first
// because the index is used on the tile list directly.
void FloorSpread::ExtendFloor(int index)
{
    CandyBoard& board = m_turn.board;
    CandyLevel* level = board.level.get();
    if (!level || index < 0 || index >= level->width * level->height) return;
    const int x = index % level->width, y = index / level->width;
    CandyLevelTile* cell = level->Cell(index);
    if (!cell)
    {
        // The floor is kept in the cell's record, so a cell without one gets an EmptyTile first.
        // The tests below still apply to it.
        level->tiles[static_cast<std::size_t>(index)] = std::make_unique<EmptyTile>();
        cell = level->Cell(index);
    }
    // A floor grows only onto a bare cell: ice or lawn still lying there would be lost under it.
    if (!cell || cell->elementType != ElementType::None || CandyBoard::IsEmptyBlock(cell)) return;
    cell->elementType = ElementType::Floor;
    // The record is already floor at this point; without a registry or a floor entry just the
    // drawn piece is left out.
    if (const BlockerKind* floor = board.blockers ? board.blockers->Find(ElementType::Floor) : nullptr)
        m_turn.factory.PlaceLayerPiece(*floor, x, y);
    // Recount before telling the listeners, so that they read the new number.
    UpdateFloorGameState();
    if (m_turn.listeners.onGoalsChanged) m_turn.listeners.onGoalsChanged();
}

void FloorSpread::ExtendFloorWhenSwappingTile(const Tile* tileA, const Tile* tileB)
{
    if (!tileA || !tileB) return;
    const bool a = m_turn.board.HasFloor(tileA), b = m_turn.board.HasFloor(tileB);
    // Floor under both pieces leaves nothing to spread, and floor under neither leaves no source.
    if (a == b) return;
    const Tile* off = a ? tileB : tileA;
    if (!off->AsCandy() && off->Kind() != TileKind::ColorBomb) return;
    // Uses the coordinates the piece holds at the time of the call, so this has to run while they
    // agree with the floor test above.
    ExtendFloor(m_turn.board.GetTileIndex(off->x, off->y));
}

} // namespace Pombrel::Game::Scenes
