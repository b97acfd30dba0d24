// Tells whether two swapped pieces form a combo, which kind, and how highly the swap ranks.
#pragma once

#include <memory>

#include "game/match3/model/ComboRules.h"
#include "game/match3/model/SwapPriority.h"
#include "game/match3/pieces/Combo.h"

namespace Pombrel::Game::Common
{

class ComboDetector
{
public:
    // The first rule that holds for the pair (in either order): colour bomb pairs first, then the
    // mixed specials, then one or two specials of a kind with anything. A plain pair is None with
    // NormalSwap. Either piece may be missing.
    static ComboKind Classify(const Tile* tileA, const Tile* tileB, SwapPriority& swapPriority);

    // A combo object of the pair's kind bound to the two pieces, or nothing for a plain pair.
    std::shared_ptr<Combo> GetCombo(Tile* tileA, Tile* tileB, SwapPriority& swapPriority) const;

    // A fresh combo object of a kind, not yet bound to pieces; nothing for None.
    static std::shared_ptr<Combo> Make(ComboKind kind);
    // A colour bomb, wrapped, striped or fly candy: a pair with neither classifies as no combo.
    static bool TakesPartInCombos(const Tile* tile);
    // A piece's kind as the combo rules read it: None for a missing piece or one that is no candy (a blank
    // counts as a candy).
    static Model::PieceKind ComboKindOf(const Tile* tile);
};

} // namespace Pombrel::Game::Common
