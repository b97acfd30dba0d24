// The VIP offer's 24 hours: started on the third floor when the player buys its second line's floor, shown as
// a countdown on the main screen's VIP button and in the VIP dialog, and over once the day has run out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quindle
{

struct VipEntrance
{
    static constexpr const char* ShowKey = "VipEntrenceMainFormShow";
    static constexpr const char* TimeStampKey = "VipEntrenceMainFormTimeStamp";
    static constexpr std::int64_t canReceiveInterval = 86400;
    // The third floor's pad whose purchase starts the offer's day.
    static constexpr int TriggerLevel = 3;
    static constexpr int TriggerFloor = 1202;

    // The start time stored, when it reads as a whole number.
    static std::optional<std::int64_t> StoredStart();
    // Starts the day now (the flag and the time stamp).
    static void Start(std::int64_t now);
    // Whether the entrance shows now: the flag is set, the player is no full VIP and the day has not run out.
    // A day run out, or a start that does not read, clears the flag.
    static bool Check(std::int64_t now);
    // The seconds left of the day that began at `start`.
    static std::int64_t Remaining(std::int64_t start, std::int64_t now)
    {
        return start - now + canReceiveInterval;
    }
    // "05h 03m" with an hour or more left, else "59m 30s".
    static std::string CountDownText(std::int64_t remaining);
    // Ends the offer's day (its countdown ran out).
    static void End();
};

} // namespace Quindle
