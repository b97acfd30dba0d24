// Static access to the current engine's time.
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace engine
{

namespace
{
// Forwards each call to the time state of whichever engine is current at that moment; with no
// engine, getters read and setters change one fallback state shared by all callers.
TimeState& T()
{
    static TimeState none;
    Engine* e = Engine::Current();
    return e ? e->GetTime() : none;
}
} // namespace

float Time::DeltaTime()
{
    return T().deltaTime;
}
float Time::UnscaledDeltaTime()
{
    return T().unscaledDeltaTime;
}
float Time::FixedDeltaTime()
{
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds)
{
    T().fixedDeltaTime = seconds;
}
float Time::TimeScale()
{
    return T().timeScale;
}
void Time::SetTimeScale(float scale)
{
    // Negative scales are stored as 0, so -0.5 reads back as 0.
    T().timeScale = scale < 0 ? 0 : scale;
}
double Time::TimeSinceStart()
{
    return T().time;
}
double Time::UnscaledTime()
{
    return T().unscaledTime;
}
double Time::RealtimeSinceStartup()
{
    return T().realtimeSinceStartup;
}
std::uint64_t Time::FrameCount()
{
    return T().frameCount;
}

} // namespace engine
