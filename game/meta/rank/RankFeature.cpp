// The rank ladder's proxy and screen.
#include "game/meta/rank/RankFeature.h"

#include "game/core/GameRegistry.h"
#include "game/core/GuideLinks.h"
#include "game/meta/rank/RankProxy.h"
#include "game/meta/rank/RankSlot.h"
#include "game/meta/rank/RankUI.h"
#include "game/ui/MainFormSlots.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldSeat.h"

namespace Quindle
{

namespace
{
// In the left column's folding list, before the home land.
constexpr int SlotOrder = 60;

// The new-user guide's turn of the rank button.
void GuideToRankButton()
{
    const World* gm = WorldSeat::Standing();
    WorldMainForm* form = gm ? gm->mainform : nullptr;
    MainFormSlot* slot = form ? form->Slot(RankSlot::SlotName) : nullptr;
    if (RankSlot* rank = slot ? slot->GetComponent<RankSlot>() : nullptr) rank->GuideTo();
}
} // namespace

void RankFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<RankProxy>();
    registry.AddForm(UIFormType::RankUI, "RankUI#10040", &RankUI::BuildLayout);
    registry.Get<MainFormSlotList>().Add(SlotOrder, &RankSlot::Desc);
    registry.Get<GuideLinks>().Add<void()>("rank button", &GuideToRankButton);
}

} // namespace Quindle
