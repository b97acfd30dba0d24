// Haptic feedback: a rate-limited weak pulse when cash or goods land, a strong pulse, and timed pulse trains.
// Pulses go to the device through the native bridge once it is connected; the count of pulses sent is kept.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "game/core/MonoSingleton.h"

namespace Quindle
{

class VibrateManager : public MonoSingleton<VibrateManager>
{
public:
    static constexpr float PulseInterval = 0.52f;
    static constexpr int WeakGapMs = 100;

    // Slots, since the core stands below the device's start-up and the user's data.
    // Sends one pulse of `ms` milliseconds at `amplitude` to the device (nothing on the desktop sets it).
    static inline std::function<void(int ms, int amplitude)> PulseSink;
    // The player's vibration switch (the user proxy's answer).
    static inline std::function<bool()> PlayerAllowsShake;

    void ViberateWeaklyOnce();
    void ViberateStronglyOnce();
    void PlayOnce();
    void PlayOnceIfNotPlaying();
    void PlayVibrateLoop();
    void PlayVibrate(float duration);
    void StopVibrate();
    bool IsPlaying() const { return isPlaying; }
    int PulsesSent() const { return m_sent; }
    // One frame of the train (what each frame does).
    void Tick(float deltaSeconds);

protected:
    void Update() override;

private:
    void Send(int ms, int amplitude);
    bool isPlaying = false;
    float pulseTimer = 0;
    float remainingTime = 0;
    std::int64_t lastWeakPulseMs = std::numeric_limits<std::int64_t>::min() / 2;
    int m_sent = 0;
};

} // namespace Quindle
