// The fill ring of the stand-to-open spots.
#include "game/world/boosts/StandFill.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene2d/FillRenderer.h"

namespace Quindle
{

// Runs two clocks side by side for a stand-to-open spot: a timer that fires the completion, and a
// frame count that only draws the ring. A count above the fill time means idle, which is why Idle
// is far larger than any usual duration. Begin cancels the earlier timer first, so that two
// completions cannot be pending.
void StandFill::Begin(const engine::Object* owner, std::function<void()> onComplete)
{
    if (loadingTimer) loadingTimer->Cancel();
    m_CountTime = 0;
    SetAngle(0);
    engine::TimerService::Options options;
    options.owner = owner;
    loadingTimer =
        engine::Engine::Current()->Timers().Register(m_OpenLevUpUiTime, std::move(onComplete), options);
}

void StandFill::Cancel()
{
    // Leaves the count alone, so Tick keeps filling the ring until Reset or Full.
    if (loadingTimer) loadingTimer->Cancel();
}

void StandFill::Reset()
{
    m_CountTime = Idle;
    SetAngle(0);
}

void StandFill::Full()
{
    SetAngle(360);
    m_CountTime = Idle;
}

void StandFill::Tick(float delta)
{
    if (m_CountTime > m_OpenLevUpUiTime) return;
    m_CountTime += delta;
    SetAngle(Angle());
}

float StandFill::Angle() const
{
    if (m_CountTime > m_OpenLevUpUiTime) return 0;
    // A quarter second of a 1 s fill gives 90 degrees; the small floor avoids dividing by zero.
    return std::clamp(m_CountTime / std::max(m_OpenLevUpUiTime, 0.0001f), 0.0f, 1.0f) * 360;
}

void StandFill::SetAngle(float degrees) const
{
    if (engine::FillRenderer* fill = ring.Get())
        fill->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, degrees);
}

} // namespace Quindle
