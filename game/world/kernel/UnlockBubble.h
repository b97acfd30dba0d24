// The unlock bubble a price floor shows while the player stands near it, as the zone around the floor (a
// widget below the floors) drives it.
#pragma once

#include "game/world/kernel/UnitRole.h"

namespace Quindle
{

class UnlockBubble : public UnitRole
{
public:
    virtual void ShowUnlockBubble() = 0;
    virtual void SetUnlockBubbleScale() = 0;
    virtual void HideUnlockBubble() = 0;
};

} // namespace Quindle
