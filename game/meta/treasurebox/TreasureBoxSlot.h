// The treasure box's button in the main screen's left column: it shows from level 2 once the floor has its
// settlement, and on every later level, and gives a free award every two minutes (`TreasureBoxButton`).
#pragma once

#include "game/ui/MainFormSlots.h"

namespace Quindle
{

struct TreasureBoxSlot
{
    static constexpr const char* SlotName = "TreasureBox";
    static MainFormSlotDesc Desc();
};

} // namespace Quindle
