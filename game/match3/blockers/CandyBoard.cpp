// The board's cells and the questions asked about them.
#include "game/match3/blockers/CandyBoard.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/GuideTargets.h"
#include "game/match3/blockers/BlockerRegistry.h"
#include "game/match3/pieces/Blank.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/Match.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

// Answers what stands on a cell and what the cell allows, by combining three sources: the level's
// records, the piece lists and the blocker registry that this constructor looks up. The lists
// share one index, x + width * y, so coordinates are checked before they are turned into an index.
// Line searches go through GetCandy, which asks the cover's rules first and the piece second.
// Clear needs the level in place, and the piece list has to be filled again before SetTile can
// store anything.
CandyBoard::CandyBoard() : blockers(&BlockerRegistry::Instance()) {}

// --- Cells ---------------------------------------------------------------------------------------

Tile* CandyBoard::GetCachedTile(int x, int y) const
{
    // Both coordinates are checked before the index is built: with a width of 9, (9, 0) would
    // otherwise read index 9, which is cell (0, 1).
    if (!CheckBoardX(x) || !CheckBoardY(y)) return nullptr;
    const std::size_t index = static_cast<std::size_t>(x + level->width * y);
    return index < cachedTiles.size() ? cachedTiles[index].Get() : nullptr;
}

// Only the new cell is written. The piece's former cell still refers to it, and a piece that was
// here keeps its old x and y, so a move or swap has to update both cells.
void CandyBoard::SetTile(Tile* tile, int x, int y)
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

// The piece keeps its x and y, so afterwards they no longer prove that it is on the board.
void CandyBoard::RemoveFromTiles(Tile* tile)
{
    if (!tile) return;
    for (auto& ref : tiles)
        if (ref.Get() == tile)
        {
            ref.Reset();
            return;
        }
}

int CandyBoard::IndexIn(const std::vector<engine::Ref<Tile>>& list, const Tile* tile) const
{
    if (!tile) return -1;
    // A piece knows its cell; the list is searched only when it is not found there.
    if (level && tile->x >= 0 && tile->y >= 0 && tile->x < level->width)
    {
        const std::size_t i = static_cast<std::size_t>(tile->x + level->width * tile->y);
        if (i < list.size() && list[i].Get() == tile) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == tile) return static_cast<int>(i);
    return -1;
}

engine::Vector2 CandyBoard::CellWorldPosition(int x, int y) const
{
    if (!level) return {};
    // Columns are centred on x = 0 and rows run downwards from the top. For a 9 by 9 board with a
    // pitch of 1.28 and its centre at 0, column 0 lies at -5.12, column 4 at 0 and column 8 at
    // 5.12, while row 0 is at 5.12 and row 8 at -5.12.
    const float pitchX = tileW + horizontalSpacing;
    const float pitchY = tileH + verticalSpacing;
    const float centerY = boardCenter ? boardCenter->GetPosition().y : 0.0f;
    return {pitchX * static_cast<float>(x) - pitchX * static_cast<float>(level->width - 1) / 2.0f,
            centerY + pitchY * static_cast<float>(level->height - 1) / 2.0f - pitchY * static_cast<float>(y)};
}

// --- What a cell allows --------------------------------------------------------------------------

bool CandyBoard::CanMatchTile(int x, int y) const
{
    return CanMatchCell(GetCandyLevelTile(x, y));
}

bool CandyBoard::CanMatchCell(const CandyLevelTile* cell) const
{
    // No record, no cover and a cover kind the registry does not know all leave the cell open to
    // lines.
    if (!cell || cell->coverType == CoverType::None) return true;
    const BlockerKind* cover = blockers->Find(cell->coverType);
    return !(cover && cover->GetRules().stopsMatches);
}

Candy* CandyBoard::GetCandy(int x, int y) const
{
    if (!CanMatchTile(x, y)) return nullptr;
    Tile* tile = GetTile(x, y);
    Candy* candy = tile ? tile->AsCandy() : nullptr;
    return candy && candy->CanHorizontalOrVerticalMatch() ? candy : nullptr;
}

Candy* CandyBoard::GetSameColorCandy(int x, int y, CandyColor color) const
{
    Candy* candy = GetCandy(x, y);
    return candy && candy->color == color ? candy : nullptr;
}

void CandyBoard::AddCandyToMatchIfSameColor(Match& match, int x, int y, CandyColor color) const
{
    if (Candy* candy = GetSameColorCandy(x, y, color)) match.AddTile(candy);
}

// Reads the level's record, while IsTileCover asks for the piece that shows the cover; the two can
// differ when only one of them has been updated.
bool CandyBoard::IsCoveredTile(int x, int y) const
{
    const CandyLevelTile* cell = GetCandyLevelTile(x, y);
    return cell && (cell->coverType != CoverType::None || cell->topCoverType != TopCoverType::None);
}

bool CandyBoard::IsTileCover(int x, int y) const
{
    if (!CheckBoardX(x) || !CheckBoardY(y)) return false;
    return HasCoverPiece(static_cast<std::size_t>(x + level->width * y));
}

bool CandyBoard::IsLocked(const CandyLevelTile* cell) const
{
    if (!cell) return false;
    // The curtain is tested first, so a cover breaking beneath it does not unlock the cell.
    if (cell->topCoverType == TopCoverType::Curtain) return true;
    // A cover that is breaking stops holding its piece at once, even while its type is still on
    // the record.
    if (cell->coverBreaking || cell->coverType == CoverType::None) return false;
    const BlockerKind* cover = blockers->Find(cell->coverType);
    return cover && cover->GetRules().holdsPiece;
}

// Speaks of the board's shape, not its pieces: a playable cell whose piece has gone is not empty
// here.
bool CandyBoard::IsEmpty(int x, int y) const
{
    if (!CheckBoardX(x) || !CheckBoardY(y)) return true;
    return GetCandyLevelTile(x, y) == nullptr;
}

bool CandyBoard::IsCollector(int x, int y) const
{
    const CandyLevelTile* cell = GetCandyLevelTile(x, y);
    return cell && cell->isCollector;
}

bool CandyBoard::IsFromType(TeleportType t)
{
    return t == TeleportType::PassFrom || t == TeleportType::TeleportFrom ||
           t == TeleportType::TeleportFromAndTo;
}

bool CandyBoard::IsToType(TeleportType t)
{
    return t == TeleportType::PassTo || t == TeleportType::TeleportTo || t == TeleportType::TeleportFromAndTo;
}

bool CandyBoard::IsTeleportFrom(int x, int y) const
{
    const CandyLevelTile* cell = GetCandyLevelTile(x, y);
    return cell && IsFromType(cell->teleportType);
}

bool CandyBoard::IsTeleportTo(int x, int y) const
{
    const CandyLevelTile* cell = GetCandyLevelTile(x, y);
    return cell && IsToType(cell->teleportType);
}

bool CandyBoard::AreOpenNeighbours(int x1, int y1, int x2, int y2) const
{
    const int dx = x2 - x1, dy = y2 - y1;
    // Rejects diagonals, distant cells and a cell paired with itself.
    if (std::abs(dx) + std::abs(dy) != 1) return false;
    const CandyLevelTile* a = GetCandyLevelTile(x1, y1);
    const CandyLevelTile* b = GetCandyLevelTile(x2, y2);
    if (dy != 0)
    {
        // A border may be recorded on either side of the edge, so both are read. From (2, 3) to
        // (2, 4) dy is 1, so the first cell is the upper one; its bottom border or the other's top
        // border closes the way. A missing record adds no border.
        const CandyLevelTile* upper = dy > 0 ? a : b;
        const CandyLevelTile* lower = dy > 0 ? b : a;
        return !((upper && upper->bottomBorder) || (lower && lower->topBorder));
    }
    const CandyLevelTile* left = dx > 0 ? a : b;
    const CandyLevelTile* right = dx > 0 ? b : a;
    return !((left && left->rightBorder) || (right && right->leftBorder));
}

bool CandyBoard::HasFloor(const Tile* tile) const
{
    if (!tile) return false;
    const CandyLevelTile* cell = GetCandyLevelTile(tile->x, tile->y);
    return cell && cell->elementType == ElementType::Floor;
}

bool CandyBoard::CouldExtendFloor(const Tile* tile) const
{
    // A cell without a piece does not stop the floor, whereas a special block does even when
    // uncovered.
    if (!tile) return true;
    if (tile->IsSpecialBlock()) return false;
    return !IsCoveredTile(tile->x, tile->y);
}

bool CandyBoard::IsEmptyBlock(const CandyLevelTile* levelTile)
{
    // The class is tested before the cast, because only a special block's record has the type
    // field read here.
    return levelTile && levelTile->Class() == LevelTileClass::SpecialBlock &&
           static_cast<const SpecialBlockTile*>(levelTile)->type == SpecialBlockType::UnbreakableHole;
}

// --- The pieces ----------------------------------------------------------------------------------

bool CandyBoard::IsNormalCandy(const Tile* tile)
{
    if (!tile) return false;
    const TileKind k = tile->Kind();
    return k == TileKind::Candy || k == TileKind::ChangeableCandy;
}

bool CandyBoard::IsSpecialCandy(const Tile* tile)
{
    if (!tile) return false;
    const TileKind k = tile->Kind();
    return k == TileKind::StripedCandy || k == TileKind::WrappedCandy || k == TileKind::FlyCandy ||
           k == TileKind::ColorBomb;
}

CandyColor CandyBoard::GetMaxNumColor(int& colorNum) const
{
    int counts[CandyColorCount] = {};
    for (const auto& ref : tiles)
        if (const Tile* tile = ref.Get())
            if (const Candy* candy = tile->AsCandy(); candy && candy->CanHorizontalOrVerticalMatch())
                ++counts[static_cast<int>(candy->color)];
    int best = 0;
    for (int c = 1; c < CandyColorCount; ++c)
        if (counts[c] > counts[best]) best = c;
    colorNum = counts[best];
    return static_cast<CandyColor>(best);
}

std::vector<Candy*> CandyBoard::GetNormalCandyList(int limitLine) const
{
    std::vector<Candy*> out;
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        Tile* t = tiles[i].Get();
        Candy* candy = t ? t->AsCandy() : nullptr;
        if (!candy || !candy->CanHorizontalOrVerticalMatch()) continue;
        if (HasCoverPiece(i)) continue;
        if (i < tileCurtainTag.size() && tileCurtainTag[i] == 1) continue;
        // The limit row itself is left out: a limit of 3 keeps rows 0 to 2.
        if (limitLine != -1 && candy->y >= limitLine) continue;
        out.push_back(candy);
    }
    return out;
}

// --- Set-up --------------------------------------------------------------------------------------

void CandyBoard::Clear()
{
    const std::size_t cells =
        level ? static_cast<std::size_t>(level->width) * static_cast<std::size_t>(level->height) : 0;
    tiles.clear();
    tiles.reserve(cells);
    cachedTiles.clear();
    cachedTiles.reserve(cells);
    layers.Reset(cells);
    blanks.assign(cells, {});
    multiTiles.clear();
    curtains.clear();
    tileCurtainTag.clear();
    tilePositions.clear();
    Quindle::GuideTargets::RemoveAll(Quindle::GuideTargets::Kind::BoardCell);
}

// Reads tilePositions at the index of each piece, so the positions must be filled for the same
// cells first. On equal distances the earlier cell in row order wins.
void CandyBoard::FindZeroPoint()
{
    // A squared distance, so a cell counts only if its square is below 1000; if none does,
    // zeroPoint keeps its default.
    float best = 1000;
    zeroPoint = {};
    if (!level) return;
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        if (!tiles[i]) continue;
        const float d = tilePositions[i].SqrMagnitude();
        if (d < best)
        {
            best = d;
            // Turns the index back into column and row: index 40 at width 9 is column 4, row 4.
            zeroPoint = {static_cast<int>(i) % level->width, static_cast<int>(i) / level->width};
        }
    }
}

} // namespace Pombrel::Game::Scenes
