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
    // The taps' cover while a dialog waits: over every form and flight.
    static constexpr int HoldOrder = 30010;

    // Icons of either flight effect are in the air.
    static bool InTheAir();
    // Runs `action` now when nothing flies, else once the flights have landed (or the wait has run out). With
    // `holdTaps` the screen takes no tap meanwhile: the dialog that waits is the next thing the player meets,
    // not whatever a tap under the icons would have opened first.
    static void WhenLanded(std::function<void()> action, bool holdTaps = false);
    // Taps are held for a waiting dialog now.
    static bool HoldingTaps();
};

} // namespace Quindle
