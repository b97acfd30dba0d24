// Monsters' steps: the cells they may take, the move of their cover piece, the cell records.
#include "game/match3/scene/BoardInhabitants.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/TurnContext.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

bool BoardInhabitants::CheckCollectables()
{
    const CandyBoard& board = m_turn.board;
    if (!board.level) return false;
    bool left = false;
    // Each column is asked from the bottom up. When a collectable leaves the lowest place, its
    // cell is emptied at once, so another right above it becomes the lowest and can leave in the
    // same pass. The call stands before the || so that an earlier success does not skip it.
    for (int x = 0; x < board.level->width; ++x)
        for (int y = board.level->height - 1; y >= 0; --y)
            left = CheckCollectable(board.GetTile(x, y)) || left;
    return left;
}

bool BoardInhabitants::CheckCollectable(Tile* tile)
{
    CandyBoard& board = m_turn.board;
    if (!tile || !tile->IsCollectable() || !board.level) return false;
    const int cell = board.IndexOf(tile);
    // A piece that is not on the board has no cell to leave from.
    if (cell < 0) return false;
    const int width = board.level->width, x = cell % width;
    // On a collector cell the piece leaves wherever it stands in the column; the rule of the
    // lowest piece holds for the other cells.
    if (!board.IsCollector(x, cell / width))
    {
        // It must be the lowest piece of its column (unbreakable pieces are stepped over), and not stand
        // on a portal that sends pieces on.
        const Tile* lowest = nullptr;
        int at = -1;
        for (int y = board.level->height - 1; y >= 0 && !lowest; --y)
            if (const Tile* t = board.GetTile(x, y); t && !t->IsSpecialBlock())
            {
                lowest = t;
                at = y;
            }
        // An empty search leaves lowest null, which differs from the piece, so the portal test is
        // not reached with row -1.
        if (lowest != tile || board.IsTeleportFrom(x, at)) return false;
    }
    tile->UpdateGameState(m_turn.counters.gameState);
    // The state update and the position both need the piece, so they come before it goes back to
    // the factory.
    m_turn.ShowEffect(BoardEffect::Collected, tile->GetTransform().GetPosition());
    ThreeMatchSoundManager::PlaySound("Collectable");
    board.tiles[static_cast<std::size_t>(cell)].Reset();
    m_turn.factory.ReturnObject(tile);
    if (m_turn.listeners.onGoalsChanged) m_turn.listeners.onGoalsChanged();
    // UpdateTileMove reads this mark right after the collectables are checked and starts the fall
    // that fills the gap.
    m_turn.flags.Set(Flag::PendingDropTile, true);
    return true;
}

void BoardInhabitants::CheckCreateCollectables()
{
    TileFactory& factory = m_turn.factory;
    // A new collectable is asked for only when some remain, none is already due and none is on the
    // board, so they come one after another.
    if (factory.remainCollectables.empty() || factory.needCreateCollectable) return;
    for (const auto& ref : m_turn.board.tiles)
        if (ref && ref->IsCollectable()) return;
    factory.needCreateCollectable = true;
    factory.waitToCreateCollectable = 0;
}

bool BoardInhabitants::MoveMonsters()
{
    CandyBoard& board = m_turn.board;
    if (!board.level) return false;
    const int width = board.level->width, height = board.level->height;
    // Each monster steps once: a monster that has just arrived on a later cell is not moved again.
    std::vector<int> monsters;
    for (int i = 0; i < width * height; ++i)
    {
        const CandyLevelTile* cell = board.level->Cell(i);
        if (cell && cell->coverType == CoverType::Monster) monsters.push_back(i);
    }
    bool moved = false;
    std::vector<int> arrived;
    for (const int i : monsters)
    {
        if (std::find(arrived.begin(), arrived.end(), i) != arrived.end()) continue;
        // A cell may be recorded as a monster without a cover piece. Its record still steps, but
        // there is nothing to animate or to list in movedMonsters.
        Tile* monster = board.layers.At(CellLayer::Cover, static_cast<std::size_t>(i));
        if (monster && std::any_of(movedMonsters.begin(), movedMonsters.end(),
                                   [monster](const engine::Ref<Tile>& m) { return m.Get() == monster; }))
            continue;
        const int x = i % width, y = i / width;
        std::vector<int> candidates;
        for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{0, 1}, std::pair{1, 0}})
        {
            const int n = board.GetTileIndex(x + dx, y + dy);
            if (n < 0 || !board.AreOpenNeighbours(x, y, x + dx, y + dy)) continue;
            const CandyLevelTile* next = board.level->Cell(n);
            // Only a cell free of both kinds of cover will do, which also keeps two monsters from
            // ending on one cell, since each step updates the records at once.
            if (!next || next->coverType != CoverType::None || next->topCoverType != TopCoverType::None)
                continue;
            const Tile* piece = board.GetTileAt(n);
            if (piece && (piece->AsCandy() || piece->Kind() == TileKind::ColorBomb)) candidates.push_back(n);
        }
        // A monster shut in on all sides stays where it is and is not listed, so it may still step
        // if it is asked again.
        if (candidates.empty()) continue;
        const int n =
            candidates[static_cast<std::size_t>(m_turn.random.Range(0, static_cast<int>(candidates.size())))];
        // The cell record and the cover layer move together; the piece was read from the layer
        // above, before its old place is emptied.
        board.level->Cell(i)->coverType = CoverType::None;
        board.level->Cell(n)->coverType = CoverType::Monster;
        board.layers.Set(CellLayer::Cover, static_cast<std::size_t>(i), nullptr);
        board.layers.Set(CellLayer::Cover, static_cast<std::size_t>(n), monster);
        arrived.push_back(n);
        if (monster)
        {
            monster->x = n % width;
            monster->y = n / width;
            // One cell at the falling speed, so the step lasts as long as a piece takes to fall
            // one cell.
            const float seconds = (board.tileH + board.verticalSpacing) / BoardGravity::fallingSpeed;
            const engine::Vector2 to = board.CellWorldPosition(n % width, n / width);
            engine::DOMove(monster->GetTransform(), {to.x, to.y, 0}, seconds);
            movedMonsters.emplace_back(monster);
        }
        moved = true;
    }
    // The cells left behind are uncovered now and may complete a line. UpdateTileMove looks at the
    // flags after this call to see whether a fall has to settle first.
    if (moved) m_turn.matches.HandleMatches(false, false, true);
    return moved;
}

} // namespace Pombrel::Game::Scenes
