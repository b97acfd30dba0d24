// A collectable: a piece that falls like the others but never explodes and never matches; it leaves the
// board only at the bottom of its column or on a collector cell, and counts for its goal then.
#pragma once

#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

class Collectable : public Tile
{
public:
    std::vector<engine::Ref<Tile>> Explode() override { return {}; }
    void UpdateGameState(CandyGameState& state) override { state.AddCollectable(type); }
    bool IsCollectable() const override { return true; }

    CollectableType type = CollectableType::Gold;
};

} // namespace Pombrel::Game::Common
