// The free cash gift's hooks.
#include "game/startup/FreeCashWiring.h"

#include "game/meta/freecash/FreeCashGiftManager.h"
#include "game/meta/freecash/FreeCashPriceFloorGift.h"
#include "game/world/WorldWiring.h"

namespace Quindle
{

void FreeCashWiring::Wire(WorldWiring& wiring)
{
    wiring.FeatureUnits["free cash gift"] = &FreeCashPriceFloorGift::AddUnit;
    wiring.EnteredNewLevel["free cash gift"] = []
    {
        if (FreeCashGiftManager* manager = FreeCashGiftManager::Instance()) manager->EnterNewLevel();
    };
    // Made now, so that it hears the world's start.
    FreeCashGiftManager::Instance();
}

} // namespace Quindle
