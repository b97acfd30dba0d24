// The lives countdowns (refill and unlimited lives) and the countdowns of the timed board boosters.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/EventArg.h"
#include "game/core/LocalDateTime.h"
#include "game/core/MonoSingleton.h"
#include "game/match3/model/CandyBoosterType.h"
#include "game/match3/model/LivesPort.h"

namespace framework
{
class LocalizationManager;
}

namespace Pombrel::Game::Common
{

class LiveKeeper;

// One persistent object, made on first use, counting in both scenes. At most one life countdown runs:
// the refill countdown while the player has fewer than the full lives (each expiry is one life), or the
// unlimited-lives countdown (playing then needs no life). Both are kept in the settings store together
// with the local time they were taken at, so time spent away (paused or closed) is charged when the
// manager resumes or is next made; a clock set back charges nothing.
class LiveCDManager : public Quindle::MonoSingleton<LiveCDManager>, public LivesPort
{
public:
    static constexpr int CDTYPE_NONE = 0;
    static constexpr int CDTYPE_NO_FULL = 1;
    static constexpr int CDTYPE_NO_CONSUME = 2;

    static constexpr const char* kLiveCountingDownType = "kLiveCountingDownType";
    static constexpr const char* kLiveNoFullCountDown = "kLiveNoFullCountDown";
    static constexpr const char* kLiveNoConsumeCountDown = "kLiveNoConsumeCountDown";
    static constexpr const char* kLivePauseTime = "kLivePauseTime";

    // An unlimited countdown read back without a stored length.
    static constexpr float DefaultNoConsumeSeconds = 1800.0f;
    static constexpr float SaveInterval = 10.0f;
    // The wait for one life (the long-refill lives group is never selected).
    static constexpr float GetRefillSeconds() { return 900.0f; }

    // The manager, made on first use; a new one first takes back the countdowns kept in the store.
    static LiveCDManager* Instance();

    // Who holds the life count: the match-3 user proxy of the registry unless another is given (null
    // gives the proxy back). Without either, lives count as full.
    static void UseLiveKeeper(LiveKeeper* keeper);
    // Where the text shown without a countdown comes from.
    static void UseLocalization(const framework::LocalizationManager* localization);

    bool IsInNoConsumeStatus() const override { return countDownType == CDTYPE_NO_CONSUME; }
    bool ShowCD() const { return countDownType != CDTYPE_NONE; }
    int CountDownType() const { return countDownType; }
    // Seconds left of the running life countdown.
    float CountDownSeconds() const { return countDown; }
    // "mm:ss" of the running countdown (minutes not wrapped at 60), or the text "20055" without one.
    std::string CountDown() const;

    // Starts the wait for a life when none runs and lives are not full.
    void StartLifeNotFullCountDown();
    // Grants `maxSec` seconds of unlimited lives (added to any running ones); an interrupted refill wait
    // is kept and resumes when they end.
    void StartLifeNotConsumeCountDown(float maxSec);
    // A life gained otherwise (an advert) restarts the wait for the next one.
    void ResetNoFullCountDown();
    void ClearCountDownCD();

    // Whole seconds of unlimited lives as last stored; 0 unless the stored countdown is the unlimited one.
    int GetNoConsumeTime() const;
    // Seconds until lives are full; 0 unless the refill countdown runs.
    float GetFullLiveSpan() const;
    // Whether lives will be full at `time` (true unless the refill countdown runs).
    bool CheckIfFullLive(const Quindle::LocalDateTime& time) const;
    // A level failed or quit takes the life that was set aside for it.
    void CheckThreeMatchGameFail() override;

    // Takes back the stored countdowns and charges the time since they were stored.
    void CheckCountDownData();

    // Seconds left of a counted board booster (5, 7, 8, 9); 0 for any other kind.
    float BoardBoosterLeftTime(CandyBoosterType type) const override;

    float BoardColorBombLeftTime = 0;
    float BoardHorizontalBombLeftTime = 0;
    float BoardRoundBombLeftTime = 0;
    float Step5LeftTime = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    LiveKeeper* Keeper() const;
    int LiveCount() const;
    void AddLive(int count);

    // Sets the countdown, then the type (stored and announced); a running countdown is stored at once.
    void ChangeCountDown(int type, float seconds);
    void SetCountDownType(int type);
    void EndNoConsumeCountDown();
    void ApplyOfflineTime(double off);
    // The running countdown under its key and the time it was taken at.
    void SaveCountDown();
    void SavePauseTime();
    void SavePausedState();
    void OnLiveChanged(const Quindle::EventArgList& args);

    void LoadBoardBoosterTimes();
    void SaveBoardBoosterTimes();
    void ApplyBoardBoosterOfflineTime();

    int countDownType = CDTYPE_NONE;
    float countDown = 0;
    float saveTimer = 0;
    bool m_restored = false;
};

} // namespace Pombrel::Game::Common
