// What the production lines ask of features built on top of them (boosts, offers, guides): each is empty
// until that feature installs its answer, and the lines then skip the step.
#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector.h"

namespace Quindle
{

struct LineHooks
{
    // The infinite-stack pickup offered beside a storage whose goods the player cannot carry.
    static inline std::function<void(engine::Vector3 position)> OfferInfiniteStack;
    // Whether the main form's double-revenue offer is in use (its button in the using state).
    static inline std::function<bool()> DoubleRevenueInUse;
};

} // namespace Quindle
