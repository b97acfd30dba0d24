// The infinite-stack offer beside goods the player cannot carry: from the second floor on, and not while the
// offer is shown or resting after the last one.
#pragma once

#include "engine/math/Vector.h"

namespace Quindle
{

class World;

struct InfiniteStackOffer
{
    // Offers the pickup at `position` of the world when it is due.
    static void OfferAt(World* world, engine::Vector3 position);
    // The stack of the player's character in `world` is full (and the infinite stack is not on); never
    // without a world.
    static bool BossStackFull(const World* world);
};

} // namespace Quindle
