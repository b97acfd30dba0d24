// The main screen's slots: start-up's own two (the settings and the store) and the ones the features put in
// the registry's `MainFormSlotList`, each at its key.
#pragma once

#include <memory>

#include "game/ui/MainFormSlots.h"

namespace Quindle
{

struct MainFormSlotsWiring
{
    // Start-up's own slots' keys among the features' (the settings first of all; the store after the props).
    static constexpr int SettingsOrder = 10;
    static constexpr int StoreOrder = 90;
    static std::shared_ptr<const MainFormSlots> Make();
};

} // namespace Quindle
