// The board of the running level: its cells with the pieces on them, the layers under and over the pieces,
// the cells' geometry, and the questions the rest of the scene asks about a cell. Off the board every
// question answers nothing, -1 or false.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/match3/blockers/BlockerKind.h"
#include "game/match3/model/CandyLevel.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{
class Blank;
class BlockerRegistry;
class Candy;
class Curtain;
class MultiTile;
struct Match;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

using Common::CandyColor;
using Common::CandyLevel;
using Common::CandyLevelTile;
using Common::CellLayer;
using Common::Tile;

// The pieces that show the cells' layers (what lies under the pieces, what covers them): one list per
// layer, one entry per cell, an empty entry for a cell without that layer.
class CellLayers
{
public:
    void Reset(std::size_t cells)
    {
        for (auto& list : m_lists)
            list.assign(cells, {});
    }
    Tile* At(CellLayer layer, std::size_t index) const
    {
        const auto& list = m_lists[static_cast<std::size_t>(layer)];
        return index < list.size() ? list[index].Get() : nullptr;
    }
    bool Has(CellLayer layer, std::size_t index) const { return At(layer, index) != nullptr; }
    // Stores a piece (or nothing) for a cell; off the list nothing happens.
    void Set(CellLayer layer, std::size_t index, Tile* piece)
    {
        auto& list = m_lists[static_cast<std::size_t>(layer)];
        if (index < list.size()) list[index] = piece;
    }

private:
    std::array<std::vector<engine::Ref<Tile>>, Common::CellLayerCount> m_lists;
};

class CandyBoard
{
public:
    CandyBoard();

    // --- Cells (x the column from the left, y the row from the top) ------------------------------
    int Width() const { return level ? level->width : 0; }
    int Height() const { return level ? level->height : 0; }
    bool CheckBoardX(int x) const { return level && x >= 0 && x < level->width; }
    bool CheckBoardY(int y) const { return level && y >= 0 && y < level->height; }
    // x + width * y for a cell on the board and inside the piece list, else -1.
    int GetTileIndex(int x, int y) const
    {
        if (!CheckBoardX(x) || !CheckBoardY(y)) return -1;
        const int index = x + level->width * y;
        return index < static_cast<int>(tiles.size()) ? index : -1;
    }
    Tile* GetTile(int x, int y) const
    {
        const int index = GetTileIndex(x, y);
        return index < 0 ? nullptr : tiles[static_cast<std::size_t>(index)].Get();
    }
    Tile* GetTileAt(int index) const
    {
        return index >= 0 && index < static_cast<int>(tiles.size())
                   ? tiles[static_cast<std::size_t>(index)].Get()
                   : nullptr;
    }
    Tile* GetCachedTile(int x, int y) const;
    CandyLevelTile* GetCandyLevelTile(int x, int y) const
    {
        if (!CheckBoardX(x) || !CheckBoardY(y)) return nullptr;
        return level->Cell(x + level->width * y);
    }
    // Stores a piece (or nothing) at a cell and tells the piece its cell; off the board nothing happens.
    void SetTile(Tile* tile, int x, int y);
    // Empties the first cell that holds the piece.
    void RemoveFromTiles(Tile* tile);
    // The cell of a piece in the piece list (or in the list of specials waiting for their cell), or -1.
    int IndexOf(const Tile* tile) const { return IndexIn(tiles, tile); }
    int IndexOfCached(const Tile* tile) const { return IndexIn(cachedTiles, tile); }
    engine::Vector2 CellWorldPosition(int x, int y) const;

    // --- What a cell allows ----------------------------------------------------------------------
    // False only where a cover keeps its piece out of lines; true for every other cell and off the
    // board.
    bool CanMatchTile(int x, int y) const;
    // The same for a cell's record (nullptr for a hole or off the board).
    bool CanMatchCell(const Common::CandyLevelTile* cell) const;
    // The candy at the cell when it may take part in lines there.
    Common::Candy* GetCandy(int x, int y) const;
    Common::Candy* GetSameColorCandy(int x, int y, CandyColor color) const;
    void AddCandyToMatchIfSameColor(Common::Match& match, int x, int y, CandyColor color) const;
    // A cover or a top cover on the cell's record.
    bool IsCoveredTile(int x, int y) const;
    // Asked for every candy whenever lines are looked for: kept inline.
    bool IsTileCoverCurtain(int index) const
    {
        return index >= 0 && index < static_cast<int>(tileCurtainTag.size()) &&
               tileCurtainTag[static_cast<std::size_t>(index)] != 0;
    }
    bool IsTileCoverCurtain(int x, int y) const
    {
        return CheckBoardX(x) && CheckBoardY(y) && IsTileCoverCurtain(x + level->width * y);
    }
    // A cover piece on the cell.
    bool IsTileCover(int x, int y) const;
    bool HasCoverPiece(std::size_t index) const { return layers.Has(CellLayer::Cover, index); }
    // A cover that holds its piece, or a curtain: nothing falls into the cell or out of it.
    bool IsLocked(const CandyLevelTile* cell) const;
    // Off the board, or a hole (a cell without record).
    bool IsEmpty(int x, int y) const;
    bool IsCollector(int x, int y) const;
    bool IsTeleportFrom(int x, int y) const;
    bool IsTeleportTo(int x, int y) const;
    // Teleport kinds that send pieces on, and that receive them.
    static bool IsFromType(Common::TeleportType type);
    static bool IsToType(Common::TeleportType type);
    // Two cells side by side or one above the other with no border between them.
    bool AreOpenNeighbours(int x1, int y1, int x2, int y2) const;
    bool HasFloor(const Tile* tile) const;
    bool CouldExtendFloor(const Tile* tile) const;
    static bool IsEmptyBlock(const CandyLevelTile* levelTile);

    // --- The pieces ------------------------------------------------------------------------------
    static bool IsNormalCandy(const Tile* tile);
    static bool IsSpecialCandy(const Tile* tile);
    // The colour with the most candies that may take part in lines (the first in colour order on a
    // tie; Blue with none).
    CandyColor GetMaxNumColor(int& colorNum) const;
    // The candies that may take part in lines on uncovered cells, above row `limitLine` (-1: all).
    std::vector<Common::Candy*> GetNormalCandyList(int limitLine) const;

    // --- Set-up ----------------------------------------------------------------------------------
    // Every list emptied and sized for the level's cells; the pieces already returned.
    void Clear();
    // The cell whose centre lies nearest the world origin, among the cells with a piece.
    void FindZeroPoint();

    // --- State -----------------------------------------------------------------------------------
    std::unique_ptr<CandyLevel> level;
    // How each kind of blocker behaves.
    const Common::BlockerRegistry* blockers = nullptr;

    float tileW = 1.28f;
    float tileH = 1.28f;
    float horizontalSpacing = 0;
    float verticalSpacing = 0;
    float uiTileSize = 115;
    bool initUiTileSize = false;
    // Vertical centre of the board; the world origin's row when unset.
    engine::Ref<engine::Transform> boardCenter;
    // The board's root; fall targets are measured from it.
    engine::Ref<engine::Transform> rootObject;

    // One entry per cell at x + y * width; empty entries have nothing of that kind.
    std::vector<engine::Vector2> tilePositions;
    std::vector<engine::Ref<Tile>> tiles;
    // The specials a match makes, held at their cell until the matched pieces have exploded.
    std::vector<engine::Ref<Tile>> cachedTiles;
    CellLayers layers;
    // 1 where a curtain covers the cell.
    std::vector<int> tileCurtainTag;
    // The marker on every playable cell.
    std::vector<engine::Ref<Common::Blank>> blanks;
    // The owners of the blockers that cover several cells, and the curtains.
    std::vector<engine::Ref<Common::MultiTile>> multiTiles;
    std::vector<engine::Ref<Common::Curtain>> curtains;
    engine::Vector2Int zeroPoint;

private:
    int IndexIn(const std::vector<engine::Ref<Tile>>& list, const Tile* tile) const;
};

} // namespace Pombrel::Game::Scenes
