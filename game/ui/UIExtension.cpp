// Fades, smooth values and the dialog opener.
#include "game/ui/UIExtension.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/ui/DialogParams.h"

namespace Quindle
{

engine::Routine UIExtension::SmoothValue(engine::Ref<engine::Object> owner, std::function<float()> get,
                                         std::function<void(float)> set, float target, float duration)
{
    if (!owner) co_return;
    float elapsed = 0;
    const float start = get();
    while (elapsed < duration)
    {
        elapsed += engine::Time::DeltaTime();
        set(start + (target - start) * std::min(elapsed / duration, 1.0f));
        co_await engine::WaitForEndOfFrame();
        if (!owner) co_return;
    }
    set(target);
}

engine::Routine UIExtension::FadeToAlpha(engine::Ref<engine::ui::CanvasGroup> canvasGroup, float alpha, float duration)
{
    engine::Ref<engine::Object> owner(canvasGroup.Get());
    return SmoothValue(
        owner, [canvasGroup] { return canvasGroup ? canvasGroup->alpha : 0.0f; },
        [canvasGroup](float a) {
            if (canvasGroup) canvasGroup->alpha = a;
        },
        alpha, duration);
}

namespace
{
// Native dialogs belong to procedures that ask for them; the game's procedures all use forms.
bool CurrentProcedureUsesNativeDialog() { return false; }
} // namespace

void UIExtension::OpenDialog(framework::UIManager*, const DialogParams& dialogParams)
{
    if (CurrentProcedureUsesNativeDialog()) OpenNativeDialog(dialogParams);
}

void UIExtension::OpenNativeDialog(const DialogParams& dialogParams)
{
    if (dialogParams.OnClickConfirm) dialogParams.OnClickConfirm(std::any(dialogParams.UserData));
}

} // namespace Quindle
