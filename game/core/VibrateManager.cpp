// Pulses and trains.
#include "game/core/VibrateManager.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"

namespace Quindle
{

// Sends single pulses at once and plays timed trains frame by frame. The Play methods only set the
// shared train state; Tick then spends the remaining time in steps of PulseInterval and sends a
// pulse for each step that fits. Starting a train replaces the one in progress.
void VibrateManager::Send(int ms, int amplitude)
{
    ++m_sent;
    if (PulseSink) PulseSink(ms, amplitude);
}

void VibrateManager::ViberateWeaklyOnce()
{
    // An unset slot counts as permission.
    if (PlayerAllowsShake && !PlayerAllowsShake()) return;
    if (ProxyManager::Settings().GetBool(Constant::Setting::VibrationMuted)) return;
    const auto now = static_cast<std::int64_t>(engine::Time::RealtimeSinceStartup() * 1000.0);
    if (now - lastWeakPulseMs < WeakGapMs) return;
    // The time is noted only for a pulse that goes out, so refused calls do not extend the gap.
    lastWeakPulseMs = now;
    Send(50, 10);
}

void VibrateManager::ViberateStronglyOnce()
{
    if (ProxyManager::Settings().GetBool(Constant::Setting::VibrationMuted)) return;
    Send(100, 50);
}

void VibrateManager::PlayOnce()
{
    isPlaying = true;
    pulseTimer = 0;
    // Just over one interval: the first step leaves about 0.01 and pulses, the second goes below 0
    // and ends the train.
    remainingTime = 0.53f;
}

void VibrateManager::PlayOnceIfNotPlaying()
{
    if (!isPlaying) PlayOnce();
}

void VibrateManager::PlayVibrateLoop()
{
    isPlaying = true;
    pulseTimer = 0;
    // Taking 0.52 from the largest float changes nothing, so the train runs until it is stopped or
    // replaced.
    remainingTime = std::numeric_limits<float>::max();
}

void VibrateManager::PlayVibrate(float duration)
{
    isPlaying = true;
    pulseTimer = 0;
    // A short remainder earns no extra pulse: 1.2 leaves 0.16 over two intervals, becomes 0.95 and
    // gives one pulse. The clamp below keeps at least one interval.
    const float d = std::fmod(duration, PulseInterval) < 0.25f ? duration - 0.25f : duration;
    remainingTime = std::clamp(d, PulseInterval, std::numeric_limits<float>::max());
}

void VibrateManager::StopVibrate()
{
    isPlaying = false;
    pulseTimer = 0;
    remainingTime = 0;
}

void VibrateManager::Update()
{
    Tick(engine::Time::DeltaTime());
}

void VibrateManager::Tick(float deltaSeconds)
{
    if (!isPlaying) return;
    if (pulseTimer > 0)
    {
        pulseTimer -= deltaSeconds;
        return;
    }
    pulseTimer = PulseInterval;
    remainingTime -= PulseInterval;
    if (remainingTime < 0)
    {
        isPlaying = false;
        return;
    }
    Send(500, 10);
}

} // namespace Quindle
