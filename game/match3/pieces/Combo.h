// A pair of swapped pieces that go off together; each kind of pair resolves in its own way.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Scenes
{
class Board;
}

namespace Pombrel::Game::Common
{

class Combo
{
public:
    virtual ~Combo() = default;
    // Sets the pair off on the board `tiles` of `scene`. A combo may run on over later frames; it
    // starts the board's fall itself when its pieces are gone.
    virtual void Resolve(Scenes::Board& scene, std::vector<engine::Ref<Tile>>& tiles) = 0;

    // The two pieces in the order the board passed them; either may be missing.
    engine::Ref<Tile> tileA;
    engine::Ref<Tile> tileB;
};

} // namespace Pombrel::Game::Common
