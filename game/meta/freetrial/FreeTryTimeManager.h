// Things lent to the player for a while: a skin, a vehicle, or (a sign-in prize) one more overseer. Each
// trial counts down in seconds of real play and also while the game is paused or closed; its remaining time
// and the moment it was last stored are kept in the engine's preferences, so that a restart takes the time
// away off in one step. When a trial is over the thing goes back.
//
// Time away is measured so that the device's zone or summer time cannot add or steal any: a pause within a
// run is measured on the monotonic clock, and the stored moment is UTC ticks (the count of 100 ns since
// 0001-01-01 00:00 UTC), which a change of zone leaves alone.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/core/MonoSingleton.h"

namespace Quindle
{

class FreeTryTimeCounter
{
public:
    static constexpr float DefaultSaveInterval = 0.5f;

    // Keeps the keys; the remaining time is what `cdKey` holds (0 when absent).
    FreeTryTimeCounter(std::string cdKey, std::string pauseTimeKey, float updateInterval);

    float RemainingTime() const { return m_remaining; }
    // Sets and stores the remaining time.
    void SetRemainingTime(float seconds);
    // Takes off the time passed since the stored moment (a restart).
    void Restore();
    // A pause stores the moment; the resume takes the time away off.
    void OnPause(bool pause);
    // One frame of `deltaSeconds`: counts down and stores every `SaveInterval`.
    void Tick(float deltaSeconds);

    const std::string& CdKey() const { return m_cdKey; }
    const std::string& PauseTimeKey() const { return m_pauseTimeKey; }

private:
    void ApplyPausedTime();
    void StoreMoment();
    // The stored moment, read and deleted; 0 when absent or unreadable.
    std::int64_t TakePauseTimeTicks();

    std::string m_cdKey, m_pauseTimeKey;
    float m_saveInterval;
    float m_remaining = 0;
    float m_saveTimer = 0;
    // The monotonic time of this run's last pause, while paused.
    std::optional<double> m_pausedAt;
};

class FreeTryTimeManager : public MonoSingleton<FreeTryTimeManager>
{
public:
    static constexpr const char* OverseerCdKey = "overseer_free_try_cd_key";
    static constexpr const char* OverseerPauseKey = "overseer_free_try_pause_key";
    static std::string SkinCdKey(int id);
    static std::string SkinPauseTimeKey(int id);
    static std::string TransportCdKey(int id);
    static std::string TransportPauseTimeKey(int id);

    // At preload, once the proxies exist: a counter for each trial the player's lists hold, and the
    // overseer's, each with the time away taken off.
    void Init();
    // A sign-in prize: `duration` more seconds of the overseer trial.
    void AddOverSeerFreeTryTime(int duration);

    bool HasFreeTrySkin(int id) const;
    bool HasFreeTryTransport(int id) const;
    int FreeTrySkin() const;
    int FreeTryTransport() const;
    FreeTryTimeCounter* SkinTimeCounter(int skinId);
    FreeTryTimeCounter* TransportTimeCounter(int transport);
    FreeTryTimeCounter* OverSeeFreeTryTimerCounter() { return m_overseer.get(); }
    // The overseer trial's seconds left (0 when none runs).
    float OverseerSecondsLeft() const { return m_overseer ? m_overseer->RemainingTime() : 0; }
    void EndFreeTrySKin(int skinID);
    void EndFreeTryTransportation(int id);

    // One frame of `deltaSeconds` (the engine's frame calls it with the real frame time).
    void Step(float deltaSeconds);

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void FinishSkinTrial(int id, FreeTryTimeCounter& counter);
    void FinishTransportTrial(int id, FreeTryTimeCounter& counter);
    void FinishOverseerTrial();

    std::map<int, std::unique_ptr<FreeTryTimeCounter>> m_skins, m_transports;
    std::unique_ptr<FreeTryTimeCounter> m_overseer;
    int m_reportSection = 0;
};

} // namespace Quindle
