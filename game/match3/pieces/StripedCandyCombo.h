// A striped candy swapped with anything: two striped candies clear a cross, one clears its own line.
#pragma once

#include "game/match3/pieces/Combo.h"

namespace Pombrel::Game::Common
{

class StripedCandyCombo : public Combo
{
public:
    void Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& tiles) override;
};

} // namespace Pombrel::Game::Common
