// The free cash gift's unit: the stand-to-take ring on its pad, the cash box spinning over its shadow, and
// the amount over it.
#include "engine/core/GameObject.h"
#include "game/meta/freecash/FreeCashPriceFloorGift.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/templates/WorldUnitCatalog.h"

namespace Quindle
{

void FreeCashPriceFloorGift::AddUnit(std::vector<WorldUnitEntry>& out)
{
    out.push_back({AssetId, "FreeCashPriceFloorGift", 1, false,
                   [](engine::GameObject& root)
                   {
                       root.SetName("FreeCashPriceFloorGift");
                       auto& gift = root.AddComponent<FreeCashPriceFloorGift>();
                       gift.fill.ring = &WorldTemplates::RingPad(root, 2.0f);
                       WorldTemplates::PickupModel(root, "cash_box", 1.3f, gift);
                       gift.freeCashText = &WorldVisuals::Label(root, "FreeCash", {0, 2.0f, 0}, 0.55f,
                                                                engine::Color::FromBytes(255, 236, 120),
                                                                WorldLayers::Label, 3);
                       WorldVisuals::Box(root, {0, 0.5f, 0}, {1.5f, 1, 1.5f}, true);
                   }});
}

} // namespace Quindle
