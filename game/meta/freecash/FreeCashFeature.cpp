// The free cash gift's proxy, dialog, slot, its gift in the world and its report.
#include "game/meta/freecash/FreeCashFeature.h"

#include <nlohmann/json.hpp>

#include "game/core/GameRegistry.h"
#include "game/core/ProxyManager.h"
#include "game/meta/freecash/FreeCashDialog.h"
#include "game/meta/freecash/FreeCashGiftManager.h"
#include "game/meta/freecash/FreeCashGiftProxy.h"
#include "game/meta/freecash/FreeCashPriceFloorGift.h"
#include "game/meta/freecash/FreeCashSlot.h"
#include "game/ui/MainFormSlots.h"
#include "game/world/WorldJoins.h"
#include "game/world/kernel/WorldServices.h"

namespace Quindle
{

namespace
{
// In the left column, under the treasure box.
constexpr int SlotOrder = 30;

// The gift's manager, made as each world scene is built so that it hears the world's start and its unlocks.
void WireWorld()
{
    FreeCashGiftManager::Instance();
}

nlohmann::json Report(const World&)
{
    nlohmann::json out = nlohmann::json::object();
    const FreeCashGiftManager* manager =
        FreeCashGiftManager::HasInstance() ? FreeCashGiftManager::Instance() : nullptr;
    if (const auto* gifts =
            ProxyManager::HasInstance()
                ? ProxyManager::Instance().RetrieveProxy<FreeCashGiftProxy>(FreeCashGiftProxy::RegistryName)
                : nullptr)
        out["freeCashGift"] = {{"spawned", gifts->Model().CurrenLevelHasSpawnCount},
                               {"claimed", gifts->Model().CurrentLevelClaimCount},
                               {"lying", gifts->Model().Gift() != nullptr},
                               {"paid", manager ? manager->Paid() : 0}};
    return out;
}
} // namespace

void FreeCashFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<FreeCashGiftProxy>();
    registry.AddForm(UIFormType::FreeCashDialog, "FreeCashDialog#10028", &FreeCashDialog::BuildLayout);
    registry.Get<MainFormSlotList>().Add(SlotOrder, &FreeCashSlot::Desc);
    // The gift on the floor is a unit of the world's; a new world level counts its gifts afresh.
    WorldServices& world = registry.Get<WorldServices>();
    world.units["free cash gift"] = &FreeCashPriceFloorGift::AddUnit;
    world.newLevel["free cash gift"] = [](World&)
    {
        if (FreeCashGiftManager* manager = FreeCashGiftManager::Instance()) manager->EnterNewLevel();
    };
    world.reportEntries["rewards"].push_back(&Report);
    registry.Get<WorldJoins>().Wire("free cash gift", &WireWorld);
}

} // namespace Quindle
