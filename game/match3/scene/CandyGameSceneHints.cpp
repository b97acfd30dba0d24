// While the player is idle: every swap that would match or set off a combo, the hint among them, and what a
// board without any move gets (a tappable special pointed at, a reshuffle, or the fail dialog).
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/CandyGameScene.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

// Tries each open pair of adjacent cells by swapping the two pieces in the tile array, asking
// HasMatch, and putting them back, so the board is as before once the list is returned.
// HighlightRandomMatch drops the pairs it may not show and then lights one swap chosen by
// GetBestSwap or, when none is left and the caller allows it, goes on to a special to tap, the
// RegenerateLevel routine or a lost level. suggestedMatch and the HighlightingSuggestedMatch flag
// describe the shown hint together; ClearSuggestedMatch resets both along with the hint timer.
std::vector<CandyGameScene::Swap> CandyGameScene::DetectPossibleSwaps()
{
    std::vector<Swap> swaps;
    if (!level) return swaps;
    std::vector<engine::Ref<Tile>> first, second;
    for (int y = 0; y < level->height; ++y)
        for (int x = 0; x < level->width; ++x)
        {
            Tile* piece = GetTile(x, y);
            if (!piece || !CanMatchTile(x, y)) continue;
            const CandyLevelTile* cell = GetCandyLevelTile(x, y);
            // Looking only right and down meets each adjacent pair once: a 3x3 board gives 6 + 6 =
            // 12 pairs.
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}})
            {
                const int nx = x + dx, ny = y + dy;
                if (!CheckBoardX(nx) || !CheckBoardY(ny) || !CanMatchTile(nx, ny)) continue;
                const CandyLevelTile* ncell = GetCandyLevelTile(nx, ny);
                // A wall may be recorded on either of the two cells it divides, so both are read;
                // a missing cell record counts as no wall.
                if (dx == 1 && ((cell && cell->rightBorder) || (ncell && ncell->leftBorder))) continue;
                if (dy == 1 && ((cell && cell->bottomBorder) || (ncell && ncell->topBorder))) continue;
                Tile* neighbour = GetTile(nx, ny);
                if (!neighbour) continue;

                SwapPriority priority = SwapPriority::NormalSwap;
                // A combo needs no line, so the pair is listed without touching the board and its
                // matchTileList stays empty.
                if (ComboDetector::IsResolvable(ComboDetector::Classify(piece, neighbour, priority)))
                {
                    swaps.push_back({piece, neighbour, {}, priority});
                    continue;
                }
                // The swap is really made for HasMatch and must be undone before the loop goes on.
                // SetTile also rewrites each piece's x and y, which the second pair of calls
                // restores.
                SetTile(neighbour, x, y);
                SetTile(piece, nx, ny);
                SwapPriority p1 = SwapPriority::NormalSwap, p2 = SwapPriority::NormalSwap;
                const bool m1 = HasMatch(x, y, first, p1);
                const bool m2 = HasMatch(nx, ny, second, p2);
                SetTile(piece, x, y);
                SetTile(neighbour, nx, ny);
                // tileA is the piece that lands in the match, tileB the one that gives way. When
                // both cells match, the higher priority is listed and a tie goes to the match at
                // (x, y), so a pair yields at most one entry.
                if (m1 && (!m2 || static_cast<int>(p1) >= static_cast<int>(p2)))
                    swaps.push_back({neighbour, piece, first, p1});
                else if (m2)
                    swaps.push_back({piece, neighbour, second, p2});
            }
        }
    return swaps;
}

// The result points into swapList, so it holds only while the caller keeps that vector unchanged.
const CandyGameScene::Swap* CandyGameScene::GetBestSwap(const std::vector<Swap>& swapList)
{
    if (swapList.empty()) return nullptr;
    // Outside TestMode the draw is over all swaps and priority plays no part. Under TestMode only
    // the top priority takes part: with values 0, 2 and 2 it is between the last two.
    if (!TestMode)
        return &swapList[static_cast<std::size_t>(random.Range(0, static_cast<int>(swapList.size())))];
    int best = 0;
    for (const Swap& s : swapList)
        best = std::max(best, static_cast<int>(s.priority));
    std::vector<const Swap*> top;
    for (const Swap& s : swapList)
        if (static_cast<int>(s.priority) == best) top.push_back(&s);
    return top[static_cast<std::size_t>(random.Range(0, static_cast<int>(top.size())))];
}

// Update calls this in two ways: (true, false) to show a hint, (false, true) to test for a stuck
// board. The second returns without a change to the board as soon as one usable swap is found.
void CandyGameScene::HighlightRandomMatch(bool highlightMatch, bool mayRegenerateOrFail)
{
    if (!level || !CheckProcedure(GameProcedure::Playing)) return;
    if (GetFlag(Flag::OnCandyGuide) || GetFlag(Flag::AwardBooster)) return;
    if (highlightMatch && GetFlag(Flag::HighlightingSuggestedMatch)) return;
    if (mayRegenerateOrFail && GetFlag(Flag::RegeneratingBoard)) return;
    if (CurrentPopUpCount() > 0) return;

    // This also zeroes the hint timer, so a no-move check takes down a hint that is showing and
    // the wait for the next starts over.
    ClearSuggestedMatch();
    std::vector<Swap> swaps = DetectPossibleSwaps();
    swaps.erase(std::remove_if(swaps.begin(), swaps.end(),
                               [this](const Swap& s)
                               {
                                   const Tile* a = s.tileA.Get();
                                   const Tile* b = s.tileB.Get();
                                   return !a || !b || IsCoveredTile(a->x, a->y) ||
                                          IsCoveredTile(b->x, b->y) || a->IsSpecialBlock() ||
                                          b->IsSpecialBlock();
                               }),
                swaps.end());

    if (!swaps.empty())
    {
        if (!highlightMatch) return;
        const Swap* swap = GetBestSwap(swaps);
        // The moving piece comes first, then the line it completes; for a combo the list is empty
        // and only the moving piece is lit.
        suggestedMatch.push_back(swap->tileA);
        for (const engine::Ref<Tile>& t : swap->matchTileList)
            suggestedMatch.push_back(t);
        SetFlag(Flag::HighlightingSuggestedMatch, true);
        if (onHintChanged) onHintChanged(true);
        return;
    }
    if (!mayRegenerateOrFail) return;

    // hasCandy means a reshuffle has something to work with, openGenerator that new pieces may
    // still come in. Either one keeps the level from being given up below.
    bool hasCandy = false;
    bool openGenerator = false;
    for (int y = 0; y < level->height; ++y)
        for (int x = 0; x < level->width; ++x)
        {
            Tile* piece = GetTile(x, y);
            if (!piece || !CanMatchTile(x, y)) continue;
            const std::size_t i = static_cast<std::size_t>(x + level->width * y);
            if ((i < vines.size() && vines[i]) || (i < monsters.size() && monsters[i]) ||
                (i < tileCurtainTag.size() && tileCurtainTag[i] == 1))
                continue;
            const CandyLevelTile* cell = GetCandyLevelTile(x, y);
            if (cell && cell->isGenerator && !piece->IsSpecialBlock() &&
                (cell->coverType == CoverType::None || cell->coverBreaking))
                openGenerator = true;
            const Candy* candy = piece->AsCandy();
            if (!candy) continue;
            hasCandy = true;
            // A special that a tap sets off is a move of its own; the board points at it.
            if (candy->CanClickExplode() && candy->Kind() == TileKind::StripedCandy)
            {
                suggestedMatch.emplace_back(piece);
                SetFlag(Flag::HighlightingSuggestedMatch, true);
                break;
            }
        }
    if (!suggestedMatch.empty() && onHintChanged) onHintChanged(true);

    // This may end the level by itself; the End test that follows then keeps the fail dialog from
    // opening on top.
    CheckEndGame();

    if (hasCandy || openGenerator || !checkOnMoveEnd || GetFlag(Flag::MatchCandy) ||
        GetFlag(Flag::AutoMatch) || CheckProcedure(GameProcedure::End))
    {
        if (hasCandy && !GetFlag(Flag::HighlightingSuggestedMatch) && !GetFlag(Flag::RegeneratingBoard) &&
            frameActionHelper.Count() == 0 && checkOnMoveEnd)
        {
            // Set before the popup and the routine start, so a further no-move check returns at
            // the top until RegenerateLevel clears it.
            SetFlag(Flag::RegeneratingBoard, true);
            if (onOpenPopup) onOpenPopup("Popups/RegenLevelPopup");
            StartRoutine(RegenerateLevel());
        }
        return;
    }
    // Nothing matchable can ever come: the level is lost. The fail dialog holds the board while it
    // is open; the level ends here so that nothing plays on under it.
    EndGame();
    OpenForm(LevelFailDialogForm);
    AnnounceLevelEnd(LevelResult::Failed);
}

void CandyGameScene::ClearSuggestedMatch()
{
    // Remembered before the clear, so listeners are told only when a hint was really showing.
    const bool had = !suggestedMatch.empty();
    suggestedMatch.clear();
    SetFlag(Flag::HighlightingSuggestedMatch, false);
    accSuggestedMatchTime = 0;
    if (had && onHintChanged) onHintChanged(false);
}

} // namespace Pombrel::Game::Scenes
