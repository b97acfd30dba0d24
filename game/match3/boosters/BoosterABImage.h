// The pre-level screen's booster picture: the second of its pictures.
#pragma once

#include "game/ui/effects/LoopingEffects.h"

namespace Pombrel::Game::Common
{

class BoosterABImage : public Quindle::ABImage
{
public:
    int GetSpriteIndex() override { return 1; }
};

} // namespace Pombrel::Game::Common
