// The line sweep of a striped candy: the centre first, then one cell further each way every 0.03 s.
#pragma once

namespace Pombrel::Game::Scenes
{
class Board;
}

namespace Pombrel::Game::Common
{

class StripedCandyExtension
{
public:
    static constexpr float ExplodeInterval = 0.03f;

    // Start a sweep of row y (or column x) centred on (x, y). A striped candy in the centre that
    // has already swept does not sweep again unless `explodeMultiTimes`. `forceFloorEffect` lets
    // every exploded cell spread the floor.
    static void ExplodeRow(int x, int y, Scenes::Board& scene, bool explodeMultiTimes, bool forceFloorEffect);
    static void ExplodeColumn(int x, int y, Scenes::Board& scene, bool explodeMultiTimes,
                              bool forceFloorEffect);
};

} // namespace Pombrel::Game::Common
