// Icons that fly across the screen from where a reward is shown to the counter it lands in.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/MonoSingleton.h"

namespace Quindle
{

// The icons fly over every form on a canvas of their own; the arrival runs once the last one lands, or at
// once when either end is missing.
class TrailEffectUI : public MonoSingleton<TrailEffectUI>
{
public:
    static constexpr float FlightSeconds = 0.6f;
    static constexpr float IconStagger = 0.06f;

    void ShowDiamond(engine::Transform* from, engine::Transform* to, int count,
                     std::function<void()> onArrive);
    void ShowCoin(engine::Transform* from, engine::Transform* to, int count, std::function<void()> onArrive);
    void ShowLife(engine::Transform* from, engine::Transform* to, float duration,
                  std::function<void()> completion);
    // Flights still in the air.
    int Flying() const { return m_flying; }

protected:
    void Awake() override;

private:
    void Fly(const char* sprite, engine::Transform* from, engine::Transform* to, int count, float duration,
             std::function<void()> onArrive);

    engine::Ref<engine::GameObject> m_canvas;
    int m_flying = 0;
};

} // namespace Quindle
