// Goods that blockers hand out: spreading lawn and cotton, growing clouds.
#include "game/match3/scene/SpawnedGoods.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/blockers/BlockTypeUtils.h"
#include "game/match3/blockers/BlockerRegistry.h"
#include "game/match3/blockers/CloudKind.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"
#include "game/match3/scene/TurnContext.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// A cell whose blocker keeps lawn and cotton off it.
bool KeepsSpreadOff(const Tile* piece)
{
    // No piece, or a piece that is no special block, keeps nothing off. A bush does so even when
    // it can be destroyed.
    const SpecialBlock* block = piece ? piece->AsSpecialBlock() : nullptr;
    return block && (!block->destructable || SpecialBlockTypeUtils::Unbreakable(block->type) ||
                     block->type == SpecialBlockType::Bush);
}

} // namespace

// --- Lawn and cotton -----------------------------------------------------------------------------

void SpawnedGoods::CreateLawn(int startX, int startY, int endX, int endY, float centerX, float centerY)
{
    // Both ends are included: 2 to 4 in each direction covers nine cells.
    for (int y = startY; y <= endY; ++y)
        for (int x = startX; x <= endX; ++x)
        {
            const float dx = std::fabs(centerX - static_cast<float>(x));
            const float dy = std::fabs(centerY - static_cast<float>(y));
            // Cells within 1.3 of the centre on both axes start after one second, and further ones
            // later. With the centre at (3, 3), cell (5, 3) has dx 2 and waits 1 + 0.7 * 0.5 =
            // 1.35 seconds; the corner (5, 5) adds the same again for dy and waits 1.7.
            float delay = 1.0f;
            if (dx >= 1.3f) delay += (dx - 1.3f) * 0.5f;
            if (dy >= 1.3f) delay += (dy - 1.3f) * 0.5f;
            // The board can change during the delay, so only the coordinates are kept, and
            // SpreadLawnAt looks at the cell when its time comes.
            m_turn.level.DelayAction(delay, [this, x, y] { SpreadLawnAt(x, y); });
        }
}

void SpawnedGoods::SpreadLawnAt(int x, int y)
{
    CandyBoard& board = m_turn.board;
    CandyLevelTile* cell = board.GetCandyLevelTile(x, y);
    // A hole is not part of the board: nothing grows there.
    if (!cell) return;
    if (KeepsSpreadOff(board.GetTile(x, y)))
    {
        // Past the hole check, each way out of this method reports to the lawn goal: 1 where lawn
        // is new, 0 otherwise. A new branch should report as well.
        m_turn.goalTargets.UpdateElementGoal(ElementType::Lawn, 0);
        return;
    }
    const std::size_t index = static_cast<std::size_t>(x + board.Width() * y);
    const BlockerKind* lawn2 = board.blockers->Find(ElementType::Lawn2);
    if (cell->elementType == ElementType::None || cell->elementType == ElementType::Lawn)
    {
        // This must be read before elementType is overwritten below.
        const bool fresh = cell->elementType == ElementType::None;
        if (!fresh)
        {
            // The slot is the way to the old lawn piece, so the piece is handed back before the
            // slot is cleared. The cell then becomes Lawn2 without adding to the goal.
            m_turn.factory.ReturnObject(board.layers.At(CellLayer::Element, index));
            board.layers.Set(CellLayer::Element, index, nullptr);
        }
        cell->elementType = ElementType::Lawn2;
        // Without a registered Lawn2 kind the cell still changes its element and the goal still
        // counts; just no piece is placed.
        if (lawn2) m_turn.factory.PlaceLayerPiece(*lawn2, x, y);
        m_turn.goalTargets.UpdateElementGoal(ElementType::Lawn, fresh ? 1 : 0);
        return;
    }
    m_turn.goalTargets.UpdateElementGoal(ElementType::Lawn, 0);
}

void SpawnedGoods::CreateCotton(int startX, int startY, int endX, int endY, float centerX, float centerY)
{
    const CandyBoard& board = m_turn.board;
    if (board.level)
    {
        const float pitch = board.tileW + board.horizontalSpacing;
        const engine::Vector2 origin = board.CellWorldPosition(0, 0);
        // The centre counts half a cell more than the column or row: 2.5 gives two pitches from
        // the first cell. Rows run downwards, hence the minus on y. Without a level the effect is
        // left out, while the cells below are still visited.
        ShowBlockerFx("SpreadCotton",
                      {origin.x + (centerX - 0.5f) * pitch, origin.y - (centerY - 0.5f) * pitch, 0});
    }
    for (int y = startY; y <= endY; ++y)
        for (int x = startX; x <= endX; ++x)
            SpreadCottonAt(x, y);
}

void SpawnedGoods::SpreadCottonAt(int x, int y)
{
    CandyBoard& board = m_turn.board;
    CandyLevelTile* cell = board.GetCandyLevelTile(x, y);
    if (!cell) return;
    if (KeepsSpreadOff(board.GetTile(x, y)))
    {
        m_turn.goalTargets.UpdateElementGoal(ElementType::Cotton, 0);
        return;
    }
    // Cotton grows only on a cell with no element. One that already has cotton, or another
    // element, is left as it is, with no report to the goal.
    if (cell->elementType != ElementType::None) return;
    cell->elementType = ElementType::Cotton;
    if (const BlockerKind* cotton = board.blockers->Find(ElementType::Cotton))
        m_turn.factory.PlaceLayerPiece(*cotton, x, y);
    m_turn.goalTargets.UpdateElementGoal(ElementType::Cotton, 1);
}

// --- Clouds --------------------------------------------------------------------------------------

Tile* SpawnedGoods::CreateCloud(int x, int y)
{
    // The flag is cleared before the spawn, so a failed spawn does not leave growth blocked.
    m_turn.flags.Set(Flag::ExpandCloud, false);
    const BlockerKind* kind = m_turn.board.blockers->Find(SpecialBlockType::Cloud);
    // A missing kind or tile pool passes null to Spawn, and the caller gets null back if no cloud
    // comes of it.
    Tile* cloud = m_turn.factory.Spawn(
        kind && m_turn.factory.tilePool ? kind->Pool(*m_turn.factory.tilePool) : nullptr, "cloud");
    if (cloud) m_turn.factory.OnCreateTile(cloud, x, y);
    return cloud;
}

void SpawnedGoods::ExpandCloud()
{
    // Growth needs all three: no cloud has exploded, the allowance in CanExpendCloud is unspent,
    // and no earlier growth is still playing.
    if (m_turn.flags.Get(Flag::CloudHasExploded) || !m_turn.explosions.CanExpendCloud ||
        m_turn.flags.Get(Flag::ExpandCloud))
        return;
    CandyBoard& board = m_turn.board;
    std::vector<Tile*> sources;
    for (const auto& ref : board.tiles)
        if (const SpecialBlock* block = ref ? ref->AsSpecialBlock() : nullptr;
            block &&
            (block->type == SpecialBlockType::Cloud || block->type == SpecialBlockType::CloudCreater))
            sources.push_back(ref.Get());
    if (sources.empty()) return;
    // The shuffle draws on the turn's random numbers, so the source that grows is not settled by
    // its place on the board.
    Core::ThreeMatchLevelHelper::Shuffle(sources, m_turn.random);
    for (Tile* source : sources)
    {
        const int x = source->x, y = source->y;
        const bool maker = source->AsSpecialBlock()->type == SpecialBlockType::CloudCreater;
        std::vector<engine::Vector2Int> next;
        // A maker tries only the directions its level cell names, in shuffled order. A plain cloud
        // tries left, right, up, down in that fixed order, so for it only the choice of source is
        // random.
        if (maker)
        {
            for (const CloudCreaterDirectionType d :
                 Core::ThreeMatchLevelHelper::CloudDirections(board.GetCandyLevelTile(x, y)))
                switch (d)
                {
                case CloudCreaterDirectionType::Up:
                    next.push_back({x, y - 1});
                    break;
                case CloudCreaterDirectionType::Down:
                    next.push_back({x, y + 1});
                    break;
                case CloudCreaterDirectionType::Left:
                    next.push_back({x - 1, y});
                    break;
                default:
                    next.push_back({x + 1, y});
                    break;
                }
            Core::ThreeMatchLevelHelper::Shuffle(next, m_turn.random);
        }
        else
            next = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const engine::Vector2Int n : next)
        {
            Tile* piece = board.GetTile(n.x, n.y);
            // A cloud grows only over an ordinary piece in the open. An empty cell, a movable or
            // special block, and a covered or curtained cell are passed over.
            if (!piece || piece->AsMovableBlock() || piece->AsSpecialBlock() ||
                board.IsCoveredTile(n.x, n.y) || board.IsTileCoverCurtain(n.x, n.y))
                continue;
            // The list holds only positions, so the direction is worked out again: from a source
            // at (3, 4), the neighbour (3, 3) has y equal to 4 - 1 and means Up.
            const CloudCreaterDirectionType direction = n.y == y - 1   ? CloudCreaterDirectionType::Up
                                                        : n.y == y + 1 ? CloudCreaterDirectionType::Down
                                                        : n.x == x - 1 ? CloudCreaterDirectionType::Left
                                                                       : CloudCreaterDirectionType::Right;
            // The flag goes up before the animation starts, because the completion takes it down;
            // the other way round, an animation that ended at once would leave it up.
            m_turn.flags.Set(Flag::ExpandCloud, true);
            // The completion runs later, when the piece may have moved or gone, so it keeps a
            // testable reference and the cell's index.
            const engine::Ref<Tile> target(piece);
            const int index = n.x + board.Width() * n.y;
            auto completion = [this, target, index, n]
            {
                CandyBoard& b = m_turn.board;
                // The neighbour gives its cell to the cloud.
                if (target && b.GetTileAt(index) == target.Get())
                {
                    m_turn.factory.ReturnObject(target.Get());
                    b.tiles[static_cast<std::size_t>(index)].Reset();
                }
                // If another piece has come into the cell meanwhile, it stays and no cloud is
                // made.
                if (!b.GetTileAt(index)) CreateCloud(n.x, n.y);
                // CreateCloud clears the flag too, but it is skipped when the cell is taken, and a
                // flag left up would stop further growth.
                m_turn.flags.Set(Flag::ExpandCloud, false);
                ThreeMatchSoundManager::PlaySound("CloudExpand");
                if (m_turn.listeners.onGoalsChanged) m_turn.listeners.onGoalsChanged();
            };
            // The casts rest on the block type tested when the sources were gathered.
            if (maker)
                static_cast<CloudCreater*>(source)->PlayAnimation(direction, completion);
            else
                static_cast<Cloud*>(source)->PlayAnimation(direction, completion);
            // One growth spends the allowance, and the return leaves the other sources alone. If
            // no source finds a neighbour, this is not reached and a later call may try again.
            m_turn.explosions.CanExpendCloud = false;
            if (m_turn.listeners.onGoalsChanged) m_turn.listeners.onGoalsChanged();
            return;
        }
    }
}

} // namespace Pombrel::Game::Scenes
