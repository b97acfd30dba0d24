// The floor under a cell's piece: drawn with the cell, never broken by a hit (it spreads instead).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/match3/blockers/BlockerKind.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

class FloorKind : public BlockerKind
{
public:
    FloorKind() : BlockerKind(ElementType::Floor) {}

    void Placed(Tile& piece, int x, int y) const override
    {
        piece.GetGameObject().SetName("floor_" + std::to_string(x) + "_" + std::to_string(y));
    }
    void Hit(BlockerHit&) const override {}
};

} // namespace Pombrel::Game::Common
