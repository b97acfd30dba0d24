// The treasure box's slot.
#include "game/meta/treasurebox/TreasureBoxFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/treasurebox/TreasureBoxSlot.h"
#include "game/ui/MainFormSlots.h"

namespace Quindle
{

namespace
{
// In the left column, under the settings.
constexpr int SlotOrder = 20;
} // namespace

void TreasureBoxFeature::Register(GameRegistry& registry)
{
    registry.Get<MainFormSlotList>().Add(SlotOrder, &TreasureBoxSlot::Desc);
}

} // namespace Quindle
