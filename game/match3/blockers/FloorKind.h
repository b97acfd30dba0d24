// The floor under a cell's piece: never broken by a hit (it spreads instead); drawn joined to its
// neighbours.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/match3/blockers/Floor.h"
#include "game/match3/blockers/PieceKind.h"

namespace Pombrel::Game::Common
{

class FloorKind : public PieceKind<Floor>
{
public:
    FloorKind() : PieceKind(ElementType::Floor) {}

    void Placed(Tile& piece, const CandyLevelTile*, int x, int y) const override
    {
        piece.GetGameObject().SetName("floor_" + std::to_string(x) + "_" + std::to_string(y));
    }
    void Hit(BlockerHit&) const override {}
    // A new board's floors stand spread, each joined to the floors round it.
    void BoardBuilt(Scenes::Board& scene) const override;

protected:
    int SortingOrder() const override { return 1; }
};

} // namespace Pombrel::Game::Common
