// The table of swapped pairs by kind.
#include "game/match3/model/ComboRules.h"

namespace Pombrel::Game::Model
{

using Common::ComboKind;
using Common::SwapPriority;

// Sorts a swapped pair into its combo by trying rules from the most to the least specific and
// returning at the first that holds, so the order of the tests is part of the rule. The result
// depends on the two kinds alone, whichever way round they come. `priority` is written on every
// path, together with the returned kind.
ComboKind ClassifyPair(PieceKind a, PieceKind b, SwapPriority& priority)
{
    const auto bomb = [](PieceKind k) { return k == PieceKind::ColorBomb; };
    const auto wrapped = [](PieceKind k) { return k == PieceKind::Wrapped; };
    const auto striped = [](PieceKind k)
    { return k == PieceKind::HorizontalStriped || k == PieceKind::VerticalStriped; };
    const auto fly = [](PieceKind k) { return k == PieceKind::Fly; };
    const auto anyCandy = [](PieceKind k) { return k != PieceKind::None && k != PieceKind::Blocker; };
    // Tries both ways round, so each mixed rule is written once: fly beside striped and striped
    // beside fly both give FlyWithStriped.
    const auto pair = [&](auto isFirst, auto isSecond)
    { return (isFirst(a) && isSecond(b)) || (isFirst(b) && isSecond(a)); };

    // Default for the rules that need two specials; the branches for a single special and the
    // plain pair overwrite it.
    priority = SwapPriority::DoubleBoosterSwap;
    if (bomb(a) && bomb(b)) return ComboKind::TwoColorBomb;
    if (pair(bomb, wrapped)) return ComboKind::ColorBombWithWrapped;
    if (pair(bomb, striped)) return ComboKind::ColorBombWithStriped;
    if (pair(bomb, fly)) return ComboKind::ColorBombWithFly;
    // Bomb, wrapped, striped and fly partners have returned by now. A colour bomb beside None or
    // Blocker fails here too and ends as no combo.
    if (pair(bomb, anyCandy))
    {
        priority = SwapPriority::SingleBoosterSwap;
        return ComboKind::ColorBombWithCandy;
    }
    if (pair(wrapped, striped)) return ComboKind::WrappedWithStriped;
    if (pair(fly, striped)) return ComboKind::FlyWithStriped;
    if (pair(fly, wrapped)) return ComboKind::FlyWithWrapped;
    // The partner is not looked at, so a wrapped piece beside None still gives Wrapped, with
    // SingleBoosterSwap.
    if (wrapped(a) || wrapped(b))
    {
        priority =
            wrapped(a) && wrapped(b) ? SwapPriority::DoubleBoosterSwap : SwapPriority::SingleBoosterSwap;
        return ComboKind::Wrapped;
    }
    if (striped(a) || striped(b))
    {
        priority =
            striped(a) && striped(b) ? SwapPriority::DoubleBoosterSwap : SwapPriority::SingleBoosterSwap;
        return ComboKind::Striped;
    }
    if (fly(a) && fly(b)) return ComboKind::DoubleFly;
    if (fly(a) || fly(b))
    {
        priority = SwapPriority::SingleBoosterSwap;
        return ComboKind::Fly;
    }
    priority = SwapPriority::NormalSwap;
    return ComboKind::None;
}

} // namespace Pombrel::Game::Model
