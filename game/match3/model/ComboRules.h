// Which kind of combo two swapped pieces make, by their kinds alone: the rule the board's combo detector and
// the board model share.
#pragma once

#include "game/match3/model/PieceKind.h"
#include "game/match3/model/SwapPriority.h"

namespace Pombrel::Game::Common
{

// Every kind of pair the board knows, in the order the rules are tried.
enum class ComboKind : int
{
    None,
    TwoColorBomb,
    ColorBombWithWrapped,
    ColorBombWithStriped,
    ColorBombWithFly,
    ColorBombWithCandy,
    WrappedWithStriped,
    FlyWithStriped,
    FlyWithWrapped,
    Wrapped,
    Striped,
    DoubleFly,
    Fly,
};

} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Model
{

// A special takes part in combos; a plain candy only with a colour bomb.
constexpr bool TakesPartInCombos(PieceKind kind)
{
    return kind == PieceKind::ColorBomb || kind == PieceKind::Wrapped ||
           kind == PieceKind::HorizontalStriped || kind == PieceKind::VerticalStriped ||
           kind == PieceKind::Fly;
}

// The first rule that holds for the pair (in either order): colour bomb pairs first, then the mixed
// specials, then one or two specials of a kind with anything. `None` stands for a missing piece or one
// that is no candy; a plain pair is no combo, with NormalSwap.
Common::ComboKind ClassifyPair(PieceKind a, PieceKind b, Common::SwapPriority& priority);

} // namespace Pombrel::Game::Model
