// The colour bomb booster: a hidden colour bomb at the tapped piece's cell, resolved as if the two had been
// swapped.
#pragma once

#include "game/match3/pieces/CandyBooster.h"

namespace Pombrel::Game::Common
{

class ColorBombBooster : public CandyBooster
{
public:
    bool Resolve(Scenes::Board& scene, Tile& tile) override;
};

} // namespace Pombrel::Game::Common
