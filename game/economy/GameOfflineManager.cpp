// Offline time tracking.
#include "game/economy/GameOfflineManager.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "game/core/LocalDateTime.h"
#include "game/core/StringEventCenter.h"

namespace Quindle
{

// Tracks time played and time away through the stored preferences. A pause or quit writes the stop
// time and adds to the online total; starting, or resuming after a pause, runs OfflineCheck, which
// measures from that stop and dispatches the offline event. lastState ties these together, so that
// a resume without a recorded pause starts no check.
void GameOfflineManager::Awake()
{
    if (!s_instance) s_instance = this;
}

void GameOfflineManager::Start()
{
    // If a pause came before this call, the state is already Pause and the check is left to the
    // resume.
    if (lastState != AppRunState::Close) return;
    lastState = AppRunState::Open;
    StartRoutine(OfflineCheck());
}

void GameOfflineManager::OnApplicationPause(bool paused)
{
    if (paused)
    {
        RecordStop();
        lastState = AppRunState::Pause;
        return;
    }
    if (lastState != AppRunState::Pause) return;
    StartRoutine(OfflineCheck());
    lastState = AppRunState::Open;
}

void GameOfflineManager::OnApplicationQuit()
{
    RecordStop();
}

void GameOfflineManager::RecordStop()
{
    engine::Preferences::SetString(LAST_STOP_TIME, LocalDateTime::Now().ToString());
    AccumulateOnlineTime();
    // A game in the background may be killed without another word: the stop reaches the disk now.
    engine::Preferences::Save();
}

// The clock counts from the start of the run, so the part already added is taken off first. With
// 100 stored, a stop at 60 seconds gives 160; the next at 90 gives 160 - 60 + 90 = 190.
void GameOfflineManager::AccumulateOnlineTime()
{
    const int total = engine::Preferences::GetInt(TOTAL_ONLINE_TIMES, 0);
    const double seconds = std::floor(engine::Time::TimeSinceStart());
    // Capped before the cast, since converting a double beyond the int range is undefined.
    const int now = seconds >= 2147483647.0 ? 2147483647 : static_cast<int>(seconds);
    const std::int64_t sum =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(total) - lastOnlineMark) + now;
    engine::Preferences::SetInt(TOTAL_ONLINE_TIMES,
                                static_cast<int>(std::min<std::int64_t>(sum, 2147483647)));
    lastOnlineMark = now;
}

engine::Routine GameOfflineManager::OfflineCheck()
{
    co_await engine::WaitForSeconds(1);
    const LocalDateTime now = LocalDateTime::Now();
    if (!engine::Preferences::HasKey(FIRST_ENTER_TIME))
    {
        engine::Preferences::SetString(FIRST_ENTER_TIME, now.ToString());
    }
    // No stop has been recorded yet, so there is no absence to announce.
    if (!engine::Preferences::HasKey(LAST_STOP_TIME)) co_return;
    const auto first = LocalDateTime::TryParse(engine::Preferences::GetString(FIRST_ENTER_TIME));
    const auto last = LocalDateTime::TryParse(engine::Preferences::GetString(LAST_STOP_TIME));
    if (!first || !last) co_return;
    allTimeSinceFirstTime = TimeSpan(now.Ticks() - first->Ticks());
    OfflineTimeEventArgs args;
    args.OfflineDuration = TimeSpan(now.Ticks() - last->Ticks());
    StringEventCenter::Instance().Dispatch(StringEventNames::OfflineTimesNoticeEvent, this, &args);
}

} // namespace Quindle
