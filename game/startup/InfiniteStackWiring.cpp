// The infinite stack offer's hooks.
#include "game/startup/InfiniteStackWiring.h"

#include "game/meta/rewards/InfiniteStack.h"
#include "game/meta/rewards/UIInfiniteStack.h"
#include "game/world/WorldWiring.h"

namespace Quindle
{

// Fills two of the world's hooks: a catalogue entry under a fixed key, and an offer callback that
// passes position and guide flag on unchanged.
void InfiniteStackWiring::Wire(WorldWiring& wiring)
{
    wiring.FeatureUnits["infinite stack"] = &InfiniteStack::AddUnit;
    wiring.OfferInfiniteStack = [](engine::Vector3 position, bool isGuideLevel1)
    { UIInfiniteStack::CreateInfiniteStackOrShowDialog(position, isGuideLevel1); };
}

} // namespace Quindle
