// A candy that takes a new colour after each move; it comes from pools of its own.
#pragma once

#include "game/match3/pieces/Candy.h"

namespace Pombrel::Game::Common
{

class ChangeableCandy : public Candy
{
public:
    TileKind Kind() const override { return TileKind::ChangeableCandy; }
};

} // namespace Pombrel::Game::Common
