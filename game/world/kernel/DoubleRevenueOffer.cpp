// The double-revenue offer of the main form over a world.
#include "game/world/kernel/DoubleRevenueOffer.h"

#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"

namespace Quindle
{

DoubleRevenueOffer* DoubleRevenueOffer::Of(const World* world)
{
    return world && world->mainform ? world->mainform->SlotPart<DoubleRevenueOffer>() : nullptr;
}

} // namespace Quindle
