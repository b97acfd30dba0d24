// The cash-box spots of a world.
#include "game/world/kernel/CashBoxSpot.h"

#include "game/world/kernel/World.h"

namespace Quindle
{

std::vector<CashBoxSpot*> CashBoxSpot::Of(const World* world)
{
    return world ? world->Registry().Units<CashBoxSpot>() : std::vector<CashBoxSpot*>{};
}

} // namespace Quindle
