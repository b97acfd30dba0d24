// Once-only milestones of a new player's first days, sent straight to the attribution service.
#pragma once

#include <string>

namespace Quindle
{

class MilestoneEvents
{
public:
    static void RecordMachineUnlockMilestone();
    static void RecordStaffUnlockMilestone();
    static void RecordInterstitialImpressionMilestone();
    static void RecordRewardedImpressionMilestone();
    static void RecordPorterUpgradeMilestone();
    static void RecordPorterUnlockMilestone();
    static void RecordOverseerUnlockMilestone();
    static void RecordMachineUpgradeMilestone();
    static void RecordLevelMilestone();
    // Advert revenue and purchase prices, in dollars.
    static void RecordAdRevenueMilestone(float revenue);

    // "{0}" is the day number, "{1}" the count; the event goes out once per installation.
    static void SendOnce(const std::string& format, int dayNum, int count);

private:
    static void Counted(const char* counterKey, int low, int high, const char* format);
    static void SendNamedOnce(const std::string& name);
};

} // namespace Quindle
