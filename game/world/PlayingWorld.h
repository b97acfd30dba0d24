// The world the test hooks wait for before they act: it plays, its character is out of the lift and its main
// form is up.
#pragma once

#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"

namespace Quindle
{

inline World* PlayingWorld()
{
    World* world = WorldSeat::Standing();
    return world && world->boss() && world->gameState() == GameState::Playing && world->mainform ? world
                                                                                                 : nullptr;
}

} // namespace Quindle
