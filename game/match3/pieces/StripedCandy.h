// A striped candy: it clears its row or column when it goes off, and never takes part in a line.
#pragma once

#include "game/match3/pieces/Candy.h"

namespace Pombrel::Game::Common
{

class StripedCandy : public Candy
{
public:
    TileKind Kind() const override { return TileKind::StripedCandy; }
    void Init() override;
    bool CanHorizontalOrVerticalMatch() const override { return false; }
    bool CanClickExplode() const override { return true; }
    void OnGravityEnd() override;

    StripeDirection direction = StripeDirection::Horizontal;
    // Made by this step's match; the board may not set it off until it has landed.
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
