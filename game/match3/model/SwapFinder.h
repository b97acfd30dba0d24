// The swap finder on the board's compact grid: every swap that would match or set off a combo, from one
// array each of the pieces' kinds, their line colours and what each cell allows. The board model fills the
// arrays from its pieces, the scene's hint finder from the board's tiles where the model holds them.
#pragma once

#include <cstdint>
#include <vector>

#include "game/match3/model/PieceKind.h"
#include "game/match3/model/SwapCandidates.h"
#include "game/match3/model/SwapPriority.h"

namespace Pombrel::Game::Model
{

// A swap that would match or set off a combo: the piece on `from` moves onto `to`, the cell where the line
// forms (for a combo, `from` is the cell on the left or above).
struct ModelSwap
{
    int from = -1;
    int to = -1;
    Common::SwapPriority priority = Common::SwapPriority::NormalSwap;
    // Where the cells of the pieces it would match with (none for a combo) stand in the list the swap
    // finder was given, in the order the board's line rule takes them.
    int matchedFirst = 0;
    int matchedCount = 0;
};

class SwapFinder
{
public:
    // Sizes the arrays for a board; their contents are the caller's to fill, cell x + y * width.
    void Reset(int width, int height);

    // Each cell's piece kind, its line colour (a candy's colour, or `NoLine`) and its `SwapCellFlag`s.
    std::vector<PieceKind> kinds;
    std::vector<std::int8_t> colors;
    std::vector<std::uint8_t> flags;

    // The swaps, cell by cell, the pair to the right before the pair below, as the board's swap finder
    // gives them; `matched`, when given, receives the cells each would match with (ModelSwap::matchedFirst),
    // each piece by the cell it stands on before the swap.
    std::vector<ModelSwap> Find(std::vector<std::int16_t>* matched);
    // The same into `swaps` (cleared first), whose room is kept from call to call.
    void Find(std::vector<ModelSwap>& swaps, std::vector<std::int16_t>* matched);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<const std::int8_t*> m_found, m_foundOther;
};

} // namespace Pombrel::Game::Model
