// The task guide in the band under the level's progress: it shows on the second level.
#pragma once

#include "game/ui/MainFormSlots.h"

namespace Quindle
{

struct TaskSlot
{
    static constexpr const char* SlotName = "TaskGuide";
    static MainFormSlotDesc Desc();
};

} // namespace Quindle
