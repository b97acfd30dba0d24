// The main screen's slots and their order, registered at start-up: a feature that puts a button on the main
// screen adds its slot here.
#pragma once

#include <memory>

#include "game/ui/MainFormSlots.h"

namespace Quindle
{

struct MainFormSlotsWiring
{
    static std::shared_ptr<const MainFormSlots> Make();
};

} // namespace Quindle
