// Fly candies in the air: the flyers they send off (pooled under the board), and the choice of where each
// lands, scoring every cell by what the level's goals still need and spreading flyers sent together.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/match3/pieces/FlyMovement.h"

namespace Pombrel::Game::Scenes
{

class TurnContext;

// How much a fly candy wants a cell; a list holds one per cell, indexed like the board.
enum class FlyDstPriority : int
{
    NoSelect = 0,
    HasBeenSelected = 1,
    NotTargetEmpty = 3,
    NotTargetGood = 5,
    CurtainTargetCandy = 10,
    SoftGood = 15,
    // A last layer that any hit takes, and a hard piece, are worth the same.
    SoftGoodLayer1 = 25,
    HardGood = 25,
    HardGoodLayer1 = 30,
};

class FlyCandyFlights
{
public:
    explicit FlyCandyFlights(TurnContext& turn) : m_turn(turn) {}

    // --- Where to land (a negative coordinate: nowhere) ------------------------------------------
    engine::Vector2Int FindBestFlyingDst();
    engine::Vector2Int FindBestFlyingDstForWrapped(bool floorEffect);
    engine::Vector2Int FindBestFlyingDstForHorizontalStriped(bool floorEffect);
    engine::Vector2Int FindBestFlyingDstForVerticalStriped(bool floorEffect);
    std::vector<int> GetBoardPriorityList(FlyMovement::MovementType movementType, bool floorEffect) const;
    // Raises a cell to `priority`, never lowering it and never touching an unselectable cell.
    static void SetPriorityBiggerThan(std::vector<int>& list, int index, int priority);
    // Picks one of the cells at random and books a flyer on it.
    engine::Vector2Int ChooseRandomResult(const std::vector<int>& selectedIndexList);
    engine::Vector2Int FilterBestPriorityPos(const std::vector<int>& priorityList,
                                             const std::vector<int>& selectedIndexList);
    // Bookings are dropped once no fly candy is in the air.
    void CheckFlyDstIndex();

    // --- Flyers ----------------------------------------------------------------------------------
    // A flyer at `from`, shown above the board; nothing without a board root.
    FlyMovement* TakeFlyer(engine::Vector3 from);
    void ReturnFlyer(FlyMovement* flyer);
    // Sends a flyer from `from` to `dst` and holds the turn while it is in the air; `land` runs at the
    // landing, after the flyer has gone back.
    void Send(engine::Vector3 from, engine::Vector2Int dst, FlyMovement::MovementType type,
              FlyMovement::FindBestPos chooser, FlyMovement::EndAction land);
    void Clear();

    // Flyers booked on each cell since the air was last clear.
    std::unordered_map<int, int> flyingDstIndexDict;

private:
    // The cells whose value is above 9 and whose element is not the floor.
    bool IsTarget(const std::vector<int>& list, int index) const;
    engine::Vector2Int BestLine(bool vertical, bool floorEffect);

    TurnContext& m_turn;
    std::vector<engine::Ref<FlyMovement>> m_flyers;
};

} // namespace Pombrel::Game::Scenes
