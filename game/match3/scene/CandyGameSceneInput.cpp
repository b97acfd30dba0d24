// A touch on the board: selecting a piece, swapping it with a neighbour by a second tap or a drag, moving it
// into an empty cell, tapping a special, and booking the move.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/pieces/Blank.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/pieces/StripedCandyExtension.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// Turns mouse presses, drags and releases into moves on the board. HandleInput sets selectedTile
// and hands a second piece to HandleInputSwap, which writes the swap into tiles at once, tests it,
// and either restores it and plays InvalidSwap or lets FinishSwap animate it. The array therefore
// runs ahead of the screen: matches and combos are resolved when the tween arrives, while the move
// is charged as it starts. The SwapTile flag spans the animation, and its last tween clears it
// whether it arrives or is cut short. A tap on a striped candy goes through HandleInputClick,
// without a swap.
std::string CellName(int x, int y)
{
    return std::to_string(x) + "_" + std::to_string(y);
}

// Runs `arrived` when the tween completes and `cutShort` when it is killed before that.
void OnEnd(engine::Tween& tween, std::function<void()> arrived, std::function<void()> cutShort)
{
    // Shared by both callbacks, so a kill reported after the tween has completed does not run
    // cutShort as well.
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

// The specials whose tap the board can resolve.
bool TapFires(const Candy* candy)
{
    // The kind test matters beyond the rule itself: HandleInputClick casts to StripedCandy on the
    // strength of it.
    return candy && candy->CanClickExplode() && candy->Kind() == TileKind::StripedCandy;
}
} // namespace

// --- Hits ----------------------------------------------------------------------------------------

Tile* CandyGameScene::GetRaycastTile(engine::Vector2 screenPoint) const
{
    // The cell is worked out from the board's layout, not by a physics query, so a piece in
    // mid-fall is hit at its cell and not where it is drawn.
    if (!level) return nullptr;
    const engine::Camera* camera = mainCamera ? mainCamera.Get() : engine::Camera::Main();
    if (!camera) return nullptr;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // Every cell's piece and blank marker cover the cell; the piece answers first.
    const float pitchX = tileW + horizontalSpacing;
    const float pitchY = tileH + verticalSpacing;
    const float centerY = boardCenter ? boardCenter->GetPosition().y : 0.0f;
    // Inverts the layout, which is centred on x = 0, and rounds to the nearest cell. With 9
    // columns and a pitch of 1, world x 1.3 gives 1.3 + 4 = 5.3, column 5.
    const int x = static_cast<int>(
        std::lround((world.x + pitchX * static_cast<float>(level->width - 1) / 2.0f) / pitchX));
    // Rows count downwards while world y grows upwards, hence the subtraction. With 9 rows, a
    // pitch of 1 and the centre at 0, world y 2 gives 4 - 2 = row 2.
    const int y = static_cast<int>(
        std::lround((centerY + pitchY * static_cast<float>(level->height - 1) / 2.0f - world.y) / pitchY));
    if (!CheckBoardX(x) || !CheckBoardY(y)) return nullptr;
    const std::size_t index = static_cast<std::size_t>(x + level->width * y);
    Tile* best = nullptr;
    const auto consider = [&best](Tile* t)
    {
        if (!t || !t->GetGameObject().ActiveInHierarchy()) return;
        // The strict comparison lets the blank, offered first, keep a tie; the piece wins only
        // with a higher HitPriority.
        if (!best || t->HitPriority() > best->HitPriority()) best = t;
    };
    if (index < blanks.size()) consider(blanks[index].Get());
    consider(GetTileAt(static_cast<int>(index)));
    return best;
}

Tile* CandyGameScene::GetRaycastTile() const
{
    const engine::Vector3 p = engine::Input::MousePosition();
    return GetRaycastTile(engine::Vector2{p.x, p.y});
}

// True for two cells that share an edge with no wall on it. The same cell (distance 0) and
// diagonals (distance 2) fail the sum test, and a missing cell record counts as having no walls.
bool CandyGameScene::AreOpenNeighbours(int x1, int y1, int x2, int y2) const
{
    const int dx = x2 - x1, dy = y2 - y1;
    if (std::abs(dx) + std::abs(dy) != 1) return false;
    const CandyLevelTile* a = GetCandyLevelTile(x1, y1);
    const CandyLevelTile* b = GetCandyLevelTile(x2, y2);
    if (dy != 0)
    {
        // The pair may come in either order, so it is sorted first: the shared edge is the bottom
        // of the upper cell and the top of the lower one.
        const CandyLevelTile* upper = dy > 0 ? a : b;
        const CandyLevelTile* lower = dy > 0 ? b : a;
        return !((upper && upper->bottomBorder) || (lower && lower->topBorder));
    }
    const CandyLevelTile* left = dx > 0 ? a : b;
    const CandyLevelTile* right = dx > 0 ? b : a;
    return !((left && left->rightBorder) || (right && right->leftBorder));
}

// --- Selection -----------------------------------------------------------------------------------

void CandyGameScene::ShowSelection(Tile* tile)
{
    engine::Transform* fx = selectedTileFx.Get();
    if (!fx || !tile) return;
    // A slide started by MoveSelectionFx may still be running; left alone it would carry the
    // marker off the new piece and switch it off on arrival.
    engine::DOKill(*fx);
    fx->SetPosition(tile->GetTransform().GetPosition());
    fx->GetGameObject().SetActive(true);
}

void CandyGameScene::HideSelection()
{
    // Only the marker goes; selectedTile is left for the caller to reset.
    if (engine::Transform* fx = selectedTileFx.Get()) fx->GetGameObject().SetActive(false);
}

void CandyGameScene::SetSortingOrder(Tile* tile, int order)
{
    if (tile && tile->mainRenderer) tile->mainRenderer->sortingOrder = order;
}

// Writes the cell and the piece's own coordinates, not its transform. The cell the piece came from
// is not cleared, so a move takes two calls, one for each cell. An index below zero is ignored.
void CandyGameScene::SetTile(Tile* tile, int x, int y)
{
    const int index = GetTileIndex(x, y);
    if (index < 0) return;
    tiles[static_cast<std::size_t>(index)] = tile;
    if (tile)
    {
        tile->x = x;
        tile->y = y;
    }
}

// --- The frame's input ---------------------------------------------------------------------------

void CandyGameScene::HandleInput()
{
    if (GetFlags(Flag::BlockUserInputFlags)) return;
    if (engine::Input::GetMouseButtonDown(0))
    {
        Tile* hit = GetRaycastTile();
        if (hit)
        {
            // Returning here leaves drag as it was, so a press on a special block starts no drag.
            if (hit->IsSpecialBlock()) return;
            const int idx = IndexOf(tiles, hit);
            // With a piece already selected, this press is the second tap of a swap. Otherwise it
            // makes the first selection, which must be a piece in tiles (a blank marker gives idx
            // -1) and not a covered one.
            if (selectedTile)
                HandleInputSwap(hit, false);
            else
            {
                if (idx < 0 || IsCoveredTile(hit->x, hit->y)) return;
                selectedTile = hit;
                ShowSelection(hit);
            }
        }
        drag = true;
    }
    if (engine::Input::GetMouseButtonUp(0))
    {
        drag = false;
        // A swap made since the press has reset selectedTile, so letting go after a drag does not
        // also count as a tap.
        if (selectedTile && selectedTile->GetGameObject().ActiveInHierarchy()) HandleInputClick();
    }
    // Runs on each frame of the drag, so the swap starts as soon as the pointer enters another
    // cell, before the button is released.
    if (drag && selectedTile)
    {
        Tile* hit = GetRaycastTile();
        if (hit && hit != selectedTile.Get()) HandleInputSwap(hit, true);
    }
}

void CandyGameScene::HandleInputSwap(Tile* hitTile, bool isDrag)
{
    Tile* selected = selectedTile.Get();
    if (!selected || !hitTile || hitTile == selected || hitTile->IsSpecialBlock()) return;

    const int idx = IndexOf(tiles, hitTile);
    // A hit that is not in tiles can only be used if it is a blank marker. Its position in blanks
    // is its cell index, just as in tiles, and a marker whose cell is taken is ignored.
    if (idx < 0)
    {
        if (TestMode || hitTile->Kind() != TileKind::Blank) return;
        const auto it = std::find_if(blanks.begin(), blanks.end(),
                                     [hitTile](const engine::Ref<Blank>& b) { return b.Get() == hitTile; });
        if (it == blanks.end()) return;
        Blank* blank = it->Get();
        if (!blank->PosHasBeenOccupied())
            HandleBlankInputSwapInner(blank, static_cast<int>(it - blanks.begin()), false);
        return;
    }
    if (IsCoveredTile(hitTile->x, hitTile->y)) return;
    const int index = IndexOf(tiles, selected);
    if (index < 0) return;
    const int width = level->width;
    // Cells are stored row by row: on a board 9 wide, index 21 is column 21 % 9 = 3, row 21 / 9 =
    // 2.
    const int sx = index % width, sy = index / width;
    const int hx = idx % width, hy = idx / width;
    if (!AreOpenNeighbours(sx, sy, hx, hy))
    {
        // Not a neighbour: a tap moves the selection there, a drag leaves it.
        if (isDrag) return;
        selectedTile = hitTile;
        ShowSelection(hitTile);
        return;
    }

    // Both positions are read before any tween starts, since they serve as the targets of the
    // moves.
    const engine::Vector3 selectedPos = selected->GetTransform().GetPosition();
    const engine::Vector3 hitPos = hitTile->GetTransform().GetPosition();

    SwapPriority priority = SwapPriority::NormalSwap;
    std::shared_ptr<Combo> combo = comboDetector.GetCombo(hitTile, selected, priority);
    if (!combo)
    {
        // An ordinary swap stands only when it makes a line at one of the two cells.
        SetTile(hitTile, sx, sy);
        SetTile(selected, hx, hy);
        std::vector<engine::Ref<Tile>> found;
        SwapPriority unused = SwapPriority::NormalSwap;
        // hitTile now sits in the selected piece's old cell and the other way round, so a line at
        // either place will do. The first hit ends the test; the collected tiles are not used
        // here.
        const bool valid = HasMatch(hx, hy, found, unused) || HasMatch(sx, sy, found, unused);
        if (!valid)
        {
            // The array has to be back in order before the animation, because InvalidSwap moves
            // only the transforms and never writes tiles.
            SetTile(selected, sx, sy);
            SetTile(hitTile, hx, hy);
            InvalidSwap(selected, selectedPos, hitPos, hitTile, hitPos);
            return;
        }
    }
    else
    {
        // A combo stands without a line, so the exchange is final straight away.
        SetTile(hitTile, sx, sy);
        SetTile(selected, hx, hy);
    }

    // Drawn above its neighbour while the two cross; the callbacks in FinishSwap put the order
    // back to 10.
    SetSortingOrder(selected, 11);
    SetFlag(Flag::SwapTile, true);
    selected->GetGameObject().SetName(CellName(hx, hy));
    hitTile->GetGameObject().SetName(CellName(sx, sy));
    // The coordinates are those of the cells the pieces land in, not the ones they left. A piece
    // that is no candy leaves the remembered colour as it was.
    lastSelectedTile = selected;
    lastSelectedTileX = hx;
    lastSelectedTileY = hy;
    if (const Candy* c = selected->AsCandy()) lastSelectedCandyColor = c->color;
    lastOtherSelectedTile = hitTile;
    lastOtherSelectedTileX = sx;
    lastOtherSelectedTileY = sy;
    if (const Candy* c = hitTile->AsCandy()) lastOtherSelectedCandyColor = c->color;
    // Without this reset a drag still held would start another swap on the next frame.
    selectedTile.Reset();
    if (combo)
    {
        RecordBoosterUse(hitTile);
        RecordBoosterUse(selected);
    }

    // Both tweens last equally long, so the callbacks hang on the selected piece's tween alone.
    engine::Tween move = engine::DOMove(selected->GetTransform(), hitPos, dragSwapDuration);
    engine::DOMove(hitTile->GetTransform(), selectedPos, dragSwapDuration);
    FinishSwap(move, hitPos, selected, combo);
}

void CandyGameScene::MoveSelectionFx(engine::Vector3 towards)
{
    engine::Transform* fx = selectedTileFx.Get();
    if (!fx) return;
    // The marker may be destroyed before the slide is over, so the callback keeps a Ref and tests
    // it.
    engine::Ref<engine::Transform> fxRef(fx);
    engine::DOMove(*fx, towards, dragSwapDuration)
        .OnComplete(
            [fxRef]
            {
                if (fxRef) fxRef->GetGameObject().SetActive(false);
            });
}

// Attaches what happens on arrival and then books the move right away. Since PerformMove runs
// before the tween lands, the limit has already dropped when the matches are handled.
void CandyGameScene::FinishSwap(engine::Tween& move, engine::Vector3 towards, Tile* selected,
                                std::shared_ptr<Combo> combo)
{
    MoveSelectionFx(towards);
    engine::Ref<Tile> selectedRef(selected);
    if (combo)
        OnEnd(
            move,
            [this, selectedRef, combo]
            {
                // The order counts: the flag is dropped first, ordinary matches are handled before
                // the combo resolves, and CloseTurnIfIdle comes last because it judges by the
                // flags the combo has left set.
                SetFlag(Flag::SwapTile, false);
                HandleMatches(true, false, false);
                SetSortingOrder(selectedRef.Get(), 10);
                combo->Resolve(*this, tiles);
                CloseTurnIfIdle();
            },
            [this] { SetFlag(Flag::SwapTile, false); });
    else
        OnEnd(
            move,
            [this, selectedRef]
            {
                SetFlag(Flag::SwapTile, false);
                SetSortingOrder(selectedRef.Get(), 10);
                HandleMatches(true, false, true);
            },
            [this] { SetFlag(Flag::SwapTile, false); });
    PerformMove();
    operaType = OperationType::Swap;
}

void CandyGameScene::InvalidSwap(Tile* moving, engine::Vector3 movingHome, engine::Vector3 towards,
                                 Tile* other, engine::Vector3 otherHome)
{
    SetSortingOrder(moving, 11);
    SetFlag(Flag::SwapTile, true);
    engine::Ref<Tile> movingRef(moving);
    engine::Ref<Tile> otherRef(other);
    const auto returnHome = [this, movingRef, otherRef, movingHome, otherHome]
    {
        // If the moving piece has gone during the way out there is no return leg to clear the
        // flag, so it is cleared here.
        if (!movingRef)
        {
            SetFlag(Flag::SwapTile, false);
            return;
        }
        engine::Tween back = engine::DOMove(movingRef->GetTransform(), movingHome, dragSwapDuration);
        if (otherRef) engine::DOMove(otherRef->GetTransform(), otherHome, dragSwapDuration);
        OnEnd(
            back,
            [this, movingRef]
            {
                SetFlag(Flag::SwapTile, false);
                SetSortingOrder(movingRef.Get(), 10);
            },
            [this] { SetFlag(Flag::SwapTile, false); });
    };
    engine::Tween out = engine::DOMove(moving->GetTransform(), towards, dragSwapDuration);
    if (other)
    {
        // The neighbour heads for the moving piece's home. When there is one, its tween starts the
        // way back; otherwise the moving piece's own tween does.
        engine::Tween in = engine::DOMove(other->GetTransform(), movingHome, dragSwapDuration);
        OnEnd(in, returnHome, [this] { SetFlag(Flag::SwapTile, false); });
    }
    else
        OnEnd(out, returnHome, [this] { SetFlag(Flag::SwapTile, false); });
    MoveSelectionFx(towards);
    selectedTile.Reset();
    ThreeMatchSoundManager::PlaySound("Error");
}

void CandyGameScene::HandleBlankInputSwapInner(Blank* blank, int blankIdx, bool /*isDrag*/)
{
    Tile* selected = selectedTile.Get();
    if (!selected || !blank || !level) return;
    const int width = level->width;
    const int index = IndexOf(tiles, selected);
    if (index < 0) return;
    const int sx = index % width, sy = index / width;
    const int bx = blankIdx % width, by = blankIdx / width;
    if (!AreOpenNeighbours(sx, sy, bx, by)) return;

    const engine::Vector3 selectedPos = selected->GetTransform().GetPosition();
    const engine::Vector3 blankPos = blank->GetTransform().GetPosition();

    SwapPriority priority = SwapPriority::NormalSwap;
    std::shared_ptr<Combo> combo = comboDetector.GetCombo(blank, selected, priority);
    // The old cell becomes empty before the test, so HasMatch sees the board as it would be after
    // the move.
    SetTile(nullptr, sx, sy);
    SetTile(selected, bx, by);
    if (!combo)
    {
        std::vector<engine::Ref<Tile>> found;
        SwapPriority unused = SwapPriority::NormalSwap;
        if (!HasMatch(bx, by, found, unused) && !HasMatch(sx, sy, found, unused))
        {
            // The destination is emptied and the piece written back, which also restores its x and
            // y.
            SetTile(nullptr, bx, by);
            SetTile(selected, sx, sy);
            InvalidSwap(selected, selectedPos, blankPos, nullptr, blankPos);
            return;
        }
    }
    SetSortingOrder(selected, 11);
    SetFlag(Flag::SwapTile, true);
    selected->GetGameObject().SetName(CellName(bx, by));
    lastSelectedTile = selected;
    lastSelectedTileX = bx;
    lastSelectedTileY = by;
    if (const Candy* c = selected->AsCandy()) lastSelectedCandyColor = c->color;
    // No second piece took part, so the reference is dropped and the coordinates name the cell
    // that was vacated.
    lastOtherSelectedTile.Reset();
    lastOtherSelectedTileX = sx;
    lastOtherSelectedTileY = sy;
    selectedTile.Reset();
    if (combo) RecordBoosterUse(selected);

    engine::Tween move = engine::DOMove(selected->GetTransform(), blankPos, dragSwapDuration);
    FinishSwap(move, blankPos, selected, combo);
}

void CandyGameScene::HandleInputClick()
{
    Tile* selected = selectedTile.Get();
    if (!selected) return;
    const Candy* candy = selected->AsCandy();
    // A plain candy (and any special whose tap the board does not resolve) stays selected.
    if (!TapFires(candy)) return;
    // Booked before the blast, so the move is already charged whatever the explosion sets going.
    PerformMove();
    operaType = OperationType::Click;
    const auto* striped = static_cast<const StripedCandy*>(candy);
    if (striped->direction == StripeDirection::Vertical)
        StripedCandyExtension::ExplodeColumn(selected->x, selected->y, *this, false, false);
    else
        StripedCandyExtension::ExplodeRow(selected->x, selected->y, *this, false, false);
    BuzzRootObject(0.2f);
    RecordBoosterUse(selected);
    HideSelection();
    selectedTile.Reset();
}

void CandyGameScene::CloseTurnIfIdle()
{
    // Whatever the combo did, the move closes through a fall: a combo that started nothing (or
    // removed nothing) must still let the board settle, check the end and give input back.
    if (GetFlag(Flag::DropTile) || GetFlag(Flag::OnRoundPlay) || GetFlags(Flag::BlockDropItemFlags) ||
        GetFlag(Flag::ExplodeColorBombWithBomb) || GetFlag(Flag::ExplodeColorBombWithCandy))
        return;
    // Reached only when no fall, round or colour bomb flag is set; otherwise a second fall would
    // start on top of work under way.
    ApplyGravity();
}

// Books one move. In a timed level only the hint and checkOnMoveEnd change, as the limit there
// belongs to Countdown. Reaching zero does not end the level here; that is left to CheckEndGame.
void CandyGameScene::PerformMove()
{
    ClearSuggestedMatch();
    if (level && level->limitType == LimitType::Moves)
    {
        // Held at zero: a limit of 1 becomes 0 and stays there, while movesUsed goes on counting.
        currentLimit = std::max(0, currentLimit - 1);
        ++usePerform;
        ++movesUsed;
        UpdateLimitText();
        if (needCreateCollectable) ++waitToCreateCollectable;
        CanChangeChangeableCandy = true;
        CanExpendCloud = true;
    }
    // While this is false, HighlightRandomMatch neither reshuffles the board nor fails the level.
    checkOnMoveEnd = false;
}

void CandyGameScene::RecordBoosterUse(Tile* tile)
{
    // Only pieces that came from a reward count, and of those a colour bomb made by a booster is
    // left out.
    if (!tile || !tile->generateByReward) return;
    const TileKind k = tile->Kind();
    const bool counted =
        k == TileKind::StripedCandy || k == TileKind::WrappedCandy ||
        (k == TileKind::ColorBomb && !static_cast<const CandyColorBomb*>(tile)->generateByBooster);
    if (counted) ++usedRewardBoosters;
}

// Used by automatic play. It looks for no line: every piece CanExplodeTile accepts goes into one
// explosion, followed by a fall. PerformMove is not called, so no move is charged.
void CandyGameScene::FindMatchCandy()
{
    CanExpendCloud = true;
    ExplosionData data;
    for (const engine::Ref<Tile>& ref : tiles)
        if (CanExplodeTile(ref.Get())) data.tiles.push_back(ref);
    data.explosionType = ExplosionType::Bomb;
    ExplodeTiles(data);
    ApplyGravity();
}

} // namespace Pombrel::Game::Scenes
