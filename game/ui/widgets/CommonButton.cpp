// Fades and presses of the common button.
#include "game/ui/widgets/CommonButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UIExtension.h"

namespace Quindle
{

void CommonButton::Awake()
{
    m_CanvasGroup = &GetGameObject().GetOrAddComponent<engine::ui::CanvasGroup>();
}

// Hiding the button in the middle of a fade would leave it half faded, so the alpha returns to 1
// and it shows at full strength next time.
void CommonButton::OnDisable()
{
    StopRoutine(m_fade);
    SetAlpha(1);
}

void CommonButton::FadeTo(float alpha)
{
    StopRoutine(m_fade);
    m_fade = StartRoutine(UIExtension::FadeToAlpha(m_CanvasGroup, alpha, FadeTime));
}

// A fade still running would overwrite this value on its next step, so it is stopped first.
void CommonButton::SetAlpha(float alpha)
{
    StopRoutine(m_fade);
    if (engine::ui::CanvasGroup* group = m_CanvasGroup.Get()) group->alpha = alpha;
}

void CommonButton::OnPointerEnter(engine::ui::PointerEventData& data)
{
    if (!Primary(data)) return;
    FadeTo(OnHoverAlpha);
    if (m_OnHover) m_OnHover();
}

void CommonButton::OnPointerExit(engine::ui::PointerEventData& data)
{
    if (!Primary(data)) return;
    FadeTo(1);
}

void CommonButton::OnPointerDown(engine::ui::PointerEventData& data)
{
    if (!Primary(data)) return;
    // Set before m_OnClick runs, so that a reset to 1 by OnDisable during the handler is not
    // overwritten.
    SetAlpha(OnClickAlpha);
    if (m_OnClick) m_OnClick();
}

void CommonButton::OnPointerUp(engine::ui::PointerEventData& data)
{
    if (!Primary(data)) return;
    SetAlpha(OnHoverAlpha);
}

} // namespace Quindle
