// The board's fall: pieces settle on the board list round by round, then play their paths as move sequences;
// the per-frame watch closes the move once everything has landed.
#include "game/match3/scene/BoardGravity.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/blockers/MultiTile.h"
#include "game/match3/scene/TurnContext.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
std::string CellName(int x, int y)
{
    // Column first, then row: the piece at x 3, y 5 gets the name 3_5.
    return std::to_string(x) + "_" + std::to_string(y);
}
} // namespace

// --- Paths ---------------------------------------------------------------------------------------

TilePath& BoardGravity::PathFor(Tile* tile)
{
    // The caller is about to add steps, so the cached answer that the board is at rest must go
    // before the path changes.
    m_atRest = false;
    auto it = tilePathDic.find(tile->GetInstanceID());
    if (it == tilePathDic.end())
        it = tilePathDic
                 .emplace(tile->GetInstanceID(),
                          TilePath(tile, &m_turn, [this](Tile* t) { OnTileMoveEnd(t); }))
                 .first;
    // An unordered_map keeps its elements in place when it rehashes, so this pointer stays good
    // until ClearPaths. One path may be pushed several times during a fall; MovingPaths drops the
    // repeats.
    m_moving.push_back(&it->second);
    return it->second;
}

void BoardGravity::WalkPaths(std::vector<std::int64_t>& ids) const
{
    // Each walk has its own number, stamped on the paths it visits. A path without the current
    // number has no known place in the table's order, and MovingPaths answers that with a new
    // walk.
    ++m_walk;
    m_moving.clear();
    std::size_t order = 0;
    for (const auto& [id, path] : tilePathDic)
    {
        // Finished paths are stamped too, before the skip below, so one that starts over later can
        // be put in order without another walk.
        path.m_walk = m_walk;
        path.m_walkOrder = order++;
        path.m_walkId = id;
        if (path.isFinish) continue;
        m_moving.push_back(&path);
        ids.push_back(id);
    }
    m_walkedSize = tilePathDic.size();
    m_walkedBuckets = tilePathDic.bucket_count();
}

void BoardGravity::MovingPaths(std::vector<std::int64_t>& ids) const
{
    // Emptied here because WalkPaths only appends to the list.
    ids.clear();
    // Entries keep their order among themselves until the table rehashes; a new one anywhere in it
    // changes its size.
    if (tilePathDic.size() != m_walkedSize || tilePathDic.bucket_count() != m_walkedBuckets)
        return WalkPaths(ids);
    m_found.clear();
    for (const TilePath* path : m_moving)
    {
        if (path->m_walk != m_walk) return WalkPaths(ids);
        if (!path->isFinish) m_found.push_back(path);
    }
    // Sorting by walk order restores the table's order and also brings repeats of one path
    // together, which std::unique needs because it removes adjacent equals only.
    std::sort(m_found.begin(), m_found.end(),
              [](const TilePath* a, const TilePath* b) { return a->m_walkOrder < b->m_walkOrder; });
    m_found.erase(std::unique(m_found.begin(), m_found.end()), m_found.end());
    // Landed paths drop out of the candidates here and come back through PathFor or
    // NoteFallMayStart.
    m_moving.assign(m_found.begin(), m_found.end());
    for (const TilePath* path : m_found)
        ids.push_back(path->m_walkId);
}

const TilePath* BoardGravity::FindTilePath(const Tile* tile) const
{
    if (!tile) return nullptr;
    const auto it = tilePathDic.find(tile->GetInstanceID());
    return it == tilePathDic.end() ? nullptr : &it->second;
}

TilePath* BoardGravity::FindTilePath(const Tile* tile)
{
    // The cast is sound because this overload runs on a non-const object, so the path found in its
    // table is not const either.
    return const_cast<TilePath*>(std::as_const(*this).FindTilePath(tile));
}

void BoardGravity::FinishPath(const Tile* tile)
{
    // The entry is marked, not erased, so the pointers in m_moving stay valid. A piece that has
    // never fallen has no path and nothing happens.
    if (TilePath* path = FindTilePath(tile)) path->isFinish = true;
}

bool BoardGravity::AnyTileFalling() const
{
    if (AtRest()) return false;
    MovingPaths(m_fallingScratch);
    const bool falling = !m_fallingScratch.empty();
    // The answer is kept together with the table's size, so AtRest can spare later calls the look
    // at the paths until one starts or the table changes size.
    m_atRest = !falling;
    m_restSize = tilePathDic.size();
    return falling;
}

void BoardGravity::ClearPaths()
{
    // The moves are stopped before their paths go. A piece may already be gone while its path is
    // still in the table, hence the test on the reference.
    for (auto& [id, path] : tilePathDic)
        if (Tile* t = path.tile.Get()) engine::DOKill(t->GetTransform());
    tilePathDic.clear();
    // These are pointers into the table just emptied, so they must not outlive it.
    m_moving.clear();
    // No table reaches this size, so the next MovingPaths takes a full walk even if as many paths
    // as before have been put in by then.
    m_walkedSize = ~std::size_t{0};
}

void BoardGravity::Reset()
{
    updateTimer = updateEndTime = 0;
    needCheckFinish = hasHandleMatches = false;
    ClearPaths();
}

// --- Rules of the fall ---------------------------------------------------------------------------

int BoardGravity::GetMoveDownIndex(int x, int y, bool checkTileEmpty) const
{
    const CandyBoard& board = m_turn.board;
    const Tile* piece = board.GetTile(x, y);
    if (!piece || piece->IsSpecialBlock() || piece->lockGravity) return -1;
    const CandyLevel& level = *board.level;
    const int width = level.width;
    const CandyLevelTile* cell = board.GetCandyLevelTile(x, y);
    if (cell)
    {
        if (board.IsLocked(cell)) return -1;
        if (CandyBoard::IsFromType(cell->teleportType))
        {
            // A cell that is both exit and entrance sends pieces on through teleport2Index; its
            // teleportIndex names the cell it receives from, as the upward search below reads it.
            const int target = cell->teleportType == TeleportType::TeleportFromAndTo ? cell->teleport2Index
                                                                                     : cell->teleportIndex;
            const CandyLevelTile* exit = level.Cell(target);
            // A target off the board or in a hole takes nothing.
            if (target < 0 || target >= static_cast<int>(board.tiles.size()) || !exit) return -1;
            // The exit must be empty whatever checkTileEmpty says. A piece on an entrance has no
            // other way out: it waits here and neither drops straight nor slides.
            if (board.GetTileAt(target) || exit->topCoverType == TopCoverType::Curtain) return -1;
            return target;
        }
        if (cell->bottomBorder) return -1;
    }
    if (!board.CheckBoardY(y + 1)) return -1;
    const CandyLevelTile* below = board.GetCandyLevelTile(x, y + 1);
    // A hole has no cell to fall into; pieces pass it by diagonally like any obstacle.
    if (below)
    {
        if (below->topCoverType == TopCoverType::Curtain) return -1;
        if (below->topBorder && !CandyBoard::IsFromType(below->teleportType)) return -1;
        // With checkTileEmpty false, the cell below is returned even when a piece stands on it.
        // When the straight way is not taken here, the two diagonals are tried.
        if ((!checkTileEmpty || !board.GetTile(x, y + 1)) && !below->topBorder &&
            !CandyBoard::IsToType(below->teleportType))
            return x + width * (y + 1);
    }

    // Left is tried first, so it wins when both sides are open.
    for (const int side : {-1, 1})
    {
        const int sx = x + side;
        const int sy = y + 1;
        if (!board.CheckBoardX(sx)) continue;
        const CandyLevelTile* diag = board.GetCandyLevelTile(sx, sy);
        if (!diag) continue;
        if (checkTileEmpty && board.GetTile(sx, sy)) continue;
        // A generator fills itself and an exit is fed by its portal, so neither takes a sliding
        // piece.
        if (diag->isGenerator || diag->topCoverType == TopCoverType::Curtain ||
            CandyBoard::IsToType(diag->teleportType))
            continue;
        if (below)
        {
            // The wall may be recorded on either of the two cells it parts. For a slide from (4,
            // 2) to (3, 3), the right border of (3, 3) and the left border of (4, 3) both stop it.
            if (side < 0 && (diag->rightBorder || below->leftBorder)) continue;
            if (side > 0 && (diag->leftBorder || below->rightBorder)) continue;
        }

        // The side is taken only when nothing can fall into it from straight above.
        bool take = false;
        // The search climbs from the cell right above the side cell, in the piece's own row.
        // Portals linked in a ring could keep it climbing forever, so the guard ends it, and the
        // side is then not taken.
        int cx = sx;
        int cy = y;
        for (int guard = 0; guard <= static_cast<int>(board.tiles.size()); ++guard)
        {
            if (cy < 0)
            {
                take = true;
                break;
            }
            const CandyLevelTile* up = board.GetCandyLevelTile(cx, cy);
            const CandyLevelTile* under = board.GetCandyLevelTile(cx, cy + 1);
            const Tile* upPiece = board.GetTile(cx, cy);
            // A hole, a border, a fixed blocker or a locked cell shuts the column here, so no
            // piece can come down past it and the slide may go ahead.
            if (!up || up->bottomBorder || (under && under->topBorder) ||
                (upPiece && upPiece->IsSpecialBlock()) || board.IsLocked(up))
            {
                take = true;
                break;
            }
            // The generator will send a piece down this column, so the side cell is left to it.
            if (up->isGenerator) break;
            if (CandyBoard::IsToType(up->teleportType))
            {
                const int source = up->teleportIndex;
                if (source < 0 || source >= static_cast<int>(board.tiles.size()))
                {
                    take = true;
                    break;
                }
                const Tile* sourcePiece = board.GetTileAt(source);
                if (sourcePiece)
                {
                    // The piece on the entrance will come through unless it is a fixed blocker,
                    // locked or under a curtain; only then is the slide allowed.
                    take = sourcePiece->IsSpecialBlock() || board.IsLocked(level.Cell(source)) ||
                           board.IsTileCoverCurtain(source);
                    break;
                }
                // The entrance is empty, so the search goes on above it. With a width of 9, source
                // 40 is column 4, row 4, and the next cell looked at is (4, 3).
                cx = source % width;
                cy = source / width - 1;
                continue;
            }
            // A piece that can move stands above and will drop into the side cell by itself.
            if (upPiece) break;
            --cy;
        }
        if (take) return sx + width * sy;
    }
    return -1;
}

bool BoardGravity::ApplyGravityInternal(int round)
{
    CandyBoard& board = m_turn.board;
    bool moved = false;
    const int width = board.level->width;
    const float pitch = board.tileH + board.verticalSpacing;
    // Rows go from the bottom up: a cell is vacated before the piece above it is asked, so a whole
    // column shifts in one round. A piece that drops a row lands in a row already passed and is
    // not moved twice, while one teleported to a higher row may be met again in the same pass.
    for (int y = board.level->height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
        {
            const int target = GetMoveDownIndex(x, y, true);
            if (target < 0) continue;
            Tile* piece = board.GetTile(x, y);
            const int tx = target % width;
            const int ty = target / width;
            // The board's record changes at once, ahead of the movement on screen, so the cells
            // asked later in this pass see the free cell and the taken one.
            board.tiles[static_cast<std::size_t>(x + width * y)].Reset();
            board.tiles[static_cast<std::size_t>(target)] = piece;
            piece->x = tx;
            piece->y = ty;
            piece->GetGameObject().SetName(CellName(tx, ty));

            TilePath& path = PathFor(piece);
            if (path.isFinish || path.currentIndex == -1)
            {
                // A fresh fall: a landed path starts over; one armed this run keeps its steps.
                if (path.isFinish) path.Reset();
                if (path.path.empty())
                {
                    // A piece that starts to fall in a later round waits for the rounds before it.
                    // At about 0.12 s a cell, one first moved in round 3 starts after about 0.36
                    // s.
                    path.delay = pitch * static_cast<float>(round) / fallingSpeed;
                    path.SetIndex(-1, nullptr, 0);
                }
            }
            // The direction is read from the cells alone: with a width of 9, a piece at (4, 2)
            // with target 30 goes to (3, 3), which is DownLeft. Whatever is not one row down and
            // at most one column aside counts as a teleport.
            MoveDirection dir = MoveDirection::Teleport;
            if (ty == y + 1 && tx == x)
                dir = MoveDirection::Down;
            else if (ty == y + 1 && tx == x + 1)
                dir = MoveDirection::DownRight;
            else if (ty == y + 1 && tx == x - 1)
                dir = MoveDirection::DownLeft;
            path.directions.push_back(dir);
            path.path.push_back(board.tilePositions[static_cast<std::size_t>(target)]);
            moved = true;
        }
    return moved;
}

bool BoardGravity::CreateTilesInternal(int round)
{
    CandyBoard& board = m_turn.board;
    bool created = false;
    const int width = board.level->width;
    const float pitch = board.tileH + board.verticalSpacing;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < board.level->height; ++y)
        {
            CandyLevelTile* cell = board.GetCandyLevelTile(x, y);
            if (!cell || !cell->isGenerator || board.GetTile(x, y)) continue;
            // In the top row or under a top border nothing can drop in, so the generator makes its
            // piece without looking above.
            if (!cell->topBorder && y != 0)
            {
                const CandyLevelTile* above = board.GetCandyLevelTile(x, y - 1);
                const Tile* abovePiece = board.GetTile(x, y - 1);
                if (above && !above->bottomBorder)
                {
                    // With two open generators stacked in one column, the lower one waits as long
                    // as the upper one is empty or holds a piece that can move. That piece drops
                    // in during the next round and the upper one refills, so the column fills from
                    // its top.
                    const bool willFallIn =
                        abovePiece && !abovePiece->IsSpecialBlock() && !board.IsLocked(above);
                    const bool emptyGenerator = !abovePiece && above->isGenerator;
                    if (willFallIn || emptyGenerator) continue;
                }
            }
            Tile* piece = m_turn.factory.CreateTile(x, y, true, &cell->availableGeneratorTypes,
                                                    &cell->availableGeneratorTypesWeighting,
                                                    &cell->availableGeneratorTypesWeightingSpecial);
            if (!piece) continue;
            TilePath& path = PathFor(piece);
            // PathFor may return a path already kept under this id, so its old steps are cleared
            // before the new one is added.
            path.Reset();
            path.isNewTile = true;
            path.delay = pitch * static_cast<float>(round) / fallingSpeed;
            path.SetIndex(-1, nullptr, 0);
            path.directions.push_back(MoveDirection::Down);
            path.path.push_back(board.tilePositions[static_cast<std::size_t>(x + width * y)]);
            created = true;
        }
    return created;
}

void BoardGravity::ApplyGravity()
{
    // The flags go up before the routine starts, because the routine may wait several frames
    // before it moves a piece and the round must count as running meanwhile.
    m_turn.flags.Set(Flag::MatchCandy, true);
    m_turn.flags.Set(Flag::OnRoundPlay, true);
    m_turn.level.RunRoutine(GravityRoutine());
}

void BoardGravity::ApplyGravityLater()
{
    m_turn.flags.Set(Flag::MatchCandy, true);
    m_turn.flags.Set(Flag::OnRoundPlay, true);
    m_turn.level.RunRoutine(GravityNextFrame());
}

engine::Routine BoardGravity::GravityNextFrame()
{
    co_await engine::NextFrame();
    ApplyGravity();
}

engine::Routine BoardGravity::GravityRoutine()
{
    while (m_turn.flags.Any(TurnFlags::BlockDropItemFlags))
        co_await engine::NextFrame();
    // Read after the wait, since the level may be gone by the time the blocking flags clear.
    const CandyLevel* level = m_turn.board.level.get();
    if (!level) co_return;
    // Another fall is still open, or a colour bomb is going off with a bomb. The pending mark
    // makes UpdateTileMove start one more fall when it closes this one.
    if (m_turn.flags.Get(Flag::DropTile) || m_turn.flags.Get(Flag::ExplodeColorBombWithBomb))
        m_turn.flags.Set(Flag::PendingDropTile, true);
    m_turn.flags.Set(Flag::DropTile, true);
    m_turn.hints.ClearSuggestedMatch();
    // Every round moves or creates at least one piece; a level whose teleports pass pieces round in a
    // ring would never stop, so the rounds are capped.
    const int maxRounds = 4 * static_cast<int>(m_turn.board.tiles.size()) + 4;
    int round = 0;
    // On a board of 81 cells the cap is 4 * 81 + 4 = 328 rounds. Nothing is awaited inside the
    // loop, so the whole fall is settled on the board within one frame and only its playing takes
    // time.
    for (; round < maxRounds; ++round)
    {
        const bool moved = ApplyGravityInternal(round);
        const bool created = CreateTilesInternal(round);
        if (!moved && !created) break;
    }
    if (round == maxRounds)
        engine::Log::Error("CandyGameScene: the fall of level " + std::to_string(level->id) +
                           " did not settle after " + std::to_string(maxRounds) + " rounds");
    // Called after the last round, so that paths already playing take their new steps together.
    UpdatePlayingTilePath();
    needCheckFinish = true;
}

void BoardGravity::UpdatePlayingTilePath()
{
    for (auto& [id, path] : tilePathDic)
        path.CheckAppendingAnim();
}

// --- The per-frame watch -------------------------------------------------------------------------

void BoardGravity::UpdateTileMove()
{
    const CandyBoard& board = m_turn.board;
    const float dt = engine::Time::DeltaTime();
    // Starting a path may land or start others (callbacks), so the keys are taken first.
    m_pathKeys.clear();
    if (!AtRest()) MovingPaths(m_pathKeys);
    for (const std::int64_t id : m_pathKeys)
    {
        // Looked up again for each id, because a callback of an earlier path may have changed the
        // table.
        const auto it = tilePathDic.find(id);
        if (it != tilePathDic.end()) it->second.UpdateTime(dt);
    }
    const bool allLanded = !AnyTileFalling();

    updateTimer += dt;
    // Once per cell a falling piece passes (a pitch at the falling speed: about 0.12 s), so a line that
    // forms during a long fall is seen while the rest still falls.
    if (updateTimer >= (board.tileH + board.verticalSpacing) / fallingSpeed)
    {
        updateTimer = 0;
        if (!allLanded)
        {
            m_turn.matches.HandleMatches(false, false, true);
            needCheckFinish = true;
        }
    }
    else if (!allLanded)
        needCheckFinish = true;

    const int currentLimit = m_turn.counters.moves.Left();
    // The wait below is counted from zero once the last move is spent.
    if (currentLimit == 1) updateEndTime = 0;
    if (currentLimit > 0)
    {
        hasHandleMatches = false;
        if (!allLanded) return;
    }
    else
    {
        updateEndTime += dt;
        if (!allLanded)
        {
            // A piece still on its way starts the count again, so the board must stay landed for
            // more than a second in one stretch before hasHandleMatches is set.
            updateEndTime = 0;
            return;
        }
        if (updateEndTime > 1.0f) hasHandleMatches = true;
    }

    // Raised by GravityRoutine and on the frames with falling pieces, and lowered here, so the
    // closing steps below run once per landing and not on each quiet frame.
    if (!needCheckFinish) return;
    needCheckFinish = false;

    OnTileGravityEnd(false);
    // Broken covers leave the records before matches are looked for below, so the search sees
    // those cells uncovered.
    OnTileDataGravityEnd();

    bool quiet = false;
    if (m_turn.flags.Get(Flag::AwardBooster))
    {
        m_turn.level.CheckEndGame();
        m_turn.flags.Set(Flag::OnRoundPlay, false);
    }
    else if (!m_turn.matches.HandleMatches(false, true, true) && !m_turn.flags.Get(Flag::PendingDropTile))
    {
        quiet = true;
        // The move is over: the board is quiet. A cloud may grow into a free cell.
        m_turn.spawned.ExpandCloud();
        m_turn.flags.Set(Flag::OnRoundPlay, false);
        m_turn.flags.Set(Flag::CloudHasExploded, false);
        m_turn.hints.accSuggestedMatchTime = 0;
        m_turn.hints.accCheckRegeneratingTime = 0;
        // The final hooks are given operaType, so they must run before it is set back to None.
        OnTileGravityEnd(true);
        m_turn.input.operaType = OperationType::None;
        m_turn.props.CheeckAndShowExtra(0.5f);
    }

    // Collectables that reached the bottom leave; the board falls again behind them.
    m_turn.inhabitants.CheckCollectables();
    // Lowered before the next fall starts: a GravityRoutine that still found DropTile set would
    // mark yet another fall as pending. CheckCollectables, just above, raises PendingDropTile when
    // a piece has left, so that fall begins in this same frame.
    m_turn.flags.Set(Flag::DropTile, false);
    if (m_turn.flags.Get(Flag::PendingDropTile))
    {
        m_turn.flags.Set(Flag::PendingDropTile, false);
        ApplyGravity();
        return;
    }
    // Once the board has settled from a move, the monsters take their step; a line they free falls
    // first, and the end of the level is looked at once that has settled too.
    if (quiet && !m_turn.input.checkOnMoveEnd && m_turn.inhabitants.MoveMonsters() &&
        (m_turn.flags.Get(Flag::DropTile) || m_turn.flags.Get(Flag::OnRoundPlay)))
        return;
    m_turn.level.CheckEndGame();
    m_turn.inhabitants.CheckCreateCollectables();
    if (!m_turn.input.checkOnMoveEnd)
    {
        m_turn.factory.ChangeChangeableCandy();
        // Set last, so the steps that belong to a move's end run once. When a monster's step frees
        // a line, the return above leaves this unset; the next quiet closing asks MoveMonsters
        // again, and it passes over those listed in movedMonsters.
        m_turn.input.checkOnMoveEnd = true;
    }
    m_turn.hints.ClearSuggestedMatch();
}

void BoardGravity::OnTileMoveEnd(Tile* tile)
{
    if (!tile || !tile->GetGameObject().ActiveInHierarchy()) return;
    const float now = static_cast<float>(engine::Time::TimeSinceStart());
    // A piece without an entry gets 0 here, so its first landing is measured from the start of the
    // clock.
    float& last = tileAnimTimeDic[tile->GetInstanceID()];
    // Landings of one piece in quick succession are announced once. After one at 10.0 s, a landing
    // at 10.5 s is dropped and one at 10.7 s is announced. A dropped landing does not move the
    // mark, so it does not lengthen the pause.
    if (now - last > 0.633f)
    {
        last = now;
        if (m_turn.listeners.onTileLanded) m_turn.listeners.onTileLanded(*tile);
    }
}

void BoardGravity::OnTileGravityEnd(bool terminus)
{
    const OperationType operation = m_turn.input.operaType;
    for (const engine::Ref<Tile>& ref : m_turn.board.tiles)
        if (Tile* t = ref.Get())
        {
            if (terminus)
                t->OnTerminusGravityEnd(operation);
            else
                t->OnGravityEnd();
        }
    OnMultiTileGravityEnd(terminus, operation);
}

void BoardGravity::OnMultiTileGravityEnd(bool terminus, OperationType operation)
{
    // A hook may send an owner back to its pool; the list is walked on a copy.
    const std::vector<engine::Ref<MultiTile>> owners = m_turn.board.multiTiles;
    // An owner that an earlier hook has sent away is still in the copy, so each is tested again
    // just before its turn.
    for (const engine::Ref<MultiTile>& ref : owners)
        if (MultiTile* owner = ref.Get(); owner && owner->GetGameObject().ActiveInHierarchy())
        {
            if (terminus)
                owner->OnTerminusGravityEnd(operation);
            else
                owner->OnGravityEnd();
        }
}

void BoardGravity::OnTileDataGravityEnd()
{
    CandyLevel* level = m_turn.board.level.get();
    if (!level) return;
    // Holes have no record, hence the null test. The cover type stays in place while the cover is
    // breaking and is cleared only here, together with the mark.
    for (auto& cell : level->tiles)
        if (cell && cell->coverBreaking)
        {
            cell->coverType = CoverType::None;
            cell->coverBreaking = false;
        }
}

} // namespace Pombrel::Game::Scenes
