// The props' button in the main screen's folding list: it shows from level 3, or once the player has opened
// a treasure box; its badge says something new came in or can be upgraded.
#pragma once

#include "game/ui/MainFormSlots.h"

namespace Quindle
{

struct PropsButton
{
    static constexpr const char* SlotName = "Props";
    static constexpr const char* UsedTreasureBoxKey = "IsUsedTreasureBox";
    static MainFormSlotDesc Desc();
    // Opens the props screen with the guides waiting behind the button.
    static void Click(MainFormSlot& slot);
};

} // namespace Quindle
