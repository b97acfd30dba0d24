// A fly candy: it flies to a chosen cell when it goes off, and never takes part in a line.
#pragma once

#include "game/match3/pieces/Candy.h"

namespace Pombrel::Game::Common
{

class FlyCandy : public Candy
{
public:
    TileKind Kind() const override { return TileKind::FlyCandy; }
    bool CanHorizontalOrVerticalMatch() const override { return false; }
    bool CanClickExplode() const override { return true; }
    void OnGravityEnd() override
    {
        Candy::OnGravityEnd();
        newCandyProtected = false;
    }

    bool newCandyProtected = false;

protected:
    void OnDisable() override
    {
        Tile::OnDisable();
        newCandyProtected = false;
    }
};

} // namespace Pombrel::Game::Common
