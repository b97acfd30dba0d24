// The row and column rockets: a rocket crosses the screen along the tapped piece's line, and the cells of
// the line burst one after another as it passes them.
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "game/match3/pieces/CandyBooster.h"

namespace Pombrel::Game::Common
{

class RocketBooster : public CandyBooster
{
public:
    explicit RocketBooster(bool vertical) : m_vertical(vertical) {}
    bool Resolve(Scenes::Board& scene, Tile& tile) override;

    // The waits of a line of `count` cells spanning `span` world units, crossed by a rocket travelling
    // `travel` (its whole flight): before the first cell, and between cells. A rocket that travels
    // nothing, or a line of one cell, bursts at once.
    struct Timing
    {
        float first = 0;
        float interval = 0;
    };
    static Timing LineTiming(float span, float offset, float travel, int count);

private:
    bool m_vertical;
};

// The lollipop booster: the tapped piece's whole row, left to right.
class HorizontalBombBooster : public RocketBooster
{
public:
    HorizontalBombBooster() : RocketBooster(false) {}
};

// The switch booster: the tapped piece's whole column, bottom to top.
class VerticalBombBooster : public RocketBooster
{
public:
    VerticalBombBooster() : RocketBooster(true) {}
};

} // namespace Pombrel::Game::Common
