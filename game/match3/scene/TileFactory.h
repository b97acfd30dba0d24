// The board's tile factory: the board built from the level, the piece a level cell starts with, the pieces a
// generator makes during play, colours that keep a new board free of ready-made lines, the specials a match
// earns, the pieces of the cells' layers, and every piece's way back to its pool.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "game/match3/blockers/TilePool.h"
#include "game/match3/model/CandyLevel.h"
#include "game/match3/model/WeightedCandyColor.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{
class BlockerKind;
struct Match;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

class TurnContext;
using Common::CandyColor;
using Common::CandyLevelTile;
using Common::GeneratorType;
using Common::Tile;

class TileFactory
{
public:
    // Percent chance that a refilled candy takes a colour a candy goal asks for.
    static constexpr int goalCreateExtraRate = 30;

    explicit TileFactory(TurnContext& turn) : m_turn(turn) {}

    // --- The board from the level ----------------------------------------------------------------
    // Every pool recalled, pieces created cell by cell, ready-made lines among random candies removed,
    // pieces placed at the cell centres, then the cells' layers, blanks and curtain tags.
    void BuildBoard();
    // The level's curtains over their cells, and the owners of its blockers that cover several cells.
    void BuildCurtains();
    void BuildMultiTiles();

    // --- Pieces ----------------------------------------------------------------------------------
    // The piece a level cell starts with (none for a hole or an empty cell), registered on the cell.
    Tile* CreateTileFromLevel(const CandyLevelTile* levelTile, int x, int y);
    // A piece for a cell from generator types and weights (a random candy when none are given).
    Tile* CreateTile(int x, int y, bool runtime, const std::vector<GeneratorType>* generatorTypes = nullptr,
                     const std::vector<float>* generatorTypesWeighting = nullptr,
                     const std::vector<bool>* generatorTypesWeightingSpecial = nullptr);
    // A piece of one generator type; colour-chosen types avoid making a line with the two pieces to
    // the left and the two above.
    Tile* CreateTileByGenetorType(int x, int y, bool runtime, int generatorTypeNum);
    // For a goal-kind generator: enough of the goal's blocks are on the board or collected.
    bool CheckGeneratorTileCreateNum(const Common::CandyGoal& goal) const;

    // --- Colours ---------------------------------------------------------------------------------
    // The next colour of a changeable candy.
    CandyColor GetRandomColor(int x, int y, CandyColor oldColor, bool runtime);
    CandyColor GetRandomCandyColor();
    CandyColor GetCurrentSceneCandyColor();
    // The set-up line remover over the randomly coloured candies.
    void ChangeRandomSprite();
    std::vector<CandyColor> GetRuleOutColor(const Tile* tile) const;
    Tile* ChangeRandomTileColorWhenCanEliminate(Tile* firstTile, Tile* secondTile, Tile* currentTile,
                                                const std::vector<CandyColor>& ruleOutColors);
    // Both are candies that may take part in lines, of one colour.
    static bool CheckColorSame(const Tile* first, const Tile* second);
    // After a move: every changeable candy takes a new colour (once per move).
    void ChangeChangeableCandy();

    // --- Specials --------------------------------------------------------------------------------
    Tile* CreateHorizontalStripedTile(int x, int y, CandyColor color, bool isCachedTile, bool isPlayerMatch);
    Tile* CreateVerticalStripedTile(int x, int y, CandyColor color, bool isCachedTile, bool isPlayerMatch);
    Tile* CreateWrappedTile(int x, int y, CandyColor color, bool isCachedTile, bool isPlayerMatch);
    Tile* CreateFlyTile(int x, int y, bool isCachedTile, bool isPlayerMatch);
    Tile* CreateColorBomb(int x, int y, bool isCachedTile, bool isPlayerMatch);
    // The piece on a cell gives way to a new piece of a generator type (a board booster, a shoe); the new
    // piece, or nothing when none could be made (the old piece then stays).
    Tile* ReplaceTile(Tile* tile, GeneratorType type);
    // The special candy grows out of the matched pieces; `finish` runs when it stands.
    void TileSpawnAnimation(Tile* special, const Common::Match& match, std::function<void()> finish);

    // --- On the board and back -------------------------------------------------------------------
    // Puts a new piece on a cell: its cell, name, look, position and slot.
    void OnCreateTile(Tile* tile, int x, int y);
    // Holds a special a match makes at its cell until the matched pieces have gone.
    void OnCreateCachedTile(Tile* tile, int x, int y);
    // The piece of a blocker kind in its layer of a cell; nothing when the kind has no pieces.
    Tile* PlaceLayerPiece(const Common::BlockerKind& kind, int x, int y);
    // Gives a piece back to its pool; its slot in the board is left as it is.
    void ReturnObject(Tile* tile);
    void ReturnObjectIndex(int index);
    // A piece from a pool, or nothing (logged once per missing pool kind).
    Tile* Spawn(Core::ObjectPool* pool, const char* what);
    Tile* SpawnCandy(CandyColor color);
    // The level's colours with their weights.
    std::vector<Common::WeightedCandyColor> LevelColors() const;

    // --- State -----------------------------------------------------------------------------------
    engine::Ref<Common::TilePool> tilePool;
    // Candies that took a random colour during set-up.
    std::vector<engine::Ref<Tile>> randomTile;
    // Collectables the goals still need that are not on the board yet; the refill owes one.
    std::vector<Common::CollectableType> remainCollectables;
    bool needCreateCollectable = false;
    int waitToCreateCollectable = 0;
    // Colours that candy goals ask for (filled when the game starts).
    std::vector<CandyColor> goalCandyColors;
    // Changeable candies may change at the end of this move.
    bool CanChangeChangeableCandy = false;

private:
    // Tells a piece its cell and name (and starts it afresh when `init`), puts it at the cell's centre
    // and in the cell's slot of `list`.
    void SeatOnCell(Tile* tile, int x, int y, bool init, std::vector<engine::Ref<Tile>>& list);
    Tile* SpawnSpecial(Core::ObjectPool* pool, const char* what, int x, int y, bool isCachedTile);
    bool IsUncompletedCandyGoalColor(CandyColor color, int& count) const;
    int CountMovableBlocksOnBoard(std::initializer_list<Common::MovableBlockType> kinds) const;
    Tile* TakeRemainCollectable();
    // The pool that draws a blocker standing in a candy's place, through its kind.
    template <typename BlockType> Core::ObjectPool* BlockPool(BlockType type) const;

    TurnContext& m_turn;
    std::vector<std::string> m_loggedMissingPools;
};

} // namespace Pombrel::Game::Scenes
