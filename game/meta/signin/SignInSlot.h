// The daily sign-in's place on the main screen, at the right edge under the columns' top; it steps aside
// while the folding list is open. The sign-in itself is not in the game yet, so the place stays hidden.
#pragma once

#include "game/ui/MainFormSlots.h"

namespace Quindle
{

struct SignInSlot
{
    static constexpr const char* SlotName = "SignIn";
    static constexpr float ListOffset = 60;
    static MainFormSlotDesc Desc();
};

} // namespace Quindle
