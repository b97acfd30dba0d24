// The board's fall: pieces settle on the board list round by round, then play their paths as move sequences;
// the per-frame watch closes the move once everything has landed.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/match3/pieces/ObjectPool.h"
#include "game/match3/scene/CandyGameScene.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// Cell (3, 2) becomes "3_2"; the fall renames each piece it moves this way.
std::string CellName(int x, int y)
{
    return std::to_string(x) + "_" + std::to_string(y);
}

// A TeleportFromAndTo cell passes both this test and IsToType: it receives pieces from one
// teleport and sends them on through another.
bool IsFromType(TeleportType t)
{
    return t == TeleportType::PassFrom || t == TeleportType::TeleportFrom ||
           t == TeleportType::TeleportFromAndTo;
}

bool IsToType(TeleportType t)
{
    return t == TeleportType::PassTo || t == TeleportType::TeleportTo || t == TeleportType::TeleportFromAndTo;
}

// A vine that still holds, or a curtain over the cell: nothing enters or leaves it.
bool IsBlocked(const CandyLevelTile* cell)
{
    // A missing record is not blocked as such; callers that care about holes test for null
    // themselves.
    if (!cell) return false;
    const bool vine = cell->coverType == CoverType::Vine || cell->coverType == CoverType::Vine2;
    return (vine && !cell->coverBreaking) || cell->topCoverType == TopCoverType::Curtain;
}

std::int64_t NowMilliseconds()
{
    // The engine's clock, so that a replay of the same frames lands pieces at the same moments.
    return static_cast<std::int64_t>(std::llround(engine::Time::UnscaledTime() * 1000.0));
}
} // namespace

// --- Paths ---------------------------------------------------------------------------------------

CandyGameScene::TilePath::TilePath(Tile* t, CandyGameScene* scene, std::function<void(Tile*)> callback)
    : tile(t), completeCallback(std::move(callback)), m_scene(scene)
{
    if (scene) root = scene->rootObject;
}

// Puts the path back to armed: index -1 means it has steps to come but has not started. Delay and
// queued sequences are left alone, so the caller sets a new delay, and SetIndex(0) clears the old
// sequences when the fall starts.
void CandyGameScene::TilePath::Reset()
{
    path.clear();
    directions.clear();
    isNewTile = false;
    isFinish = false;
    currentIndex = -1;
    currentTime = 0;
}

void CandyGameScene::TilePath::UpdateTime(float /*deltaTime*/)
{
    if (isFinish) return;
    // Starts an armed path on the first watch frame that sees it. The delay is handed to the
    // sequence, so no time is counted here, and on later frames the index has moved on and nothing
    // happens.
    if (currentIndex == -1) SetIndex(0, nullptr, delay);
}

// Time for one step. The speed grows with the step's index in the path, so a long fall gets
// quicker as it goes, and diagonal and teleport steps are then scaled by their own factors.
float CandyGameScene::TilePath::StepDuration(int index) const
{
    if (!m_scene || index < 0 || index >= static_cast<int>(directions.size())) return 0;
    const float pitch = m_scene->tileH + m_scene->verticalSpacing;
    // With a pitch of 1, a speed of 5 and an acceleration of 1, step 0 takes 0.2 seconds and step
    // 5 takes 1 / (5 + 5) = 0.1.
    float d = pitch / (fallingSpeed + fallingAcceleratedSpeed * static_cast<float>(index));
    const MoveDirection dir = directions[static_cast<std::size_t>(index)];
    if (dir == MoveDirection::DownLeft || dir == MoveDirection::DownRight) d *= moveLeftOrRightTimeMultiple;
    if (dir == MoveDirection::Teleport) d *= teleportTimeMultiple;
    return d;
}

// Sums the steps alone; the delay before the fall is not included.
float CandyGameScene::TilePath::TotalDuration() const
{
    float total = 0;
    for (int i = 0; i < static_cast<int>(directions.size()); ++i)
        total += StepDuration(i);
    return total;
}

// Turns a board position into one for a local move by shifting between the parent and the scene
// root. Rotation and scale of the parent are not applied, so it relies on the parent having
// neither.
engine::Vector3 CandyGameScene::TilePath::GetLocalPath(engine::Vector3 point) const
{
    Tile* t = tile.Get();
    engine::Vector3 parent;
    if (t)
        if (engine::Transform* p = t->GetTransform().GetParent()) parent = p->GetPosition();
    const engine::Vector3 rootPos = root ? root->GetPosition() : engine::Vector3{};
    return point - parent + rootPos - engine::Vector3{0, 0.7f, 0};
}

// An index of -1 arms the path, 0 starts it afresh, and a higher one queues the steps added since
// the last call. All steps from the index to the end go into one sequence, and currentIndex then
// equals the path length, which marks them as handed out.
void CandyGameScene::TilePath::SetIndex(int index, engine::Sequence* sequence, float startDelay)
{
    Tile* t = tile.Get();
    if (!t || !m_scene) return;
    if (index == -1)
    {
        currentIndex = -1;
        currentDuration = startDelay;
        // A new piece stays out of sight until its fall starts.
        if (isNewTile && t->mainTrans) t->mainTrans->GetGameObject().SetActive(false);
        return;
    }
    if (index == 0)
    {
        // Sequences left from an earlier fall would pull the piece along its old path, so they go
        // before the new ones are made.
        for (engine::Sequence& s : m_queue)
            s.Kill();
        m_queue.clear();
    }
    engine::Sequence* seq = sequence;
    if (index < static_cast<int>(path.size()) && !seq)
    {
        engine::Sequence created = engine::Tweens::Sequence();
        // Created paused, because an earlier sequence of the same piece may still be playing.
        created.SetTarget(t->GetTransform()).Pause().SetDelay(startDelay);
        if (m_scene->tileDropCurve)
            created.SetEase(m_scene->tileDropCurve);
        else
            created.SetEase(engine::Ease::Linear);
        // The path lives in its scene's map for the whole level, so it can be reached by its piece.
        CandyGameScene* scene = m_scene;
        engine::Ref<Tile> piece = tile;
        created.OnComplete(
            [scene, piece]
            {
                if (!piece) return;
                const auto it = scene->tilePathDic.find(piece->GetInstanceID());
                if (it != scene->tilePathDic.end()) it->second.OnSequenceComplete();
            });
        m_queue.push_back(created);
        // The pointer stays good for the rest of the call, as nothing else is added to the queue
        // before it is last used.
        seq = &m_queue.back();
    }
    for (int i = index; i < static_cast<int>(path.size()); ++i)
    {
        currentIndex = i;
        AppendStep(*seq, i);
    }
    // After a path of 3 steps this is 3. If a later fall makes the path 5 long, 3 < 5 tells
    // CheckAppendingAnim that steps 3 and 4 still have to be queued.
    currentIndex = std::max(index, static_cast<int>(path.size()));
    // Plays at once only when it is first in the queue; otherwise OnSequenceComplete starts it
    // when its turn comes.
    if (seq && !m_queue.empty() && &m_queue.front() == seq) seq->Play();
}

// Adds one step in one of three forms: the entrance of a new piece, a teleport, or a plain move.
// Needs a live piece and an index valid in both path and directions, which SetIndex and the fall
// provide.
void CandyGameScene::TilePath::AppendStep(engine::Sequence& seq, int index)
{
    Tile* t = tile.Get();
    const float d = StepDuration(index);
    currentDuration = d;
    const engine::Vector3 point = path[static_cast<std::size_t>(index)];
    const MoveDirection dir = directions[static_cast<std::size_t>(index)];
    engine::Ref<Tile> piece = tile;
    CandyGameScene* scene = m_scene;
    if (index == 0 && isNewTile)
    {
        // The new piece comes into view in its generator cell, sliding down into place.
        const float pitch = scene->tileH + scene->verticalSpacing;
        // Run by the sequence after its delay, not while the path is built, so the piece stays
        // hidden until its turn. Values are captured by copy because this call has long returned
        // by then.
        seq.AppendCallback(
            [piece, point, pitch]
            {
                if (!piece) return;
                piece->GetTransform().SetPosition(point);
                if (engine::Transform* body = piece->mainTrans.Get())
                {
                    body->GetGameObject().SetActive(true);
                    // The piece itself stands in its final cell from the start and just its body
                    // slides. With a pitch of 1, the body begins 0.5 above the cell at 0.4 of its
                    // size.
                    body->SetLocalPosition({0, pitch * 0.5f, 0});
                    body->SetLocalScale({0.4f, 0.4f, 1});
                }
            });
        if (t->mainTrans)
        {
            seq.Append(
                engine::DOLocalMove(*t->mainTrans, engine::Vector3::zero(), d).SetEase(engine::Ease::Linear));
            seq.Join(engine::DOScale(*t->mainTrans, 1.0f, d).SetEase(engine::Ease::OutQuad));
        }
        else
            seq.AppendInterval(d);
        // The other forms must not follow, or the entrance would be played twice.
        return;
    }
    if (dir == MoveDirection::Teleport)
    {
        seq.AppendCallback(
            [scene, piece, point, d]
            {
                if (!piece) return;
                // A copy sinks out of sight where the piece was, while the piece rises at the exit.
                auto* pooled = piece->GetGameObject().GetComponent<Core::PooledObject>();
                // Without a pool there is no copy, and the piece simply vanishes here and grows at
                // the exit.
                if (pooled && pooled->pool)
                    if (engine::GameObject* obj = pooled->pool->GetObject())
                        if (Tile* copy = obj->GetComponent<Tile>())
                        {
                            // Must come before the piece is moved below, since the copy takes over
                            // the position the piece is about to leave.
                            copy->GetTransform().SetPosition(piece->GetTransform().GetPosition());
                            engine::Ref<Tile> copyRef(copy);
                            if (copy->mainTrans)
                                engine::DOScale(*copy->mainTrans, 0.0f, d * 0.9f)
                                    .OnComplete([scene, copyRef] { scene->ReturnObject(copyRef.Get()); });
                            else
                                scene->ReturnObject(copy);
                        }
                piece->GetTransform().SetPosition(point);
                if (piece->mainTrans) piece->mainTrans->SetLocalScale({0, 0, 1});
            });
        if (t->mainTrans)
            seq.Append(engine::DOScale(*t->mainTrans, 1.0f, d));
        else
            seq.AppendInterval(d);
        return;
    }
    seq.Append(engine::DOLocalMove(t->GetTransform(), GetLocalPath(point), d).SetEase(engine::Ease::Linear));
}

// Queues steps that a new fall has added to a piece already moving. Landed paths, armed ones
// (which UpdateTime will start with all their steps) and those with nothing new are passed over.
void CandyGameScene::TilePath::CheckAppendingAnim()
{
    if (isFinish || currentIndex < 0 || currentIndex >= static_cast<int>(path.size())) return;
    SetIndex(currentIndex, nullptr, 0);
}

// Only the front sequence is ever played, so the one that just ended is the front. The piece has
// landed when the queue runs empty.
void CandyGameScene::TilePath::OnSequenceComplete()
{
    if (!m_queue.empty()) m_queue.erase(m_queue.begin());
    if (!m_queue.empty())
    {
        m_queue.front().Play();
        return;
    }
    Finish();
}

// Closes the path: the piece is set exactly on its last cell and its body is made visible, centred
// and full size, whatever the tweens left behind. isFinish is set first, so the callback already
// sees this piece as landed.
void CandyGameScene::TilePath::Finish()
{
    isFinish = true;
    Tile* t = tile.Get();
    if (!t) return;
    if (!path.empty()) t->GetTransform().SetPosition(path.back());
    if (t->mainTrans)
    {
        t->mainTrans->GetGameObject().SetActive(true);
        t->mainTrans->SetLocalPosition(engine::Vector3::zero());
        t->mainTrans->SetLocalScale(engine::Vector3::one());
    }
    FinishTimeStamp = NowMilliseconds();
    if (completeCallback) completeCallback(t);
}

// Returns the path of this piece, making one on first use. The entry is found by instance id and
// kept after landing, so later falls of the same piece use it again. The piece must not be null.
CandyGameScene::TilePath& CandyGameScene::PathFor(Tile* tile)
{
    auto it = tilePathDic.find(tile->GetInstanceID());
    if (it == tilePathDic.end())
        it = tilePathDic
                 .emplace(tile->GetInstanceID(), TilePath(tile, this, [this](Tile* t) { OnTileMoveEnd(t); }))
                 .first;
    return it->second;
}

// Unlike PathFor, this does not create an entry; a piece that has had no path gives null.
const CandyGameScene::TilePath* CandyGameScene::FindTilePath(const Tile* tile) const
{
    if (!tile) return nullptr;
    const auto it = tilePathDic.find(tile->GetInstanceID());
    return it == tilePathDic.end() ? nullptr : &it->second;
}

// Counts armed paths and those waiting out their delay as falling too, so the move cannot close
// before they have started.
bool CandyGameScene::AnyTileFalling() const
{
    return std::any_of(tilePathDic.begin(), tilePathDic.end(),
                       [](const auto& entry) { return !entry.second.isFinish; });
}

// --- Rules of the fall ---------------------------------------------------------------------------

bool CandyGameScene::IsTeleportFrom(int x, int y) const
{
    const CandyLevelTile* cell = GetCandyLevelTile(x, y);
    return cell && IsFromType(cell->teleportType);
}

bool CandyGameScene::IsTeleportTo(int x, int y) const
{
    const CandyLevelTile* cell = GetCandyLevelTile(x, y);
    return cell && IsToType(cell->teleportType);
}

// Finds the cell a piece moves to in one step, or -1 if it must stay. A teleport entrance is tried
// first and excludes the rest, then straight down, then the two diagonals. It changes nothing on
// the board.
int CandyGameScene::GetMoveDownIndex(int x, int y, bool checkTileEmpty) const
{
    const Tile* piece = GetTile(x, y);
    if (!piece || piece->IsSpecialBlock() || piece->lockGravity) return -1;
    const int width = level->width;
    const CandyLevelTile* cell = GetCandyLevelTile(x, y);
    if (cell)
    {
        if (IsBlocked(cell)) return -1;
        if (IsFromType(cell->teleportType))
        {
            // In a cell that is both exit and entrance, teleportIndex names the cell that feeds
            // it, so the way out is held in teleport2Index.
            const int target = cell->teleportType == TeleportType::TeleportFromAndTo ? cell->teleport2Index
                                                                                     : cell->teleportIndex;
            const CandyLevelTile* exit = level->Cell(target);
            // A target off the board or in a hole takes nothing.
            if (target < 0 || target >= static_cast<int>(tiles.size()) || !exit) return -1;
            if (GetTileAt(target) || exit->topCoverType == TopCoverType::Curtain) return -1;
            return target;
        }
        // A border under the cell stops diagonal moves as well as the straight one.
        if (cell->bottomBorder) return -1;
    }
    if (!CheckBoardY(y + 1)) return -1;
    const CandyLevelTile* below = GetCandyLevelTile(x, y + 1);
    // A hole has no cell to fall into; pieces pass it by diagonally like any obstacle.
    if (below)
    {
        if (below->topCoverType == TopCoverType::Curtain) return -1;
        if (below->topBorder && !IsFromType(below->teleportType)) return -1;
        // A teleport exit takes no piece from the cell above it. When the straight way is closed
        // by this or by a piece, the diagonals below are still tried.
        if ((!checkTileEmpty || !GetTile(x, y + 1)) && !below->topBorder && !IsToType(below->teleportType))
            return x + width * (y + 1);
    }

    // Left is tried first, so when both sides are open the piece goes left.
    for (const int side : {-1, 1})
    {
        const int sx = x + side;
        const int sy = y + 1;
        if (!CheckBoardX(sx)) continue;
        const CandyLevelTile* diag = GetCandyLevelTile(sx, sy);
        if (!diag) continue;
        if (checkTileEmpty && GetTile(sx, sy)) continue;
        // Generators and teleport exits have their own supply, and a curtain lets nothing in.
        if (diag->isGenerator || diag->topCoverType == TopCoverType::Curtain || IsToType(diag->teleportType))
            continue;
        if (below)
        {
            // A border between the cell below and the side cell closes the diagonal, whichever of
            // the two cells holds it.
            if (side < 0 && (diag->rightBorder || below->leftBorder)) continue;
            if (side > 0 && (diag->leftBorder || below->rightBorder)) continue;
        }

        // The side is taken only when nothing can fall into it from straight above.
        bool take = false;
        int cx = sx;
        int cy = y;
        // Climbs the side column, starting beside the piece. For a piece at (3, 2) with (3, 3)
        // filled, the side cell is (2, 3) and the climb starts at (2, 2). If it leaves the top
        // without meeting a source, the result at width 9 is 2 + 9 * 3 = 29. The guard ends the
        // climb when teleports lead round in a ring.
        for (int guard = 0; guard <= static_cast<int>(tiles.size()); ++guard)
        {
            if (cy < 0)
            {
                take = true;
                break;
            }
            const CandyLevelTile* up = GetCandyLevelTile(cx, cy);
            const CandyLevelTile* under = GetCandyLevelTile(cx, cy + 1);
            const Tile* upPiece = GetTile(cx, cy);
            // A hole, a border, a special block or a blocked cell cuts off whatever is higher up,
            // so the side cell can be filled diagonally.
            if (!up || up->bottomBorder || (under && under->topBorder) ||
                (upPiece && upPiece->IsSpecialBlock()) || IsBlocked(up))
            {
                take = true;
                break;
            }
            // A generator will feed the column from above, so the side cell is left to it.
            if (up->isGenerator) break;
            if (IsToType(up->teleportType))
            {
                const int source = up->teleportIndex;
                if (source < 0 || source >= static_cast<int>(tiles.size()))
                {
                    take = true;
                    break;
                }
                const Tile* sourcePiece = GetTileAt(source);
                if (sourcePiece)
                {
                    // The exit is fed by the piece at its source. The side is free only if that
                    // piece is unable to leave.
                    take = sourcePiece->IsSpecialBlock() || IsBlocked(level->Cell(source)) ||
                           IsTileCoverCurtain(source);
                    break;
                }
                // The source is empty, so the climb goes on from the cell above it: source 21 at
                // width 9 is (3, 2), and the next cell looked at is (3, 1).
                cx = source % width;
                cy = source / width - 1;
                continue;
            }
            // A piece that can move will drop straight down this column and has the better claim.
            if (upPiece) break;
            --cy;
        }
        if (take) return sx + width * sy;
    }
    return -1;
}

// Runs one round of the fall on the board list and records each move as a path step, without
// animating anything. Returns whether a piece moved.
bool CandyGameScene::ApplyGravityInternal(int round)
{
    bool moved = false;
    const int width = level->width;
    const float pitch = tileH + verticalSpacing;
    // Goes from the bottom row up, so a freed cell is seen by the row above in the same round.
    // With a gap at row 5, the pieces at rows 4 and 3 both move down in a single round and the
    // column stays closed up.
    for (int y = level->height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
        {
            const int target = GetMoveDownIndex(x, y, true);
            if (target < 0) continue;
            Tile* piece = GetTile(x, y);
            const int tx = target % width;
            const int ty = target / width;
            tiles[static_cast<std::size_t>(x + width * y)].Reset();
            tiles[static_cast<std::size_t>(target)] = piece;
            // Coordinates change together with the slot, since IndexOf and the later rounds rely
            // on them.
            piece->x = tx;
            piece->y = ty;
            piece->GetGameObject().SetName(CellName(tx, ty));

            TilePath& path = PathFor(piece);
            // A piece still in motion is neither landed nor armed, so it skips this and just gets
            // further steps behind those it is playing.
            if (path.isFinish || path.currentIndex == -1)
            {
                // A fresh fall: a landed path starts over; one armed this run keeps its steps.
                if (path.isFinish) path.Reset();
                if (path.path.empty())
                {
                    // The delay is the time the earlier rounds take at base speed: with a pitch of
                    // 1, a speed of 5 and round 3 it is 0.6 seconds. It is set with the first step
                    // alone, so a piece waits until the way in front of it has opened.
                    path.delay = pitch * static_cast<float>(round) / fallingSpeed;
                    path.SetIndex(-1, nullptr, 0);
                }
            }
            // Any target other than the three cells in the row below counts as a teleport.
            MoveDirection dir = MoveDirection::Teleport;
            if (ty == y + 1 && tx == x)
                dir = MoveDirection::Down;
            else if (ty == y + 1 && tx == x + 1)
                dir = MoveDirection::DownRight;
            else if (ty == y + 1 && tx == x - 1)
                dir = MoveDirection::DownLeft;
            // Directions and path grow together, because a step is read from both lists by the
            // same index.
            path.directions.push_back(dir);
            path.path.push_back(tilePositions[static_cast<std::size_t>(target)]);
            moved = true;
        }
    return moved;
}

// Runs one round of filling empty generator cells. Returns whether a piece was made, which keeps
// the rounds going.
bool CandyGameScene::CreateTilesInternal(int round)
{
    bool created = false;
    const int width = level->width;
    const float pitch = tileH + verticalSpacing;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < level->height; ++y)
        {
            CandyLevelTile* cell = GetCandyLevelTile(x, y);
            if (!cell || !cell->isGenerator || GetTile(x, y)) continue;
            // A generator below the top row waits if the cell above can supply it, either with a
            // piece about to fall in or as an empty generator itself. Of two stacked generators
            // the upper one thus makes the pieces and the lower one receives them.
            if (!cell->topBorder && y != 0)
            {
                const CandyLevelTile* above = GetCandyLevelTile(x, y - 1);
                const Tile* abovePiece = GetTile(x, y - 1);
                if (above && !above->bottomBorder)
                {
                    const bool willFallIn = abovePiece && !abovePiece->IsSpecialBlock() && !IsBlocked(above);
                    const bool emptyGenerator = !abovePiece && above->isGenerator;
                    if (willFallIn || emptyGenerator) continue;
                }
            }
            Tile* piece = CreateTile(x, y, true, &cell->availableGeneratorTypes,
                                     &cell->availableGeneratorTypesWeighting,
                                     &cell->availableGeneratorTypesWeightingSpecial);
            // A cell that gets no piece stays empty and does not count, so it cannot keep the
            // rounds running.
            if (!piece) continue;
            TilePath& path = PathFor(piece);
            // The path entry may hold an earlier fall, and its steps would otherwise be played
            // before the new one.
            path.Reset();
            path.isNewTile = true;
            path.delay = pitch * static_cast<float>(round) / fallingSpeed;
            path.SetIndex(-1, nullptr, 0);
            // The first step leads to the piece's own cell; the direction gives it the time of a
            // normal step, and AppendStep plays it as an entrance.
            path.directions.push_back(MoveDirection::Down);
            path.path.push_back(tilePositions[static_cast<std::size_t>(x + width * y)]);
            created = true;
        }
    return created;
}

// Marks the round as in play at once, although the routine may first have to wait for the flags
// that block a drop.
void CandyGameScene::ApplyGravity()
{
    SetFlag(Flag::MatchCandy, true);
    SetFlag(Flag::OnRoundPlay, true);
    StartRoutine(GravityRoutine());
}

// Settles the whole board in data first, with no wait between the rounds, and leaves the visible
// fall to the paths and UpdateTileMove.
engine::Routine CandyGameScene::GravityRoutine()
{
    while (GetFlags(Flag::BlockDropItemFlags))
        co_await engine::NextFrame();
    // Tested after the wait, as the level may have been taken away during it.
    if (!level) co_return;
    // If a fall is still running, this one is worked out now and another is asked for when
    // everything has landed.
    if (GetFlag(Flag::DropTile) || GetFlag(Flag::ExplodeColorBombWithBomb))
        SetFlag(Flag::PendingDropTile, true);
    SetFlag(Flag::DropTile, true);
    ClearSuggestedMatch();
    // Every round moves or creates at least one piece; a level whose teleports pass pieces round
    // in a ring would never stop, so the rounds are capped.
    const int maxRounds = 4 * static_cast<int>(tiles.size()) + 4;
    int round = 0;
    for (; round < maxRounds; ++round)
    {
        // Pieces move before new ones are made, so generators see the cells this round has freed.
        const bool moved = ApplyGravityInternal(round);
        const bool created = CreateTilesInternal(round);
        if (!moved && !created) break;
    }
    if (round == maxRounds)
        engine::Log::Error("CandyGameScene: the fall of level " + std::to_string(level->id) +
                           " did not settle after " + std::to_string(maxRounds) + " rounds");
    // Hands new steps to pieces already in motion; armed paths are started by the next
    // UpdateTileMove.
    UpdatePlayingTilePath();
    // Asks for the closing check even when nothing moved, so that DropTile is cleared in that case
    // too.
    needCheckFinish = true;
}

void CandyGameScene::UpdatePlayingTilePath()
{
    for (auto& [id, path] : tilePathDic)
        path.CheckAppendingAnim();
}

// --- The per-frame watch -------------------------------------------------------------------------

void CandyGameScene::UpdateTileMove()
{
    // Each frame this starts armed paths and looks for matches among falling pieces. Once all have
    // landed, it closes the fall: pieces are told, broken covers cleared, matches sought, and then
    // either a pending fall starts or the move ends.
    const float dt = engine::Time::DeltaTime();
    // Starting a path may land or start others (callbacks), so the keys are taken first.
    m_pathKeys.clear();
    for (const auto& [id, path] : tilePathDic)
        if (!path.isFinish) m_pathKeys.push_back(id);
    for (const std::int64_t id : m_pathKeys)
    {
        // Looked up again because a callback run for an earlier key may have changed the map.
        const auto it = tilePathDic.find(id);
        if (it != tilePathDic.end()) it->second.UpdateTime(dt);
    }
    // Taken after the paths have been started, so landings caused by that are counted.
    const bool allLanded = !AnyTileFalling();

    updateTimer += dt;
    if (updateTimer >= fallingSpeed / (tileH + verticalSpacing))
    {
        updateTimer = 0;
        if (!allLanded)
        {
            HandleMatches(false, false, true);
            needCheckFinish = true;
        }
    }
    else if (!allLanded)
        needCheckFinish = true;

    if (currentLimit == 1) updateEndTime = 0;
    if (currentLimit > 0)
    {
        hasHandleMatches = false;
        if (!allLanded) return;
    }
    else
    {
        // With no moves left, this measures how long the board has been still. A fall sets it back
        // to zero, and more than one second of quiet sets hasHandleMatches.
        updateEndTime += dt;
        if (!allLanded)
        {
            updateEndTime = 0;
            return;
        }
        if (updateEndTime > 1.0f) hasHandleMatches = true;
    }

    // Lets the closing steps run once per fall instead of on each quiet frame. The flag is cleared
    // before the steps, since they may start a new fall that sets it again.
    if (!needCheckFinish) return;
    needCheckFinish = false;

    OnTileGravityEnd(false);
    // Broken covers are cleared before HandleMatches, so the search sees those cells as open.
    OnTileDataGravityEnd();

    if (GetFlag(Flag::AwardBooster))
    {
        CheckEndGame();
        SetFlag(Flag::OnRoundPlay, false);
    }
    else if (!HandleMatches(false, true, true) && !GetFlag(Flag::PendingDropTile))
    {
        // The move is over: the board is quiet.
        SetFlag(Flag::OnRoundPlay, false);
        SetFlag(Flag::CloudHasExploded, false);
        accSuggestedMatchTime = 0;
        accCheckRegeneratingTime = 0;
        // Must come before operaType is reset, because the pieces are given the operation that
        // started the move.
        OnTileGravityEnd(true);
        operaType = OperationType::None;
    }

    // Cleared before ApplyGravity below; a fall that found it still set would mark itself as
    // pending once more.
    SetFlag(Flag::DropTile, false);
    if (GetFlag(Flag::PendingDropTile))
    {
        SetFlag(Flag::PendingDropTile, false);
        ApplyGravity();
        // The end of the game and the changeable pieces are left until the pending fall has
        // landed.
        return;
    }
    CheckEndGame();
    if (!checkOnMoveEnd)
    {
        // Done once, then held back until checkOnMoveEnd is cleared again.
        ChangeChangeableCandy();
        checkOnMoveEnd = true;
    }
    ClearSuggestedMatch();
}

// Reports a landing, but for each piece not again until more than 0.633 seconds after the last
// report. With reports at 10.0, a landing at 10.5 is silent and one at 10.7 is reported. Inactive
// pieces are ignored.
void CandyGameScene::OnTileMoveEnd(Tile* tile)
{
    if (!tile || !tile->GetGameObject().ActiveInHierarchy()) return;
    const float now = static_cast<float>(engine::Time::TimeSinceStart());
    float& last = tileAnimTimeDic[tile->GetInstanceID()];
    if (now - last > 0.633f)
    {
        last = now;
        if (onTileLanded) onTileLanded(*tile);
    }
}

// Tells each piece on the board that the fall has ended. The last fall of a move calls it twice,
// first as an ordinary end and then with terminus set.
void CandyGameScene::OnTileGravityEnd(bool terminus)
{
    for (const engine::Ref<Tile>& ref : tiles)
        if (Tile* t = ref.Get())
        {
            if (terminus)
                t->OnTerminusGravityEnd(operaType);
            else
                t->OnGravityEnd();
        }
}

void CandyGameScene::OnTileDataGravityEnd()
{
    if (!level) return;
    // Clears the covers that DestroyCovers marked as broken. Until this point they keep their
    // type, so the cell still shows what was hit during the move; empty records are passed over.
    for (auto& cell : level->tiles)
        if (cell && cell->coverBreaking)
        {
            cell->coverType = CoverType::None;
            cell->coverBreaking = false;
        }
}

} // namespace Pombrel::Game::Scenes
