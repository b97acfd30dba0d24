// The table of swapped pairs and the combo objects the board can resolve.
#include "game/match3/pieces/ComboDetector.h"

#include "game/match3/pieces/ColorBombWithCandyCombo.h"
#include "game/match3/pieces/ColorBombWithSpecialCombo.h"
#include "game/match3/pieces/FlyCandyCombo.h"
#include "game/match3/pieces/StripedCandyCombo.h"
#include "game/match3/pieces/TwoColorBombCombo.h"
#include "game/match3/pieces/WrappedCandyCombo.h"
#include "game/match3/pieces/WrappedWithStripedCandyCombo.h"

namespace Pombrel::Game::Common
{

namespace
{
// The special a piece is, or None; what else it is is not asked (a second virtual call per cell in the
// swap finder).
Model::PieceKind SpecialKindOf(const Tile& tile)
{
    using Model::PieceKind;
    // Only the kind is looked at, so a missing piece must be ruled out by the caller, as both
    // callers here do before they dereference the pointer.
    switch (tile.Kind())
    {
    case TileKind::ColorBomb:
        return PieceKind::ColorBomb;
    case TileKind::WrappedCandy:
        return PieceKind::Wrapped;
    case TileKind::StripedCandy:
        // The kind does not tell the direction of the stripes, so a vertical striped candy is
        // reported as HorizontalStriped too. Code that needs the real direction has to read it
        // from the piece itself.
        return PieceKind::HorizontalStriped;
    case TileKind::FlyCandy:
        return PieceKind::Fly;
    default:
        return PieceKind::None;
    }
}
} // namespace

// A missing piece gives false before its kind is read. The decision itself is left to the model's
// rule, so the piece classes and the model cannot disagree.
bool ComboDetector::TakesPartInCombos(const Tile* tile)
{
    return tile && Model::TakesPartInCombos(SpecialKindOf(*tile));
}

Model::PieceKind ComboDetector::ComboKindOf(const Tile* tile)
{
    using Model::PieceKind;
    if (!tile) return PieceKind::None;
    // Specials are settled first, so a striped candy is never reported as a plain Candy by the
    // test below, even if AsCandy would accept it.
    if (const PieceKind special = SpecialKindOf(*tile); special != PieceKind::None) return special;
    // The kind is compared before AsCandy is called, so a blank counts as a candy without that
    // second call. A piece that is neither, such as a ground element that is no candy, gives None.
    return tile->Kind() == TileKind::Blank || tile->AsCandy() ? PieceKind::Candy : PieceKind::None;
}

ComboKind ComboDetector::Classify(const Tile* tileA, const Tile* tileB, SwapPriority& priority)
{
    // Both pieces are reduced to model kinds first, so the pair rules work without piece objects
    // and a missing piece is just None. `priority` is passed through for the model to fill in.
    return Model::ClassifyPair(ComboKindOf(tileA), ComboKindOf(tileB), priority);
}

// Each call makes a new object, so no state is carried over from one swap to the next. Shared
// ownership matters for the colour bomb combos, whose routines keep the combo alive after the
// caller has dropped it.
std::shared_ptr<Combo> ComboDetector::Make(ComboKind kind)
{
    switch (kind)
    {
    case ComboKind::TwoColorBomb:
        return std::make_shared<TwoColorBombCombo>();
    case ComboKind::ColorBombWithWrapped:
        return std::make_shared<ColorBombWithWrappedCandyCombo>();
    case ComboKind::ColorBombWithStriped:
        return std::make_shared<ColorBombWithStripedCandyCombo>();
    case ComboKind::ColorBombWithFly:
        return std::make_shared<ColorBombWithFlyCandyCombo>();
    case ComboKind::ColorBombWithCandy:
        return std::make_shared<ColorBombWithCandyCombo>();
    case ComboKind::WrappedWithStriped:
        return std::make_shared<WrappedWithStripedCandyCombo>();
    case ComboKind::FlyWithStriped:
        return std::make_shared<FlyCandyWithStripedCandyCombo>();
    case ComboKind::FlyWithWrapped:
        return std::make_shared<FlyCandyWithWrappedCandyCombo>();
    case ComboKind::Wrapped:
        return std::make_shared<WrappedCandyCombo>();
    case ComboKind::Striped:
        return std::make_shared<StripedCandyCombo>();
    case ComboKind::DoubleFly:
        return std::make_shared<DoubleFlyCandyCombo>();
    case ComboKind::Fly:
        return std::make_shared<FlyCandyCombo>();
    // None leaves the switch and reaches the null return, as would any value without a case. A new
    // combo kind needs its own case here, or GetCombo will treat its pairs as plain ones.
    case ComboKind::None:
        break;
    }
    return nullptr;
}

std::shared_ptr<Combo> ComboDetector::GetCombo(Tile* tileA, Tile* tileB, SwapPriority& priority) const
{
    // The priority is passed on before the null test, so the caller can read the swap's rank even
    // when no combo comes back.
    std::shared_ptr<Combo> combo = Make(Classify(tileA, tileB, priority));
    if (!combo) return nullptr;
    // The order of the arguments is kept, and some combos depend on it: the fly candy ones prefer
    // the second piece as the origin of their burst.
    combo->tileA = tileA;
    combo->tileB = tileB;
    return combo;
}

} // namespace Pombrel::Game::Common
