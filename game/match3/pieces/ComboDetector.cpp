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
bool Is(const Tile* t, TileKind kind)
{
    return t && t->Kind() == kind;
}
bool IsAnyCandyOrBlank(const Tile* t)
{
    return t && (t->AsCandy() != nullptr || t->Kind() == TileKind::Blank);
}
// Holds for the pair in either order.
template <typename A, typename B> bool Pair(const Tile* a, const Tile* b, A isFirst, B isSecond)
{
    return (isFirst(a) && isSecond(b)) || (isFirst(b) && isSecond(a));
}
} // namespace

ComboKind ComboDetector::Classify(const Tile* a, const Tile* b, SwapPriority& priority)
{
    const auto bomb = [](const Tile* t) { return Is(t, TileKind::ColorBomb); };
    const auto wrapped = [](const Tile* t) { return Is(t, TileKind::WrappedCandy); };
    const auto striped = [](const Tile* t) { return Is(t, TileKind::StripedCandy); };
    const auto fly = [](const Tile* t) { return Is(t, TileKind::FlyCandy); };
    const auto anyCandy = [](const Tile* t) { return IsAnyCandyOrBlank(t); };

    priority = SwapPriority::DoubleBoosterSwap;
    if (bomb(a) && bomb(b)) return ComboKind::TwoColorBomb;
    if (Pair(a, b, bomb, wrapped)) return ComboKind::ColorBombWithWrapped;
    if (Pair(a, b, bomb, striped)) return ComboKind::ColorBombWithStriped;
    if (Pair(a, b, bomb, fly)) return ComboKind::ColorBombWithFly;
    if (Pair(a, b, bomb, anyCandy))
    {
        priority = SwapPriority::SingleBoosterSwap;
        return ComboKind::ColorBombWithCandy;
    }
    if (Pair(a, b, wrapped, striped)) return ComboKind::WrappedWithStriped;
    if (Pair(a, b, fly, striped)) return ComboKind::FlyWithStriped;
    if (Pair(a, b, fly, wrapped)) return ComboKind::FlyWithWrapped;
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
    case ComboKind::None:
        break;
    }
    return nullptr;
}

std::shared_ptr<Combo> ComboDetector::GetCombo(Tile* tileA, Tile* tileB, SwapPriority& priority) const
{
    std::shared_ptr<Combo> combo = Make(Classify(tileA, tileB, priority));
    if (!combo) return nullptr;
    combo->tileA = tileA;
    combo->tileB = tileB;
    return combo;
}

} // namespace Pombrel::Game::Common
