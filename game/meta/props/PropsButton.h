// The props' button in the main screen's folding list: it shows from level 3, or once the player has opened
// a treasure box.
#pragma once

#include "game/ui/MainFormSlots.h"

namespace Quindle
{

struct PropsButton
{
    static constexpr const char* SlotName = "Props";
    static constexpr const char* UsedTreasureBoxKey = "IsUsedTreasureBox";
    static MainFormSlotDesc Desc();
};

} // namespace Quindle
