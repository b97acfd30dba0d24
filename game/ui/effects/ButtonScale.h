// Buttons that answer: a press shrinks the button a little and the release restores it; a pulse for a button
// that asks to be pressed; a call-to-action that breathes, with its "Light" flickering; and the close
// button's pop-in each time it shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui
{
class Selectable;
}

namespace Common
{

class ButtonScale : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler
{
public:
    static constexpr float PressScale = 0.95f;
    static constexpr float Seconds = 0.1f;
    // The scale the button rests at, taken on the first press.
    engine::Vector3 RestingScale() const { return m_resting; }

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::ui::Selectable> m_button;
    engine::Vector3 m_resting{0, 0, 0};
};

} // namespace Common

namespace Quindle
{

// Pulses between scale 1 and 0.9 while shown.
class ButtonScale : public engine::Component
{
protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BreathingButton : public engine::Component
{
protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence m_scaleLoop, m_lightLoop;
    bool m_started = false;
};

// Grows from nothing and turns back from half a turn each time it is shown.
class CloseButton : public engine::Component
{
protected:
    void OnEnable() override;
};

} // namespace Quindle
