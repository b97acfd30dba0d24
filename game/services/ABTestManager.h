// The A/B registry's answers that the rest of the game reads; only the price-table choice so far.
#pragma once

namespace Quindle
{

// Which small-level price table an A/B group uses.
enum class SmallLevelFigureType
{
    Default = 0,
    Figure1 = 1,
    Figure2 = 2,
};

class ABTestManager
{
public:
    // No group is assigned a small-level price table: prices pass unchanged.
    static SmallLevelFigureType GetSmallLevelFigureType() { return SmallLevelFigureType::Default; }
};

} // namespace Quindle
