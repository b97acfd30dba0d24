// The ring of a stand-to-open spot (the floor reward box, the cash box, the double-revenue floor): while the
// player stands on the spot the ring fills over `m_OpenLevUpUiTime` seconds, then the spot completes.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/time/TimerService.h"

namespace Quindle
{

class StandFill
{
public:
    // Seconds counted while the spot is idle.
    static constexpr float Idle = 10000;

    float m_OpenLevUpUiTime = 1;
    float m_CountTime = Idle;
    engine::Ref<engine::FillRenderer> ring;
    engine::TimerHandle loadingTimer;

    // Starts a fill from 0: the ring empties and `onComplete` runs once the time has passed (unless
    // cancelled). The timer ends with `owner`.
    void Begin(const engine::Object* owner, std::function<void()> onComplete);
    // Stops the timer; the held reference stays until `Release`.
    void Cancel();
    void Release() { loadingTimer.reset(); }
    // Back to idle with an empty ring.
    void Reset();
    // Full ring and idle.
    void Full();
    // Each frame: the ring follows the time stood so far.
    void Tick(float delta);
    bool Filling() const { return m_CountTime <= m_OpenLevUpUiTime; }
    float Angle() const;

    void SetAngle(float degrees) const;
};

} // namespace Quindle
