// A button that fades while the pointer is over it and acts when pressed, not when released.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui
{
class CanvasGroup;
}

namespace Quindle
{

class CommonButton : public engine::Component,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler
{
public:
    static constexpr float FadeTime = 0.3f;
    static constexpr float OnHoverAlpha = 0.7f;
    static constexpr float OnClickAlpha = 0.6f;

    std::function<void()> m_OnHover;
    std::function<void()> m_OnClick;
    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;

    void OnPointerEnter(engine::ui::PointerEventData& data) override;
    void OnPointerExit(engine::ui::PointerEventData& data) override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void FadeTo(float alpha);
    void SetAlpha(float alpha);
    // Only the primary pointer (the first mouse button or the first finger) counts.
    static bool Primary(const engine::ui::PointerEventData& data) { return data.pointerId == 0; }
    engine::RoutineHandle m_fade;
};

} // namespace Quindle
