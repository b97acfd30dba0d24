// What the pieces, the combos, the boosters' pieces and the blockers reach of the running level: its cells
// and the pieces on them, new pieces and pieces put back, the turn's flags, explosions, falls, goals and
// flights, and the level's life. The scene answers it (CandyGameScene); nothing below the scene holds the
// scene itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "game/match3/model/BoardRandom.h"
#include "game/match3/model/LevelCounters.h"
#include "game/match3/model/LevelEnums.h"
#include "game/match3/model/LevelLife.h"
#include "game/match3/model/PieceKinds.h"
#include "game/match3/model/SceneListeners.h"
#include "game/match3/model/TurnFlags.h"
#include "game/match3/pieces/BoardRef.h"
#include "game/match3/pieces/ExplosionData.h"
#include "game/match3/pieces/FlyMovement.h"

namespace Pombrel::Core
{
class ObjectPool;
}

namespace Pombrel::Game::Common
{
class BlockerKind;
class Candy;
class CandyLevel;
class CandyLevelTile;
class ComboDetector;
class MatchGrid;
class Tile;
class TilePool;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

class CandyBoard;

class Board : public LevelLife
{
public:
    // The board of the level in play, or nothing when no level scene runs. It is not handed down: the pieces
    // are pooled and kept from one board to the next, and ask for their board from their own steps (whether a
    // candy can match, a blocker's turn, a curtain rolling up) that the matchers, the pools and the tweens
    // call with no board at hand (Tile::scene()).
    static Board* Live();

    // --- The cells (x the column from the left, y the row from the top) --------------------------
    virtual Common::CandyLevel* Level() const = 0;
    virtual bool CheckBoardX(int x) const = 0;
    virtual bool CheckBoardY(int y) const = 0;
    // x + width * y for a cell on the board, else -1.
    virtual int GetTileIndex(int x, int y) const = 0;
    virtual Common::Tile* GetTile(int x, int y) const = 0;
    virtual Common::Tile* GetTileAt(int index) const = 0;
    virtual Common::Tile* GetCachedTile(int x, int y) const = 0;
    virtual Common::CandyLevelTile* GetCandyLevelTile(int x, int y) const = 0;
    virtual bool CanMatchTile(int x, int y) const = 0;
    virtual Common::Candy* GetCandy(int x, int y) const = 0;
    virtual bool IsCoveredTile(int x, int y) const = 0;
    virtual bool IsTileCoverCurtain(int index) const = 0;
    virtual bool IsTileCoverCurtain(int x, int y) const = 0;
    virtual bool IsEmpty(int x, int y) const = 0;
    virtual bool HasFloor(const Common::Tile* tile) const = 0;
    virtual bool CouldExtendFloor(const Common::Tile* tile) const = 0;
    virtual Common::CandyColor GetMaxNumColor(int& colorNum) const = 0;
    virtual engine::Vector2 CellWorldPosition(int x, int y) const = 0;
    // From one cell's centre to the next: the cell's size and the spacing.
    virtual engine::Vector2 CellPitch() const = 0;
    // The cell whose centre lies nearest the world origin.
    virtual engine::Vector2Int ZeroPoint() const = 0;
    // The pieces of the cells, one entry per cell at x + width * y.
    virtual std::vector<engine::Ref<Common::Tile>>& Pieces() = 0;
    // The cells' whole record, layers and geometry, for the blockers that stand beside it; the pieces ask
    // the questions above.
    virtual CandyBoard& Cells() = 0;
    virtual const CandyBoard& Cells() const = 0;
    // Empties the first cell that holds the piece.
    virtual void RemoveFromTiles(Common::Tile* tile) = 0;
    // A detection snapshot of every cell (MatchGrid), taken in one go.
    virtual void ReadCells(Common::MatchGrid& grid) const = 0;

    // --- New pieces, and pieces back to their pools -----------------------------------------------
    virtual Common::TilePool* Pools() const = 0;
    virtual Common::Tile* Spawn(Core::ObjectPool* pool, const char* what) = 0;
    // A colour bomb from its pool, not yet on the board; nothing without pools.
    virtual Common::Tile* SpawnColorBomb() = 0;
    virtual Common::Tile* ReplaceTile(Common::Tile* tile, Common::GeneratorType type) = 0;
    virtual Common::Tile* PlaceLayerPiece(const Common::BlockerKind& kind, int x, int y) = 0;
    virtual Common::Tile* CreateHorizontalStripedTile(int x, int y, Common::CandyColor c, bool cached,
                                                      bool isPlayerMatch) = 0;
    virtual Common::Tile* CreateVerticalStripedTile(int x, int y, Common::CandyColor c, bool cached,
                                                    bool isPlayerMatch) = 0;
    virtual Common::Tile* CreateWrappedTile(int x, int y, Common::CandyColor c, bool cached,
                                            bool isPlayerMatch) = 0;
    virtual Common::Tile* CreateFlyTile(int x, int y, bool cached, bool isPlayerMatch) = 0;
    virtual void ReturnObject(Common::Tile* tile) = 0;

    // --- The turn -----------------------------------------------------------------------------------
    virtual void SetFlag(Flag flag, bool value) = 0;
    virtual bool GetFlag(Flag flag) const = 0;
    virtual void AddFlagCount(Flag flag) = 0;
    virtual void MinusFlagCount(Flag flag) = 0;
    virtual Core::BoardRandom& Random() = 0;
    virtual LevelCounters& Counters() = 0;
    virtual const LevelCounters& Counters() const = 0;
    virtual SceneListeners& Listeners() = 0;
    virtual Common::ComboDetector& Combos() = 0;
    // Falls: now, or once this frame's explosions have run.
    virtual void ApplyGravity() = 0;
    virtual void ApplyGravityLater() = 0;
    // Explosions.
    virtual std::string NewExplosionId() = 0;
    virtual void ExplodeTiles(const Common::ExplosionData& data) = 0;
    virtual void ExplodeTileNonRecursive(const Common::ExplosionData& data) = 0;
    virtual bool CanExplodeTile(const Common::Tile* tile) const = 0;
    virtual void TargetAction(Common::Tile* tile, bool onlyDestroySelf) = 0;
    virtual void TargetActionWithoutAnim(Common::Tile* tile) = 0;
    virtual void BuzzRootObject(float duration) = 0;
    // The clouds spread no further this move.
    virtual void StopCloudSpread() = 0;
    // Extra seconds before the out-of-moves dialog or the last goal check.
    virtual void SetEndDelay(float seconds) = 0;
    // Shows one of the board's short effects (nothing without a view).
    virtual void ShowEffect(BoardEffect effect, engine::Vector3 at, engine::Vector3 to = {}) = 0;

    // --- Goals --------------------------------------------------------------------------------------
    // The place in the level's goal list of the goal that collects this piece, layer or obstacle, or -1.
    virtual int GoalFor(const Common::Tile& tile) const = 0;
    virtual int GoalFor(Common::ElementType element) const = 0;
    virtual int GoalFor(Common::CoverType cover) const = 0;
    virtual int GoalFor(Common::ObstacleType obstacle) const = 0;
    virtual int GoalFor(Common::SpecialBlockType block) const = 0;
    virtual bool GoalComplete(int goal) const = 0;
    virtual void FlyToGoal(int goal, const std::string& sprite, engine::Vector3 from,
                           GoalFlightStyle style = GoalFlightStyle::Piece) const = 0;
    virtual void TargetLayerAction(Common::Tile* piece, Common::CoverType cover) = 0;
    virtual void TargetLayerAction(Common::Tile* piece, Common::ElementType element) = 0;
    // Start points of the bones and puppies earned but not yet sent off (world positions).
    virtual std::vector<engine::Vector3>& BoneGoalStarts() = 0;
    virtual std::vector<engine::Vector3>& ToteBagGoalStarts() = 0;

    // --- What blockers and fly candies send over the board ----------------------------------------
    virtual void CreateLawn(int startX, int startY, int endX, int endY, float centerX, float centerY) = 0;
    virtual void CreateCotton(int startX, int startY, int endX, int endY, float centerX, float centerY) = 0;
    virtual bool SpawnMusicalNotes(Common::Tile& phonograph, int spawnCount) = 0;
    virtual void SpawnMultiShoesAsync(Common::Tile& shoeBox) = 0;
    // Sends a flyer from `from` to `dst` and holds the turn while it is in the air.
    virtual void SendFlyer(engine::Vector3 from, engine::Vector2Int dst, FlyMovement::MovementType type,
                           FlyMovement::FindBestPos chooser, FlyMovement::EndAction land) = 0;
    virtual engine::Vector2Int FindBestFlyingDst() = 0;
    virtual engine::Vector2Int FindBestFlyingDstForWrapped(bool floorEffect) = 0;
    virtual engine::Vector2Int FindBestFlyingDstForHorizontalStriped(bool floorEffect) = 0;
    virtual engine::Vector2Int FindBestFlyingDstForVerticalStriped(bool floorEffect) = 0;

protected:
    ~Board() = default;
    // The scene says it is the board in play when it wakes (and no longer when it goes).
    static void SetLive(Board* board);
};

} // namespace Pombrel::Game::Scenes
