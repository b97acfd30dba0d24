// The free cash gift's proxy and dialog.
#include "game/meta/freecash/FreeCashFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/freecash/FreeCashDialog.h"
#include "game/meta/freecash/FreeCashGiftManager.h"
#include "game/meta/freecash/FreeCashGiftProxy.h"
#include "game/meta/freecash/FreeCashPriceFloorGift.h"
#include "game/world/kernel/WorldServices.h"

namespace Quindle
{

void FreeCashFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<FreeCashGiftProxy>();
    registry.AddForm(UIFormType::FreeCashDialog, "FreeCashDialog#10028", &FreeCashDialog::BuildLayout);
    // The gift on the floor is a unit of the world's; a new world level counts its gifts afresh.
    WorldServices& world = registry.Get<WorldServices>();
    world.units["free cash gift"] = &FreeCashPriceFloorGift::AddUnit;
    world.newLevel["free cash gift"] = [](World&)
    {
        if (FreeCashGiftManager* manager = FreeCashGiftManager::Instance()) manager->EnterNewLevel();
    };
}

} // namespace Quindle
