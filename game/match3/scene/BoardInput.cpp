// A touch on the board: selecting a piece, swapping it with a neighbour by a second tap or a drag, moving it
// into an empty cell, tapping a special, and booking the move.
#include "game/match3/scene/BoardInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/pieces/Blank.h"
#include "game/match3/pieces/BombBoosterExtension.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/Combo.h"
#include "game/match3/pieces/ExplosionData.h"
#include "game/match3/pieces/FlyCandyCombo.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/pieces/StripedCandyExtension.h"
#include "game/match3/scene/TurnContext.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"
#include "game/services/ads/CPAdManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// The name follows the cell, column first: the piece at column 3, row 5 is called 3_5.
std::string CellName(int x, int y)
{
    return std::to_string(x) + "_" + std::to_string(y);
}

// Runs `arrived` when the tween completes and `cutShort` when it is killed before that.
void OnEnd(engine::Tween& tween, std::function<void()> arrived, std::function<void()> cutShort)
{
    // Both callbacks outlive this call, so they share the flag through a shared_ptr. Completion
    // sets it first, which keeps a kill after arrival from running `cutShort` as well: at most one
    // of the two handlers runs.
    auto done = std::make_shared<bool>(false);
    tween.OnComplete(
        [done, arrived = std::move(arrived)]
        {
            *done = true;
            if (arrived) arrived();
        });
    tween.OnKill(
        [done, cutShort = std::move(cutShort)]
        {
            if (!*done && cutShort) cutShort();
        });
}

// Striped, wrapped and fly candies go off when tapped.
bool TapFires(const Candy* candy)
{
    return candy && candy->CanClickExplode();
}
} // namespace

// --- Hits ----------------------------------------------------------------------------------------

Tile* BoardInput::GetRaycastTile(engine::Vector2 screenPoint) const
{
    // The hit is computed, not cast: the world point is turned back into a column and a row by
    // inverting the grid's layout, so the result depends on tile size and spacing matching how the
    // pieces are laid out.
    const CandyBoard& board = m_turn.board;
    if (!board.level) return nullptr;
    const engine::Camera* camera =
        m_turn.level.BoardCamera() ? m_turn.level.BoardCamera() : engine::Camera::Main();
    if (!camera) return nullptr;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // Every cell's piece and blank marker cover the cell; the piece answers first.
    const float pitchX = board.tileW + board.horizontalSpacing;
    const float pitchY = board.tileH + board.verticalSpacing;
    const float centerY = board.boardCenter ? board.boardCenter->GetPosition().y : 0.0f;
    // Columns are centred on world x = 0. With 9 columns and a pitch of 1, world x = -4 gives
    // column 0, and 0.4 gives 4.4, which rounds to column 4.
    const int x = static_cast<int>(
        std::lround((world.x + pitchX * static_cast<float>(board.level->width - 1) / 2.0f) / pitchX));
    // Rows count downwards while world y grows upwards, hence the subtraction. With 9 rows, a
    // pitch of 1 and the centre at 0, world y = 4 is row 0 and -4 is row 8.
    const int y = static_cast<int>(std::lround(
        (centerY + pitchY * static_cast<float>(board.level->height - 1) / 2.0f - world.y) / pitchY));
    // This must come before the index is built: a column equal to the width would otherwise turn
    // into the first cell of the next row.
    if (!board.CheckBoardX(x) || !board.CheckBoardY(y)) return nullptr;
    const std::size_t index = static_cast<std::size_t>(x + board.level->width * y);
    Tile* best = nullptr;
    const auto consider = [&best](Tile* t)
    {
        if (!t || !t->GetGameObject().ActiveInHierarchy()) return;
        // Only a strictly higher priority replaces the current best, so on a tie the one
        // considered first, the blank marker, stays.
        if (!best || t->HitPriority() > best->HitPriority()) best = t;
    };
    if (index < board.blanks.size()) consider(board.blanks[index].Get());
    consider(board.GetTileAt(static_cast<int>(index)));
    return best;
}

Tile* BoardInput::GetRaycastTile() const
{
    const engine::Vector3 p = engine::Input::MousePosition();
    return GetRaycastTile(engine::Vector2{p.x, p.y});
}

// --- Selection -----------------------------------------------------------------------------------

void BoardInput::ShowSelection(Tile* tile)
{
    engine::Transform* fx = selectedTileFx.Get();
    if (!fx || !tile) return;
    // A glide started by MoveSelectionFx may still be running on the marker. Left alone, it would
    // pull the marker off the new piece and hide it on arrival.
    engine::DOKill(*fx);
    fx->SetPosition(tile->GetTransform().GetPosition());
    fx->GetGameObject().SetActive(true);
}

void BoardInput::HideSelection()
{
    if (engine::Transform* fx = selectedTileFx.Get()) fx->GetGameObject().SetActive(false);
}

void BoardInput::SetSortingOrder(Tile* tile, int order)
{
    if (tile && tile->mainRenderer) tile->mainRenderer->sortingOrder = order;
}

// --- The frame's input ---------------------------------------------------------------------------

void BoardInput::HandleInput()
{
    if (m_turn.flags.Any(TurnFlags::BlockUserInputFlags)) return;
    const CandyBoard& board = m_turn.board;
    if (engine::Input::GetMouseButtonDown(0))
    {
        // A selected piece that has left the board meanwhile (a thrown note or shoe took its cell) is no
        // selection: kept, it would swallow every later press.
        if (selectedTile && board.IndexOf(selectedTile.Get()) < 0)
        {
            selectedTile.Reset();
            HideSelection();
        }
        Tile* hit = GetRaycastTile();
        if (hit)
        {
            // Returns before `drag` is raised, so a press on a special block neither selects nor
            // starts a drag.
            if (hit->IsSpecialBlock()) return;
            const int idx = board.IndexOf(hit);
            if (selectedTile)
                HandleInputSwap(hit, false);
            else
            {
                // An index below zero means the hit is not among the board's pieces, for instance
                // the marker of an empty cell. Such a cell can be a swap's target but never the
                // first selection.
                if (idx < 0 || board.IsCoveredTile(hit->x, hit->y)) return;
                // A tutorial's step takes presses on its own tiles only.
                if (!m_turn.guide.AllowsPress(idx)) return;
                selectedTile = hit;
                ShowSelection(hit);
            }
        }
        drag = true;
    }
    if (engine::Input::GetMouseButtonUp(0))
    {
        drag = false;
        // A press that swapped has already emptied the selection, so its release does nothing
        // here. A press that only selected leaves the piece in place, and the release then counts
        // as a tap on it.
        if (selectedTile && selectedTile->GetGameObject().ActiveInHierarchy()) HandleInputClick();
    }
    // A drag swaps as soon as the pointer enters another cell, without waiting for the release. A
    // swap that stands or fails clears the selection, so one drag cannot go on to swap a second
    // pair.
    if (drag && selectedTile)
    {
        Tile* hit = GetRaycastTile();
        if (hit && hit != selectedTile.Get()) HandleInputSwap(hit, true);
    }
}

// Validates first and animates afterwards: the two pieces trade places in the board's data, the
// result is tested for a combo or a line, and either the swap is kept and handed to FinishSwap or
// the data is put back and InvalidSwap plays the refusal.
void BoardInput::HandleInputSwap(Tile* hitTile, bool isDrag)
{
    Tile* selected = selectedTile.Get();
    if (!selected || !hitTile || hitTile == selected || hitTile->IsSpecialBlock()) return;

    CandyBoard& board = m_turn.board;
    const int idx = board.IndexOf(hitTile);
    if (idx < 0)
    {
        if (m_turn.level.InTestMode() || hitTile->Kind() != TileKind::Blank) return;
        // The marker's position in `blanks` is its cell index, the same row by row numbering
        // GetRaycastTile uses, so it can be passed on as the target cell.
        const auto it = std::find_if(board.blanks.begin(), board.blanks.end(),
                                     [hitTile](const engine::Ref<Blank>& b) { return b.Get() == hitTile; });
        if (it == board.blanks.end()) return;
        Blank* blank = it->Get();
        if (!blank->PosHasBeenOccupied())
            HandleBlankInputSwapInner(blank, static_cast<int>(it - board.blanks.begin()), false);
        return;
    }
    if (board.IsCoveredTile(hitTile->x, hitTile->y)) return;
    const int index = board.IndexOf(selected);
    if (index < 0) return;
    const int width = board.level->width;
    // Cells are numbered row by row: with a width of 9, index 23 is column 5, row 2.
    const int sx = index % width, sy = index / width;
    const int hx = idx % width, hy = idx / width;
    if (!board.AreOpenNeighbours(sx, sy, hx, hy))
    {
        // Not a neighbour: a tap moves the selection there, a drag leaves it.
        if (isDrag || !m_turn.guide.AllowsPress(idx)) return;
        selectedTile = hitTile;
        ShowSelection(hitTile);
        return;
    }

    // While a tutorial runs, only the swap its step asks for.
    if (!m_turn.guide.AllowsSwap(index, idx)) return;

    // Both positions are read before anything moves, because each is the other piece's destination
    // and, after a refused swap, the place to return to.
    const engine::Vector3 selectedPos = selected->GetTransform().GetPosition();
    const engine::Vector3 hitPos = hitTile->GetTransform().GetPosition();

    SwapPriority priority = SwapPriority::NormalSwap;
    // The combo is looked up while both pieces still stand in their old cells; the board is
    // changed only afterwards, in either branch.
    std::shared_ptr<Combo> combo = m_turn.matches.comboDetector.GetCombo(hitTile, selected, priority);
    if (!combo)
    {
        // An ordinary swap stands only when it makes a line at one of the two cells.
        board.SetTile(hitTile, sx, sy);
        board.SetTile(selected, hx, hy);
        std::vector<engine::Ref<Tile>> found;
        SwapPriority unused = SwapPriority::NormalSwap;
        // The second cell is tested only when the first has no line. What was found is dropped,
        // since HandleMatches is called again once the pieces have landed.
        const bool valid =
            m_turn.matches.HasMatch(hx, hy, found, unused) || m_turn.matches.HasMatch(sx, sy, found, unused);
        if (!valid)
        {
            // Both cells are restored before the refusal is animated, so the board's data never
            // keeps a swap that was turned down.
            board.SetTile(selected, sx, sy);
            board.SetTile(hitTile, hx, hy);
            InvalidSwap(selected, selectedPos, hitPos, hitTile, hitPos);
            return;
        }
    }
    else
    {
        // A combo needs no line, so the cells are exchanged without a test.
        board.SetTile(hitTile, sx, sy);
        board.SetTile(selected, hx, hy);
    }

    SetSortingOrder(selected, 11);
    // Stays raised for the length of the glide. FinishSwap lowers it on arrival and also when the
    // tween is killed, so an interrupted glide does not leave it set.
    m_turn.flags.Set(Flag::SwapTile, true);
    m_turn.floors.ExtendFloorWhenSwappingTile(selected, hitTile);
    selected->GetGameObject().SetName(CellName(hx, hy));
    hitTile->GetGameObject().SetName(CellName(sx, sy));
    lastSelectedTile = selected;
    // The remembered coordinates are the cells the pieces moved to, not the ones they came from.
    lastSelectedTileX = hx;
    lastSelectedTileY = hy;
    // A piece that is no candy leaves the colour of an earlier swap in place, so read the colour
    // together with the piece.
    if (const Candy* c = selected->AsCandy()) lastSelectedCandyColor = c->color;
    lastOtherSelectedTile = hitTile;
    lastOtherSelectedTileX = sx;
    lastOtherSelectedTileY = sy;
    if (const Candy* c = hitTile->AsCandy()) lastOtherSelectedCandyColor = c->color;
    selectedTile.Reset();
    // Reward pieces are counted here only for a combo; a tapped one is counted in
    // HandleInputClick.
    if (combo)
    {
        RecordBoosterUse(hitTile);
        RecordBoosterUse(selected);
    }

    // Both glides last equally long, so only the selected piece's tween carries the callbacks that
    // continue the turn.
    engine::Tween move = engine::DOMove(selected->GetTransform(), hitPos, dragSwapDuration);
    engine::DOMove(hitTile->GetTransform(), selectedPos, dragSwapDuration);
    FinishSwap(move, hitPos, selected, combo);
}

void BoardInput::MoveSelectionFx(engine::Vector3 towards)
{
    engine::Transform* fx = selectedTileFx.Get();
    if (!fx) return;
    engine::Ref<engine::Transform> fxRef(fx);
    engine::DOMove(*fx, towards, dragSwapDuration)
        .OnComplete(
            [fxRef]
            {
                if (fxRef) fxRef->GetGameObject().SetActive(false);
            });
}

void BoardInput::FinishSwap(engine::Tween& move, engine::Vector3 towards, Tile* selected,
                            std::shared_ptr<Combo> combo)
{
    MoveSelectionFx(towards);
    engine::Ref<Tile> selectedRef(selected);
    // With a combo, matches are handled first, then the combo resolves, and last CloseTurnIfIdle
    // makes sure the board settles. An ordinary swap needs only the matches. Both lower SwapTile
    // before doing any of this.
    if (combo)
        OnEnd(
            move,
            [this, selectedRef, combo]
            {
                m_turn.flags.Set(Flag::SwapTile, false);
                m_turn.matches.HandleMatches(true, false, false);
                SetSortingOrder(selectedRef.Get(), 10);
                combo->Resolve(m_turn.pieces, m_turn.board.tiles);
                CloseTurnIfIdle();
            },
            [this] { m_turn.flags.Set(Flag::SwapTile, false); });
    else
        OnEnd(
            move,
            [this, selectedRef]
            {
                m_turn.flags.Set(Flag::SwapTile, false);
                SetSortingOrder(selectedRef.Get(), 10);
                m_turn.matches.HandleMatches(true, false, true);
            },
            [this] { m_turn.flags.Set(Flag::SwapTile, false); });
    // The move is booked as the glide starts, not when it lands, so it stays spent even if the
    // tween is killed on the way.
    PerformMove();
    operaType = OperationType::Swap;
    m_turn.guide.OnMoveMade();
}

// Plays a refused swap as two legs of 0.08 seconds, out and back. The caller must have restored
// the board's data already, since only transforms are moved here. SwapTile stays raised over both
// legs and drops at the end or when either leg is killed.
void BoardInput::InvalidSwap(Tile* moving, engine::Vector3 movingHome, engine::Vector3 towards, Tile* other,
                             engine::Vector3 otherHome)
{
    SetSortingOrder(moving, 11);
    m_turn.flags.Set(Flag::SwapTile, true);
    engine::Ref<Tile> movingRef(moving);
    engine::Ref<Tile> otherRef(other);
    const auto returnHome = [this, movingRef, otherRef, movingHome, otherHome]
    {
        // The piece may be gone by the time the first leg ends. There is nothing to bring back
        // then, but the flag still has to come down.
        if (!movingRef)
        {
            m_turn.flags.Set(Flag::SwapTile, false);
            return;
        }
        engine::Tween back = engine::DOMove(movingRef->GetTransform(), movingHome, dragSwapDuration);
        if (otherRef) engine::DOMove(otherRef->GetTransform(), otherHome, dragSwapDuration);
        OnEnd(
            back,
            [this, movingRef]
            {
                m_turn.flags.Set(Flag::SwapTile, false);
                SetSortingOrder(movingRef.Get(), 10);
            },
            [this] { m_turn.flags.Set(Flag::SwapTile, false); });
    };
    engine::Tween out = engine::DOMove(moving->GetTransform(), towards, dragSwapDuration);
    // With two pieces the way back hangs on the other piece's tween; with an empty target cell
    // there is no such tween, so it hangs on the moving piece's own.
    if (other)
    {
        engine::Tween in = engine::DOMove(other->GetTransform(), movingHome, dragSwapDuration);
        OnEnd(in, returnHome, [this] { m_turn.flags.Set(Flag::SwapTile, false); });
    }
    else
        OnEnd(out, returnHome, [this] { m_turn.flags.Set(Flag::SwapTile, false); });
    MoveSelectionFx(towards);
    selectedTile.Reset();
    ThreeMatchSoundManager::PlaySound("Error");
}

// The one-piece form of HandleInputSwap: the piece's old cell becomes empty and the blank's cell
// takes it. The same rule applies, so without a combo or a line the piece goes back.
void BoardInput::HandleBlankInputSwapInner(Blank* blank, int blankIdx, bool /*isDrag*/)
{
    Tile* selected = selectedTile.Get();
    CandyBoard& board = m_turn.board;
    if (!selected || !blank || !board.level) return;
    const int width = board.level->width;
    const int index = board.IndexOf(selected);
    if (index < 0) return;
    const int sx = index % width, sy = index / width;
    const int bx = blankIdx % width, by = blankIdx / width;
    if (!board.AreOpenNeighbours(sx, sy, bx, by) || !m_turn.guide.AllowsSwap(index, blankIdx)) return;

    const engine::Vector3 selectedPos = selected->GetTransform().GetPosition();
    const engine::Vector3 blankPos = blank->GetTransform().GetPosition();

    SwapPriority priority = SwapPriority::NormalSwap;
    std::shared_ptr<Combo> combo = m_turn.matches.comboDetector.GetCombo(blank, selected, priority);
    board.SetTile(nullptr, sx, sy);
    board.SetTile(selected, bx, by);
    if (!combo)
    {
        std::vector<engine::Ref<Tile>> found;
        SwapPriority unused = SwapPriority::NormalSwap;
        if (!m_turn.matches.HasMatch(bx, by, found, unused) &&
            !m_turn.matches.HasMatch(sx, sy, found, unused))
        {
            // Undoes the trial placement: the target cell is empty again and the piece is back in
            // its own cell before it glides there and home.
            board.SetTile(nullptr, bx, by);
            board.SetTile(selected, sx, sy);
            InvalidSwap(selected, selectedPos, blankPos, nullptr, blankPos);
            return;
        }
    }
    SetSortingOrder(selected, 11);
    m_turn.flags.Set(Flag::SwapTile, true);
    selected->GetGameObject().SetName(CellName(bx, by));
    lastSelectedTile = selected;
    lastSelectedTileX = bx;
    lastSelectedTileY = by;
    if (const Candy* c = selected->AsCandy()) lastSelectedCandyColor = c->color;
    // No second piece took part, so the reference is emptied, while the coordinates still tell
    // which cell was left.
    lastOtherSelectedTile.Reset();
    lastOtherSelectedTileX = sx;
    lastOtherSelectedTileY = sy;
    selectedTile.Reset();
    if (combo) RecordBoosterUse(selected);

    engine::Tween move = engine::DOMove(selected->GetTransform(), blankPos, dragSwapDuration);
    FinishSwap(move, blankPos, selected, combo);
}

void BoardInput::HandleInputClick()
{
    Tile* selected = selectedTile.Get();
    if (!selected) return;
    const Candy* candy = selected->AsCandy();
    // A plain candy (and any special whose tap the board does not resolve) stays selected.
    if (!TapFires(candy) || !m_turn.guide.AllowsTap(m_turn.board.IndexOf(selected))) return;
    // Booked before the blast, so the move's counters, the reset monsters and the CanExpendCloud
    // flag are in place when the explosion runs.
    PerformMove();
    operaType = OperationType::Click;
    switch (candy->Kind())
    {
    case TileKind::StripedCandy:
        // A vertical stripe clears its column; any other direction clears its row.
        if (static_cast<const StripedCandy*>(candy)->direction == StripeDirection::Vertical)
            StripedCandyExtension::ExplodeColumn(selected->x, selected->y, m_turn.pieces, false, false);
        else
            StripedCandyExtension::ExplodeRow(selected->x, selected->y, m_turn.pieces, false, false);
        break;
    case TileKind::WrappedCandy:
        BombBoosterExtension::Explode(selected->x, selected->y, m_turn.pieces,
                                      m_turn.board.HasFloor(selected), false, false, nullptr);
        break;
    case TileKind::FlyCandy:
    {
        // The tap borrows the combo's own resolution with only one of its pieces filled in.
        FlyCandyCombo takeOff;
        takeOff.tileA = selected;
        takeOff.Resolve(m_turn.pieces, m_turn.board.tiles);
        break;
    }
    default:
        break;
    }
    m_turn.explosions.BuzzRootObject(0.2f);
    RecordBoosterUse(selected);
    HideSelection();
    selectedTile.Reset();
    m_turn.guide.OnMoveMade();
}

void BoardInput::CloseTurnIfIdle()
{
    // Whatever the combo did, the move closes through a fall: a combo that started nothing (or
    // removed nothing) must still let the board settle, check the end and give input back.
    if (m_turn.flags.Get(Flag::DropTile) || m_turn.flags.Get(Flag::OnRoundPlay) ||
        m_turn.flags.Any(TurnFlags::BlockDropItemFlags) || m_turn.flags.Get(Flag::ExplodeColorBombWithBomb) ||
        m_turn.flags.Get(Flag::ExplodeColorBombWithCandy))
        return;
    m_turn.gravity.ApplyGravity();
}

void BoardInput::PerformMove()
{
    m_turn.hints.ClearSuggestedMatch();
    m_turn.inhabitants.OnMove();
    const CandyLevel* level = m_turn.board.level.get();
    // Levels with another kind of limit skip all the counters below, yet still clear the hint, let
    // the monsters step again and mark the move's end as pending.
    if (level && level->limitType == LimitType::Moves)
    {
        LevelCounters& counters = m_turn.counters;
        counters.moves.Spend();
        ++counters.usePerform;
        ++counters.movesUsed;
        if (m_turn.factory.needCreateCollectable) ++m_turn.factory.waitToCreateCollectable;
        m_turn.factory.CanChangeChangeableCandy = true;
        m_turn.explosions.CanExpendCloud = true;
        // Nearly out of moves from the fifth level on, with an advert to pay for it: the gift balloon, once.
        if (!m_turn.level.InTestMode() && counters.moves.Left() <= 3 && !m_turn.counters.hasShowBallon &&
            m_turn.level.LevelNumber() > 4 && Quindle::CPAdManager::HasInstance() &&
            Quindle::CPAdManager::Instance()->hasCachedAds(Quindle::ADType::Reward))
        {
            // Set before the level type is checked, so a bonus level uses up its one chance
            // silently and this block is not entered again.
            m_turn.counters.hasShowBallon = true;
            // The bonus levels have no balloon.
            if (level->levelType != LevelType::Bonus && m_turn.listeners.onShowBallon)
                m_turn.listeners.onShowBallon();
        }
    }
    checkOnMoveEnd = false;
}

void BoardInput::RecordBoosterUse(Tile* tile)
{
    // BoardProps::CreateProp sets generateByReward on the pieces it places; pieces without it are
    // not counted. A colour bomb is also left out when generateByBooster is set.
    if (!tile || !tile->generateByReward) return;
    const TileKind k = tile->Kind();
    const bool counted =
        k == TileKind::StripedCandy || k == TileKind::WrappedCandy ||
        (k == TileKind::ColorBomb && !static_cast<const CandyColorBomb*>(tile)->generateByBooster);
    if (counted) ++m_turn.counters.usedRewardBoosters;
}

void BoardInput::FindMatchCandy()
{
    m_turn.explosions.CanExpendCloud = true;
    // The pieces are gathered first and exploded in one call, so the board's list is not changed
    // while it is being walked. No match is required: CanExplodeTile alone decides.
    ExplosionData data;
    for (const engine::Ref<Tile>& ref : m_turn.board.tiles)
        if (m_turn.explosions.CanExplodeTile(ref.Get())) data.tiles.push_back(ref);
    data.explosionType = ExplosionType::Bomb;
    m_turn.explosions.ExplodeTiles(data);
    m_turn.gravity.ApplyGravity();
}

void BoardInput::Reset()
{
    // Only the references and the drag are cleared. The remembered coordinates, colours and
    // `operaType` keep their last values, so check the references before using them.
    drag = false;
    selectedTile.Reset();
    lastSelectedTile.Reset();
    lastOtherSelectedTile.Reset();
    HideSelection();
}

} // namespace Pombrel::Game::Scenes
