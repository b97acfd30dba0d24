// The production-line upgrade button in the main screen's right column: it slides in from the edge while a
// line of a floor can be upgraded (from level 2) and out again, and opens the upgrade screen on the first
// line with workers.
#pragma once

#include "game/ui/MainFormSlots.h"

namespace Quindle
{

class World;

struct CBeltUpgradeSlot
{
    static constexpr const char* SlotName = "CBeltUpgrade";
    // The guide kind of a press from the screen's own button.
    static constexpr int ButtonGuideType = 99;
    static MainFormSlotDesc Desc();
    // Opens the upgrade screen on the first upgradable line of `world` (`isChange`: from the screen's own
    // buttons); nothing outside a world or while the world is not in play.
    static void OpenUpgrade(World* world, bool isChange, int guideType);
    // Whether the button stands in its place (not slid out).
    static bool InPlace(const MainFormSlot& slot);
};

} // namespace Quindle
