// The world the test hooks wait for before they act: it plays, its character is out of the lift and its main
// form is up.
#pragma once

#include "game/world/level/GameManager.h"

namespace Quindle
{

inline GameManager* PlayingWorld()
{
    GameManager* gm = GameManager::Instance();
    return gm && gm->boss() && gm->gameState() == GameState::Playing && gm->mainform ? gm : nullptr;
}

} // namespace Quindle
