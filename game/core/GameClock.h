// The one clock of the game's waits, stamps and catch-ups, and its rules for a clock moved back. Every
// feature that waits out a time, pays for the time away or counts a trial down reads it here, so that
// `--game-clock` (the wall clock following the frames), the debug panel's moved time and a test's own time
// move all of them at once, and a player who sets the device's clock back can neither make a timer gain
// time nor be paid twice for the same hours.
#pragma once

#include <cstdint>
#include <functional>

namespace Quindle
{

class GameClock
{
public:
    // Unix time in whole seconds (UTC, the nearest second), as the engine's calendar reads it: the device's
    // clock, or the one `--game-clock` or a test put in its place, moved by the debug panel's offset.
    static std::int64_t NowSeconds();
    // Now in UTC ticks (100 ns since 0001-01-01 00:00 UTC), which a change of the device's zone leaves alone.
    static std::int64_t NowUtcTicks();
    // Seconds on a clock that only runs forward, for spans within one run (a pause): the device's steady
    // clock, or the clock put in its place, so that a replay and a test measure the same spans.
    static double RunSeconds();

    // A test's clock, in whole Unix seconds; empty gives the device's back.
    static void Set(std::function<std::int64_t()> unixSeconds);

    // Seconds of the time since `stamp` that are owed (production or income paid for the time passed): none
    // while the clock reads the stamp or earlier.
    static std::int64_t OwedSince(std::int64_t stamp);
    // The stamp once `paid` seconds from it are paid: it moves on by what was paid, and on to now when now is
    // later, but never back. Hours paid while the clock was set back are then not paid again once it is put
    // right.
    static std::int64_t Renewed(std::int64_t stamp, std::int64_t paid);
    // Seconds a countdown stamped at `stampTicks` (UTC ticks) has run down since: the time between, whichever
    // way the clock moved, so that setting it back never gives a countdown more time.
    static double RunDownSince(std::int64_t stampTicks);
    // Where a wait that began at `start` begins as the clock now allows: a clock set back before the start
    // begins it again from now, so that no wait ever lasts longer than its length.
    static std::int64_t WaitStart(std::int64_t start);
};

} // namespace Quindle
