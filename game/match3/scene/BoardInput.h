// Input and swaps: a touch selects a piece, a second tap or a drag swaps it with a neighbour or moves it into
// an empty cell, a tap sets off a special, and every move that stands is booked.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/match3/pieces/Tile.h"

namespace engine
{
class Tween;
}

namespace Pombrel::Game::Common
{
class Blank;
class Combo;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

class TurnContext;

class BoardInput
{
public:
    // Duration of a swap's glide.
    static constexpr float dragSwapDuration = 0.08f;

    explicit BoardInput(TurnContext& turn) : m_turn(turn) {}

    // The piece under a screen point: a piece on its cell beats the cell's blank marker.
    Common::Tile* GetRaycastTile(engine::Vector2 screenPoint) const;
    Common::Tile* GetRaycastTile() const;
    // The frame's pointer: press, drag and release.
    void HandleInput();
    void HandleInputSwap(Common::Tile* hitTile, bool isDrag);
    void HandleBlankInputSwapInner(Common::Blank* blank, int blankIdx, bool isDrag);
    void HandleInputClick();
    // Books one player move.
    void PerformMove();
    void RecordBoosterUse(Common::Tile* tile);
    // One step of automatic play: every piece that may go is exploded, then the board falls.
    void FindMatchCandy();
    void HideSelection();
    // No selection, no drag, no swap remembered.
    void Reset();

    engine::Ref<Common::Tile> selectedTile;
    bool drag = false;
    // The selection marker, placed on the selected piece while one is selected.
    engine::Ref<engine::Transform> selectedTileFx;
    // The two pieces of the last swap, where they went and their colours.
    engine::Ref<Common::Tile> lastSelectedTile;
    int lastSelectedTileX = -1;
    int lastSelectedTileY = -1;
    Common::CandyColor lastSelectedCandyColor = Common::CandyColor::Blue;
    engine::Ref<Common::Tile> lastOtherSelectedTile;
    int lastOtherSelectedTileX = -1;
    int lastOtherSelectedTileY = -1;
    Common::CandyColor lastOtherSelectedCandyColor = Common::CandyColor::Blue;
    // What started the turn that is running.
    Common::OperationType operaType = Common::OperationType::None;
    // The end of the last move has been handled (changeable candies changed, hints allowed).
    bool checkOnMoveEnd = true;

private:
    void ShowSelection(Common::Tile* tile);
    static void SetSortingOrder(Common::Tile* tile, int order);
    void InvalidSwap(Common::Tile* moving, engine::Vector3 movingHome, engine::Vector3 towards,
                     Common::Tile* other, engine::Vector3 otherHome);
    // The selection marker glides to `towards` and hides there.
    void MoveSelectionFx(engine::Vector3 towards);
    // A swap that stands (with a neighbour or into an empty cell): the marker follows `towards`, the turn
    // resolves once `move` arrives, and the move is booked.
    void FinishSwap(engine::Tween& move, engine::Vector3 towards, Common::Tile* selected,
                    std::shared_ptr<Common::Combo> combo);
    // After a combo: a combo that started nothing still closes the move through a fall.
    void CloseTurnIfIdle();

    TurnContext& m_turn;
};

} // namespace Pombrel::Game::Scenes
