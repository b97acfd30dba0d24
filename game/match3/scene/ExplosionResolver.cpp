// Explosions on the board: which pieces a request catches, what each cell goes through, its layers' hits
// through the blocker table, and the delayed detonation of a caught colour bomb.
#include "game/match3/scene/ExplosionResolver.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/match3/blockers/BlockerRegistry.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/ColorBombWithCandyCombo.h"
#include "game/match3/pieces/FlyCandy.h"
#include "game/match3/pieces/FlyCandyCombo.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/pieces/StripedCandyExtension.h"
#include "game/match3/pieces/WrappedCandy.h"
#include "game/match3/scene/TurnContext.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
bool Contains(const std::vector<Tile*>& list, const Tile* tile)
{
    return std::find(list.begin(), list.end(), tile) != list.end();
}
} // namespace

std::string ExplosionResolver::NewExplosionId()
{
    // Unique within the run; shaped like the GUID texts the requests carry.
    ++m_explosionSerial;
    // The fixed part takes 24 characters and the serial at least 12 hex digits, 37 with the
    // terminator. Serial 26 ends in 00000000001a.
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012llx",
                  static_cast<unsigned long long>(m_explosionSerial));
    return text;
}

// The filter for pieces caught by another piece's blast. Pieces that a request names itself do not
// pass through here; ExplodeTiles checks them for the lock and for collectables.
bool ExplosionResolver::CanExplodeTile(const Tile* tile) const
{
    // A locked piece is held by the combo that is spending it.
    if (!tile || !tile->destructable || tile->lockExplosion || tile->IsCollectable()) return false;
    switch (tile->Kind())
    {
    // Each special carries its own newCandyProtected flag, so the kind has to be known before the
    // cast.
    case TileKind::StripedCandy:
        return !static_cast<const StripedCandy*>(tile)->newCandyProtected;
    case TileKind::WrappedCandy:
        return !static_cast<const WrappedCandy*>(tile)->newCandyProtected;
    case TileKind::FlyCandy:
        return !static_cast<const FlyCandy*>(tile)->newCandyProtected;
    case TileKind::ColorBomb:
        return !static_cast<const CandyColorBomb*>(tile)->newCandyProtected;
    default:
        return true;
    }
}

// Works in two passes: first the whole chain is collected, then each piece explodes. Exploding
// empties cells, so collecting and exploding together would compute later blasts on a board
// already changed.
void ExplosionResolver::ExplodeTiles(const ExplosionData& data)
{
    const CandyBoard& board = m_turn.board;
    if (!board.level) return;
    const int width = board.level->width;
    std::vector<Tile*> exploded;
    const auto take = [&](Tile* p, int cell)
    {
        if (p->lockExplosion || p->IsCollectable()) return;
        // A covered piece goes on the list without its blast, because ExplodeSingleTile will hit
        // its cover and leave the piece in place.
        if (board.IsCoveredTile(cell % width, cell / width))
        {
            if (!Contains(exploded, p)) exploded.push_back(p);
        }
        else
            FindExplodeTileRecursive(p, exploded);
    };
    for (const engine::Ref<Tile>& ref : data.tiles)
    {
        Tile* p = ref.Get();
        if (!p) continue;
        p->isExplod = false;
        p->isShouldExploded = false;
        // A piece may sit in the cached slots instead of the board's. One found in neither has no
        // cell to explode and is skipped.
        int cell = board.IndexOf(p);
        if (cell < 0) cell = board.IndexOfCached(p);
        if (cell < 0) continue;
        take(p, cell);
    }
    if (data.tilesPos)
        for (const engine::Vector2Int& pos : *data.tilesPos)
        {
            Tile* p = board.GetTile(pos.x, pos.y);
            if (!p) continue;
            p->isExplod = false;
            p->isShouldExploded = false;
            take(p, pos.x + width * pos.y);
        }
    // An earlier entry can remove a later one from the board, for example through a striped
    // candy's line. ExplodeSingleTile looks the cell up again and drops a piece that has none.
    for (Tile* p : exploded)
    {
        if (!p) continue;
        SingleExplosionData single;
        single.id = data.id;
        single.tile = p;
        single.tilePos = p->pos();
        single.explosionType = data.explosionType;
        // Decided for each piece: the request has to carry the floor and the board has to let this
        // piece extend it.
        single.floorAffect = data.floorAffect && board.CouldExtendFloor(p);
        // Lets a caught colour bomb go off by itself later; ExplodeTileNonRecursive switches this
        // off.
        single.checkColorBombExplode = true;
        single.showParticle = data.showParticle;
        single.explosionSelf = data.explosionSelf;
        ExplodeSingleTile(single);
    }
    // Played once for the request, however many pieces went.
    if (!data.sound.empty()) ThreeMatchSoundManager::PlaySound(data.sound);
}

// Adds the piece and whatever its blast sets off, depth first. A piece is listed before its own
// blast is followed, and listed pieces are skipped, which ends the recursion: if striped A catches
// striped B, B finds A on the list and stops.
void ExplosionResolver::FindExplodeTileRecursive(Tile* tile, std::vector<Tile*>& exploded)
{
    if (!tile) return;
    const CandyBoard& board = m_turn.board;
    const std::vector<engine::Ref<Tile>> blast = tile->Explode();
    if (!Contains(exploded, tile)) exploded.push_back(tile);
    for (const engine::Ref<Tile>& ref : blast)
    {
        Tile* t = ref.Get();
        if (!t || !CanExplodeTile(t) || Contains(exploded, t)) continue;
        exploded.push_back(t);
        int cell = board.IndexOf(t);
        if (cell < 0) cell = board.IndexOfCached(t);
        // A caught piece on a covered cell explodes, but its own area is not followed.
        if (cell >= 0 && !board.IsCoveredTile(cell % board.level->width, cell / board.level->width))
            FindExplodeTileRecursive(t, exploded);
    }
}

// Takes the listed pieces without asking for their blast areas. Locked and collectable pieces are
// turned away in ExplodeSingleTile, and the request's sound is not played here.
void ExplosionResolver::ExplodeTileNonRecursive(const ExplosionData& data)
{
    for (const engine::Ref<Tile>& ref : data.tiles)
    {
        Tile* p = ref.Get();
        if (!p || !p->destructable) continue;
        SingleExplosionData single;
        single.id = data.id;
        single.tile = p;
        single.tilePos = p->pos();
        single.explosionType = data.explosionType;
        single.floorAffect = data.floorAffect;
        single.checkColorBombExplode = false;
        ExplodeSingleTile(single);
    }
}

// Takes one piece through its explosion. The order matters: blockers and departing fly candies
// leave early, curtains stop the rest, and on an uncovered cell the layers are hit before the
// piece gives up its slot.
void ExplosionResolver::ExplodeSingleTile(const SingleExplosionData& data)
{
    Tile* tile = data.tile.Get();
    if (!tile)
    {
        engine::Log::Warning("ExplodeSingleTile, data.tile = null");
        return;
    }
    CandyBoard& board = m_turn.board;
    // At most one of the two indexes is set. It tells later which list to clear, and the steps
    // meant for pieces on the board proper, the striped line and the floor, ask for i1.
    const int i1 = board.IndexOf(tile);
    const int i2 = i1 >= 0 ? -1 : board.IndexOfCached(tile);
    const int cell = i1 >= 0 ? i1 : i2;
    // A collectable leaves the board only at the bottom or on a collector.
    if (cell < 0 || tile->lockExplosion || tile->IsCollectable()) return;
    const int width = board.level->width;
    const int x = cell % width;
    const int y = cell / width;
    const CandyLevelTile* record = board.level->Cell(cell);

    // Blockers on an uncovered cell take the hit by their own rules, and nothing else happens to the cell.
    if (!board.IsCoveredTile(x, y) && m_turn.blockerHits.HitOwnCell(*tile, data.explosionType)) return;

    // A fly candy set off on its own cell takes off rather than just bursting.
    if (data.explosionSelf && i1 >= 0 && tile->Kind() == TileKind::FlyCandy &&
        !board.IsTileCoverCurtain(cell) && !board.IsCoveredTile(x, y))
    {
        // Set before the flight resolves, so that the combo can see that the candy is being
        // replaced.
        if (data.explosionType == ExplosionType::Replace) tile->isReplace = true;
        FlyCandyCombo flight;
        flight.tileA = tile;
        flight.Resolve(m_turn.pieces, board.tiles);
        // The combo takes over the candy here; none of the layer or removal steps below run for
        // it.
        return;
    }

    // This starts the wait and does not end the call: without a curtain the bomb still goes
    // through the steps below. The record must exist and be uncovered.
    if (data.checkColorBombExplode && record && record->coverType == CoverType::None &&
        tile->Kind() == TileKind::ColorBomb)
        m_turn.level.RunRoutine(DelayExplodeColorBomb(engine::Ref<Tile>(tile)));

    // Pieces under a curtain ignore explosions.
    if (board.IsTileCoverCurtain(cell)) return;

    // A Replace explosion clears the piece alone: no listener, effect, state update or layer hit,
    // and a cover keeps its strength.
    const bool replace = data.explosionType == ExplosionType::Replace;
    if (!board.IsCoveredTile(x, y))
    {
        if (!replace)
        {
            // These steps run while the piece still holds its slot. DestroyCovers reads the board
            // at x, y to name the source of a neighbour hit, so clearing the slot earlier would
            // lose that source.
            if (m_turn.listeners.onTileExploded) m_turn.listeners.onTileExploded(*tile);
            ShowExplosionFx(*tile);
            tile->UpdateGameState(m_turn.counters.gameState);
            DestroyCovers(x, y, data.explosionType);
            DestroyElements(x, y, data.explosionType);
            m_turn.blockerHits.HitNeighbours(*tile, data.explosionType);
        }
        TargetAction(tile, replace);
        if (i1 >= 0)
        {
            // A striped candy sends its line from the cell it stood on: a vertical stripe takes
            // the column, otherwise the row. The floor flag travels with it, so the line can carry
            // the floor too.
            if (tile->Kind() == TileKind::StripedCandy)
            {
                if (static_cast<StripedCandy*>(tile)->direction == StripeDirection::Vertical)
                    StripedCandyExtension::ExplodeColumn(x, y, m_turn.pieces, false, data.floorAffect);
                else
                    StripedCandyExtension::ExplodeRow(x, y, m_turn.pieces, false, data.floorAffect);
            }
            // Once the slot is empty, IndexOf no longer finds the piece here, which keeps a second
            // request from exploding it again.
            board.tiles[static_cast<std::size_t>(i1)].Reset();
        }
        // Reported for every piece that leaves an uncovered cell by this path, Replace included.
        m_turn.bonus.OnSpecialExploded(*tile, x, y);
        // A blast that carries the floor spreads it onto the cell it took a piece from.
        if (data.floorAffect && i1 >= 0) m_turn.floors.ExtendFloor(i1);
        if (i2 >= 0) board.cachedTiles[static_cast<std::size_t>(i2)].Reset();
        return;
    }
    // The cover takes the hit; the piece stays.
    if (!replace) DestroyCovers(x, y, data.explosionType);
}

// Holds a reference and not a bare pointer, because the piece can disappear during the frames it
// waits. The resolver itself has to outlive the routine, as the wait reads the flags through it.
engine::Routine ExplosionResolver::DelayExplodeColorBomb(engine::Ref<Tile> tile)
{
    const auto* bomb = tile && tile->Kind() == TileKind::ColorBomb
                           ? static_cast<const CandyColorBomb*>(tile.Get())
                           : nullptr;
    // A missing or already exploded bomb gets one frame before the wait goes on; ExplodeColorBomb
    // then checks the piece again.
    if (!bomb || bomb->isExploded) co_await engine::NextFrame();
    // Holds the detonation until no drop is running or pending, so that the combo picks its
    // candies on a settled board.
    co_await engine::WaitWhile(
        [this] { return m_turn.flags.Get(Flag::DropTile) || m_turn.flags.Get(Flag::PendingDropTile); });
    ExplodeColorBomb(tile.Get());
}

// Resolves the bomb as a combo with no second piece set. The isExploded test keeps a bomb reached
// twice, say by a blast and by its delayed routine, from going off again.
bool ExplosionResolver::ExplodeColorBomb(Tile* tile)
{
    if (!tile || tile->Kind() != TileKind::ColorBomb || static_cast<CandyColorBomb*>(tile)->isExploded)
        return false;
    auto combo = std::make_shared<ColorBombWithCandyCombo>();
    combo->tileA = tile;
    combo->Resolve(m_turn.pieces, m_turn.board.tiles);
    return true;
}

void ExplosionResolver::BuzzRootObject(float duration)
{
    engine::Camera* camera = m_turn.level.BoardCamera() ? m_turn.level.BoardCamera() : engine::Camera::Main();
    if (!camera) return;
    engine::Transform& t = camera->GetTransform();
    // An earlier shake is stopped first, so that two do not pull at the camera together.
    engine::DOKill(t);
    // The shake moves x and y; depth is read now so that the end can restore it.
    const float z = t.GetPosition().z;
    engine::Ref<engine::Transform> ref(&t);
    engine::DOShakePosition(t, duration, engine::Vector3{0.1f, 0.1f, 0}, 20, 30, false, true)
        .OnComplete(
            [ref, z]
            {
                // Returns to x = 0, y = 0 and not to the position at the start, so shakes that
                // interrupt each other cannot add up to a drift. The reference covers a camera
                // destroyed in the meantime.
                if (ref) ref->SetPosition({0, 0, z});
            });
}

void ExplosionResolver::ShowExplosionFx(const Tile& tile)
{
    const engine::Vector3 at = tile.GetTransform().GetPosition();
    // Wrapped and fly candies have their burst here; other kinds show nothing at this step.
    switch (tile.Kind())
    {
    case TileKind::WrappedCandy:
        m_turn.ShowEffect(BoardEffect::WrappedBlast, at);
        ThreeMatchSoundManager::PlaySound("CandyWrap");
        break;
    case TileKind::FlyCandy:
        m_turn.ShowEffect(BoardEffect::FlyCross, at);
        ThreeMatchSoundManager::PlaySound("CandyWrap");
        break;
    default:
        break;
    }
}

void ExplosionResolver::TargetActionWithoutAnim(Tile* tile)
{
    m_turn.goalTargets.TargetActionWithoutAnim(tile);
}

void ExplosionResolver::TargetAction(Tile* tile, bool onlyDestroySelf)
{
    m_turn.goalTargets.TargetAction(tile, onlyDestroySelf);
}

// --- Cell layers ---------------------------------------------------------------------------------

void ExplosionResolver::DestroyCovers(int x, int y, ExplosionType explosionType)
{
    CandyBoard& board = m_turn.board;
    CandyLevelTile* cell = board.GetCandyLevelTile(x, y);
    // A cover in the middle of breaking takes no second hit, and the blast does not pass it to the
    // neighbours either.
    if (!cell || cell->coverBreaking) return;
    if (const BlockerKind* cover = board.blockers->Find(cell->coverType))
    {
        // The last number is the cell index, x + width * y: on a board 9 wide, cell (4, 2) is 22.
        BlockerHit hit{m_turn.pieces, *cell, x, y, x + board.level->width * y, explosionType};
        cover->Hit(hit);
        // A covered cell absorbs the blast, so the covers beside it are not touched.
        return;
    }
    // An uncovered cell: the blast reaches the covers next to it that take their neighbours' hits, to
    // the left, above, below and to the right.
    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{0, 1}, std::pair{1, 0}})
    {
        CandyLevelTile* next = board.GetCandyLevelTile(x + dx, y + dy);
        if (!next || next->coverBreaking) continue;
        const BlockerKind* cover = board.blockers->Find(next->coverType);
        // A neighbour without a cover, or whose rules do not take side hits, stays as it is.
        if (!cover || !cover->GetRules().takesNeighbourHits) continue;
        BlockerHit hit{m_turn.pieces, *next, x + dx, y + dy, x + dx + board.level->width * (y + dy),
                       explosionType};
        // Marks the hit as coming from the side, so that the cover's rules can tell it from a
        // direct one.
        hit.isNeighbourEffect = true;
        // The exploding piece is still in its slot at this point when ExplodeSingleTile makes the
        // call.
        hit.source = board.GetTile(x, y);
        cover->Hit(hit);
    }
}

void ExplosionResolver::DestroyElements(int x, int y, ExplosionType explosionType)
{
    CandyBoard& board = m_turn.board;
    CandyLevelTile* cell = board.GetCandyLevelTile(x, y);
    if (!cell) return;
    // Kept from before the hit, because the hit may clear or change the element. The goals
    // listener is called if something lay here at the start, even when nothing is left now.
    const ElementType before = cell->elementType;
    if (const BlockerKind* element = board.blockers->Find(before))
    {
        BlockerHit hit{m_turn.pieces, *cell, x, y, x + board.level->width * y, explosionType};
        element->Hit(hit);
    }
    if (before != ElementType::None && m_turn.listeners.onGoalsChanged) m_turn.listeners.onGoalsChanged();
    // Sent for every cell that gets this far, with or without an element; test mode keeps the
    // global event out.
    if (!m_turn.level.InTestMode())
        Quindle::EventManager::Instance().NotifyEvent(Quindle::Constant::Event::ExplosionSingleTile,
                                                      {engine::Vector2Int{x, y}});
}

} // namespace Pombrel::Game::Scenes
