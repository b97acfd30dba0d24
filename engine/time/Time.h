// Frame time: scaled and unscaled delta, time scale, fixed step, frame count and real time.
#pragma once

#include <cstdint>

namespace engine
{

struct TimeState
{
    double time = 0;                 // scaled seconds since start
    double unscaledTime = 0;         // unscaled seconds since start
    double fixedTime = 0;            // scaled time of the current or last fixed step
    double realtimeSinceStartup = 0; // real seconds since start (advances with the frame clock)
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;
    bool inFixedTimeStep = false;
};

// The current engine's time, read the way game code expects: Time::DeltaTime().
class Time
{
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double TimeSinceStart();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static std::uint64_t FrameCount();
};

} // namespace engine
