// The free cash gift's proxy.
#include "game/meta/freecash/FreeCashFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/freecash/FreeCashGiftProxy.h"

namespace Quindle
{

void FreeCashFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<FreeCashGiftProxy>();
}

} // namespace Quindle
