// Whether reward icons are still in the air, and a way to wait for them: a dialog that opens by itself (the
// next one queued, the day's sign-in) waits until the icons of a claim have landed, so they never fly over
// it.
#pragma once

#include <functional>

namespace Quindle
{

class RewardFlights
{
public:
    // A dialog waits at most this long for the flights (a flight never runs longer than a few seconds).
    static constexpr float MaxWaitSeconds = 6.0f;
    static constexpr float PollSeconds = 0.1f;

    // Icons of either flight effect are in the air.
    static bool InTheAir();
    // Runs `action` now when nothing flies, else once the flights have landed (or the wait has run out).
    static void WhenLanded(std::function<void()> action);
};

} // namespace Quindle
