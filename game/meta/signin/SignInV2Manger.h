// The daily sign-in's manager: which day the player deals with today, the time left until the next sign-in,
// the signing itself (at most once a local calendar day, always the next day of the program however many
// days passed), and the rule that opens the sign-in dialog by itself once a day.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/time/TimerService.h"
#include "game/core/DailyCounter.h"
#include "game/core/MonoSingleton.h"
#include "game/meta/signin/SignInV2Proxy.h"

namespace Quindle
{

class SignInV2Manger : public MonoSingleton<SignInV2Manger>
{
public:
    static constexpr int DialogForm = 10032;
    static constexpr const char* AutoShowKey = "sign_v2_in_dialog_auto_show";
    static constexpr const char* OpenAppKey = "open_app_counter_v2";
    // Set by the second floor's guides once its second line opens: from then on the first day may open the
    // dialog by itself too.
    static constexpr const char* UnlockLv2Line2Key = "kHasUnlockLv2Line2";
    // The first run of the game's first day counts its start as this.
    static constexpr int FirstRunOpenCount = DailyCounter::FirstDayTimes + 1;
    static constexpr int ProgramDays = 7;

    // At preload, once the proxies exist: the first refresh, and this start counted.
    void Init();
    // Today's entry and the countdown again (after a sign-in, and each time the game comes back).
    void RefreshData();
    // Whether the dialog would open by itself now (the rule alone).
    bool ShouldAutoShow();
    // Opens the dialog by itself when the rule allows; true when it did (or queued it).
    bool CheckAutoShowSignDialog();
    // Signs the next day, unless a day was signed today already.
    void SignIn();

    // The day signed today, or else the next day to sign; null before the first refresh and once the
    // program has ended.
    SignInV2Data* TodaySignInData() const;
    std::vector<SignInV2Data>* SignInData() const;
    int SignInDayCount() const;
    // Seconds until the next sign-in can be made.
    std::int64_t CountDown() const { return m_countDown; }
    bool TodayHasOverSeerReward() const;
    bool CanFreeTryOverSeer() const;
    // Whether the last sign-in was on today's local date.
    static bool SignedToday(std::int64_t lastSignInTs);

    DailyCounter& AutoShowCounter() { return m_autoShow; }
    DailyCounter& OpenAppCounter() { return m_openApp; }

protected:
    void OnDestroy() override;
    // Back in the foreground: today's entry again and, over the main form, the opening by itself.
    void OnApplicationPause(bool paused) override;

private:
    void StartCountDown();

    int m_todayIndex = -1; // the entry of today, by position
    std::int64_t m_countDown = 0;
    engine::TimerHandle m_countDownTimer;
    DailyCounter m_autoShow{AutoShowKey, false};
    DailyCounter m_openApp{OpenAppKey, true};
    int m_reportSection = 0;
};

} // namespace Quindle
