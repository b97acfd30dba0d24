// A wrapped candy swapped with a striped one: the two merge, then three rows and three columns through the
// second piece's cell are swept.
#pragma once

#include "game/match3/pieces/Combo.h"

namespace Pombrel::Game::Common
{

class WrappedWithStripedCandyCombo : public Combo
{
public:
    // How long the merged pieces spin before the sweeps.
    static constexpr float MergeSeconds = 0.8f;

    void Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& tiles) override;
};

} // namespace Pombrel::Game::Common
