// The hiring office of a world: its one unit of the kind.
#include "game/world/agents/HiringOffice.h"

#include "game/world/kernel/World.h"

namespace Quindle
{

HiringOffice* HiringOffice::Of(const World* world)
{
    return world ? world->Registry().Single<HiringOffice>() : nullptr;
}

} // namespace Quindle
