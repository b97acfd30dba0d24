// Offline time tracking: the first entry, the last stop and the total online time, and the time away
// announced on return.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/StringEventBus.h"

namespace Quindle
{

// A length of time in 100-nanosecond ticks, the unit of the stored date-times.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The argument of "NormalEvent::OfflineTimesNoticeEvent".
struct OfflineTimeEventArgs : StringEventArgs
{
    TimeSpan OfflineDuration{};
};

enum class AppRunState
{
    Close = 0,
    Pause = 1,
    Open = 2,
};

// A component of the idle world that lives for the whole run. The date-times are stored in the fixed
// "MM/dd/yyyy HH:mm:ss" form of the local clock, so a change of the device's language cannot make them
// unreadable.
class GameOfflineManager : public engine::Component
{
public:
    static constexpr const char* FIRST_ENTER_TIME = "FIRST_ENTER_TIME";
    static constexpr const char* LAST_STOP_TIME = "LAST_STOP_TIME";
    static constexpr const char* TOTAL_ONLINE_TIMES = "TOTAL_ONLINE_TIMES";

    // The first manager created (empty once it is destroyed).
    static GameOfflineManager* instance() { return s_instance.Get(); }

    AppRunState lastState = AppRunState::Close;
    TimeSpan allTimeSinceFirstTime{};
    int lastOnlineMark = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void RecordStop();
    void AccumulateOnlineTime();
    engine::Routine OfflineCheck();

    static inline engine::Ref<GameOfflineManager> s_instance;
};

} // namespace Quindle
