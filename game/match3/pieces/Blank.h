// The marker of an empty but playable cell; explosions and counts pass it by.
#pragma once

#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

class Blank : public Tile
{
public:
    TileKind Kind() const override { return TileKind::Blank; }
    std::vector<engine::Ref<Tile>> Explode() override { return {}; }
    void UpdateGameState(CandyGameState&) override {}
    int HitPriority() const override { return 50; }
    // True while a piece stands on this marker's cell.
    bool PosHasBeenOccupied() const;
};

} // namespace Pombrel::Game::Common
