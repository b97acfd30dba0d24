// The rank ladder's proxy.
#include "game/meta/rank/RankFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/rank/RankProxy.h"

namespace Quindle
{

void RankFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<RankProxy>();
}

} // namespace Quindle
