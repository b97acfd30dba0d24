// Possible swaps, hints and the stuck board: while the player is idle, every swap that would match or set off
// a combo, the hint among them, and what a board without any move gets (a tappable special pointed at, a
// reshuffle, or the fail dialog).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/match3/model/SwapFinder.h"
#include "game/match3/model/SwapPriority.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{
class CandyLevelTile;
}

namespace Pombrel::Game::Scenes
{

class TurnContext;

// A swap that would match or set off a combo; `tileA` is the piece that moves into the matching cell.
struct Swap
{
    engine::Ref<Common::Tile> tileA;
    engine::Ref<Common::Tile> tileB;
    // The pieces it would match with (none for a combo).
    std::vector<engine::Ref<Common::Tile>> matchTileList;
    Common::SwapPriority priority = Common::SwapPriority::NormalSwap;
};

class HintFinder
{
public:
    // Idle time before a hint.
    static constexpr float timeBetweenMatchSuggestions = 3.5f;

    explicit HintFinder(TurnContext& turn) : m_turn(turn) {}

    // Every swap that would match or set off a combo, cell by cell, the pair to the right before the pair
    // below. A board the model holds is found on the model (the same swaps in the same order, faster);
    // any other on the scene's pieces. The list is the finder's own, kept for the next call: it holds
    // until then, and a caller that calls again while it walks the list takes a copy first.
    const std::vector<Swap>& DetectPossibleSwaps();
    // The same found on the scene's pieces, whatever the board.
    std::vector<Swap> DetectPossibleSwapsOnScene();
    // Whether the last DetectPossibleSwaps was found on the model.
    bool FoundOnModel() const { return m_foundOnModel; }
    // A random swap, or in test mode a random one of the best rank.
    const Swap* GetBestSwap(const std::vector<Swap>& swapList);
    // Shows a hint (`highlightMatch`), or looks whether the board still has a move and reshuffles or
    // fails it (`mayRegenerateOrFail`).
    void HighlightRandomMatch(bool highlightMatch, bool mayRegenerateOrFail);
    void ClearSuggestedMatch();
    // The frame's idle clocks: a hint after a while, the no-move check a little sooner; any activity
    // or a touch starts them again.
    void Tick(float deltaTime);
    // Idle time before the no-move check.
    float timeBetweenCheckingRegeneration() const;

    // The hinted pieces; the first is the one to move, onto the cell of `suggestedPartner` (none when the
    // hint is a special to tap).
    std::vector<engine::Ref<Common::Tile>> suggestedMatch;
    engine::Ref<Common::Tile> suggestedPartner;
    float accSuggestedMatchTime = 0;
    float accCheckRegeneratingTime = 0;

private:
    // The stuck board's reshuffle: every candy gets a new one of its kind, one of them wrapped.
    engine::Routine RegenerateLevel();
    // The board on the model's swap finder (the pieces' kinds and colours, the cells' borders), taken as
    // it stands; false for a board with anything the model does not hold where a swap is looked for.
    bool TakeSwapModel();

    TurnContext& m_turn;
    // Scratch of the swap finder, kept between calls.
    std::vector<Common::Tile*> m_tiles;
    std::vector<std::int8_t> m_colors;
    std::vector<std::uint8_t> m_flags;
    std::vector<engine::Ref<Common::Tile>> m_first, m_second;
    Model::SwapFinder m_swapFinder;
    std::vector<Model::ModelSwap> m_modelSwaps;
    std::vector<std::uint8_t> m_borders;
    std::vector<std::int16_t> m_matched;
    // The last call's swaps; their lists keep their room, and a piece already in its place is not taken
    // again.
    std::vector<Swap> m_swaps;
    bool m_foundOnModel = false;
};

} // namespace Pombrel::Game::Scenes
