// The world that stands now, for what acts on it from outside any of its units: the features' managers, which
// live for the whole run, and the screens and main-form rules that open over the world and hold no object of
// it. The level seats itself as it wakes, as it hands itself to the unit creator, and the seat goes empty
// with it. A unit, or a part standing on one, asks its own world (WorldMember, WorldOf) and a main-form slot
// its form's (WorldMainForm::world()), never the seat.
#pragma once

namespace Quindle
{

class World;

struct WorldSeat
{
    // None outside a level (during a match-3 level, while loading), or once that world is gone.
    static World* Standing();
    static void Seat(World& world);
};

} // namespace Quindle
