// The area blast of a wrapped candy (tapped, fired by the bomb booster, by two wrapped candies or by a fly
// candy's landing): rings that grow from the centre cell, 0.03 s apart.
#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Pombrel::Game::Scenes
{
class Board;
}

namespace Pombrel::Game::Common
{

class Tile;

class BombBoosterExtension
{
public:
    static constexpr float ExplodeInterval = 0.03f;
    // How long two wrapped candies glow together before their blast.
    static constexpr float DoubleChargeSeconds = 1.5f;

    // Starts an area blast at (x, y). A wrapped candy in the centre whose blast has started does not
    // start another unless `explodeMultiTimes`. A double blast (`isTwoExplode`) takes `wtile`, the
    // partner, off the board first and reaches twice as far.
    static void Explode(int x, int y, Scenes::Board& scene, bool floorEffect, bool explodeMultiTimes,
                        bool isTwoExplode, Tile* wtile);

    // The cells (x+dx, y+dy) with |dx| <= reach, |dy| <= reach and |dx| + |dy| <= limit, column by
    // column, that `except` does not hold.
    static std::vector<engine::Vector2Int> Area(int x, int y, int reach, int limit,
                                                const std::vector<engine::Vector2Int>& except = {});
};

} // namespace Pombrel::Game::Common
