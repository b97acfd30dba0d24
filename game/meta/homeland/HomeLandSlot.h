// The home land's button in the main screen's folding list, with its "new" badge that wobbles now and then;
// it shows where the home land's experiment is on.
#pragma once

#include "game/ui/MainFormSlots.h"

namespace Quindle
{

struct HomeLandSlot
{
    static constexpr const char* SlotName = "HomeLand";
    static constexpr int HomeLandForm = 10083;
    static MainFormSlotDesc Desc();
};

} // namespace Quindle
