// Early-player milestones.
#include "game/services/analytics/MilestoneEvents.h"

#include <cmath>
#include <cstdio>

#include "engine/storage/Preferences.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ServiceHub.h"
#include "sdk/attribution/AttributionSdk.h"

namespace Quindle
{

namespace
{
// Counts early progress in Preferences and turns each count, level or revenue total that falls
// inside its window into a named attribution event. Counted and RecordLevelMilestone build the
// name from the day and the number through SendOnce, while the revenue path builds its own; both
// end in SendNamedOnce, which keeps one flag per finished name.
std::string Format(std::string format, int day, int count)
{
    // Replaces only the first occurrence of each mark and skips a mark that is absent; 3 is the
    // length of "{0}".
    for (const auto& [mark, value] : {std::pair{"{0}", day}, std::pair{"{1}", count}})
        if (const auto at = format.find(mark); at != std::string::npos)
            format.replace(at, 3, std::to_string(value));
    return format;
}

struct RevenueThreshold
{
    // Counted in whole days from the first login: 24 covers day 0 only, 72 covers days 0 to 2.
    int hours;
    double revenue;
};
constexpr RevenueThreshold kRevenueThresholds[] = {{24, 0.4}, {24, 0.6}, {24, 0.8}, {24, 1.0},
                                                   {24, 1.5}, {72, 0.8}, {72, 1.0}, {72, 1.5},
                                                   {72, 2.0}, {72, 3.0}, {72, 4.0}};
} // namespace

void MilestoneEvents::SendNamedOnce(const std::string& name)
{
    // The flag belongs to the finished name, day included, so level 3 recorded on day 0 and again
    // on day 1 gives two different events.
    const std::string sentKey = name + "_sent";
    if (engine::Preferences::GetInt(sentKey, 0) != 0) return;
    // Not confirmed by the service: marked as sent once handed over.
    if (sdk::attribution::IAttribution* attribution = ServiceHub::Attribution())
        attribution->TrackEvent(name, {});
    engine::Preferences::SetInt(sentKey, 1);
}

void MilestoneEvents::SendOnce(const std::string& format, int dayNum, int count)
{
    SendNamedOnce(Format(format, dayNum, count));
}

void MilestoneEvents::Counted(const char* counterKey, int low, int high, const char* format)
{
    // Counts on outside the window and after day 2 as well, so the number is a running total for
    // the installation and not a count per day.
    const int count = engine::Preferences::GetInt(counterKey, 0) + 1;
    engine::Preferences::SetInt(counterKey, count);
    const int day = TimeTool::GetDaysSinceFirstLogin();
    // A fifth machine unlock on day 1 sends ms_active_1_machine_unlock_than_5; on day 3 it sends
    // nothing.
    if (count >= low && count <= high && day <= 2) SendOnce(format, day, count);
}

void MilestoneEvents::RecordMachineUnlockMilestone()
{
    Counted("ms_active_machine_unlock", 5, 10, "ms_active_{0}_machine_unlock_than_{1}");
}
void MilestoneEvents::RecordStaffUnlockMilestone()
{
    Counted("ms_active_staff_unlock", 14, 19, "ms_active_{0}_staff_unlock_than_{1}");
}
void MilestoneEvents::RecordInterstitialImpressionMilestone()
{
    Counted("ms_active_F_imp", 12, 17, "ms_active_{0}_F_imp_than_{1}");
}
void MilestoneEvents::RecordRewardedImpressionMilestone()
{
    Counted("ms_active_R_imp", 1, 6, "ms_active_{0}_R_imp_than_{1}");
}
void MilestoneEvents::RecordPorterUpgradeMilestone()
{
    Counted("ms_active_porter_up", 1, 6, "ms_active_{0}_porter_up_than_{1}");
}
void MilestoneEvents::RecordPorterUnlockMilestone()
{
    Counted("ms_active_porter_unlock", 1, 6, "ms_active_{0}_porter_unlock_than_{1}");
}
void MilestoneEvents::RecordOverseerUnlockMilestone()
{
    Counted("ms_active_overseer_unlock", 1, 6, "ms_active_{0}_overseer_unlock_than_{1}");
}
void MilestoneEvents::RecordMachineUpgradeMilestone()
{
    Counted("ms_active_machine_up", 1, 6, "ms_active_{0}_machine_up_than_{1}");
}

void MilestoneEvents::RecordLevelMilestone()
{
    const int day = TimeTool::GetDaysSinceFirstLogin();
    const int level = PlayerAccount::Get().Level();
    if (level >= 2 && level <= 7 && day <= 2) SendOnce("ms_active_{0}_level_than_{1}", day, level);
}

void MilestoneEvents::RecordAdRevenueMilestone(float revenue)
{
    // Summed in single precision, as the stored value is.
    const float sum = engine::Preferences::GetFloat("ms_active_ltv", 0.0f) + revenue;
    engine::Preferences::SetFloat("ms_active_ltv", sum);
    const int day = TimeTool::GetDaysSinceFirstLogin();
    // One call can pass several thresholds: a first payment of 1.0 on day 0 sends four 24-hour
    // names and two 72-hour ones.
    for (const RevenueThreshold& t : kRevenueThresholds)
    {
        // The left side is the end of the current day in hours: day 1 gives 48, which rules out
        // the 24-hour rows but keeps the 72-hour ones.
        if (24 * day + 24 > t.hours || static_cast<double>(sum) < t.revenue) continue;
        char name[48];
        // Hundredths padded to three digits: 0.4 becomes 040. The 1e-9 keeps a product just under
        // a whole number from being rounded one down.
        std::snprintf(name, sizeof name, "ms_active_%dh_ltv_%03d", t.hours,
                      static_cast<int>(std::floor(t.revenue * 100 + 1e-9)));
        SendNamedOnce(name);
    }
}

} // namespace Quindle
