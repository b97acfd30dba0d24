// Version texts ("5.0.8") compared number by number, for the one-time steps tied to the first-launch version.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle
{

class VersionTool
{
public:
    // The numbers of a version text ("1.10.2" gives 1, 10, 2); nothing when it is empty or anything but
    // whole numbers between dots (white space around the text is allowed).
    static std::optional<std::vector<int>> Parse(std::string_view text);

    // Negative, 0 or positive as `a` is older than, the same as, or newer than `b`. Numbers are compared
    // one by one, missing ones count as 0 ("5.0" equals "5.0.0"), and a text that does not parse counts
    // as version 0, older than every release (as a missing first-launch version always has).
    static int Compare(std::string_view a, std::string_view b);

    // Whether `version` lies in [low, high], both ends included.
    static bool IsWithin(std::string_view version, std::string_view low, std::string_view high)
    {
        return Compare(version, low) >= 0 && Compare(version, high) <= 0;
    }
    // Whether the text names a version above 0 (a readable first-launch version was recorded).
    static bool IsKnown(std::string_view version) { return Compare(version, "0") > 0; }

    // What the launch page records for a returning player whose first version was never stored.
    static constexpr const char* UnknownFirstVersion = "1.0.0";
    // Whether `version` tells when the player first launched: readable, and not the stand-in for a version
    // nobody recorded. The one-time clean-ups that remove old saves run only for such a version: an
    // unknown one must never cost a player their progress.
    static bool IsKnownFirstVersion(std::string_view version)
    {
        return IsKnown(version) && Compare(version, UnknownFirstVersion) != 0;
    }

    // The version of the first launch ("ActivateVersion" in the engine's preferences); empty when none is
    // stored, which Compare reads as version 0.
    static std::string ActivateVersion();
};

} // namespace Quindle
