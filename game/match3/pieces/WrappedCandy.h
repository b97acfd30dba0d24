// A wrapped candy: it destroys the area around itself, and never takes part in a line.
#pragma once

#include "game/match3/pieces/Candy.h"

namespace Pombrel::Game::Common
{

class WrappedCandy : public Candy
{
public:
    // The area: |dx| <= 2, |dy| <= 2 and |dx| + |dy| <= 3, the 5x5 square less its corners.
    static constexpr int AreaCells = 21;

    TileKind Kind() const override { return TileKind::WrappedCandy; }
    void Init() override;
    // The board pieces of the area in row order (itself in the centre slot), then the pieces
    // waiting in the cached layer of the same cells; empty entries for cells off the board. Once its
    // own ring blast has started, only itself.
    std::vector<engine::Ref<Tile>> Explode() override;
    bool CanHorizontalOrVerticalMatch() const override { return false; }
    bool CanClickExplode() const override { return true; }
    void OnGravityEnd() override;

    bool newCandyProtected = false;
    bool exploded = false;

protected:
    void OnDisable() override
    {
        Tile::OnDisable();
        newCandyProtected = false;
    }
};

} // namespace Pombrel::Game::Common
