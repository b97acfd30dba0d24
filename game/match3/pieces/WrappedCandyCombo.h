// A wrapped candy swapped with anything: one wrapped candy blasts its area, two blast twice as far from the
// second piece's cell.
#pragma once

#include "game/match3/pieces/Combo.h"

namespace Pombrel::Game::Common
{

class WrappedCandyCombo : public Combo
{
public:
    void Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& tiles) override;
};

} // namespace Pombrel::Game::Common
