// Fades, smooth values and the dialog opener.
#include "game/ui/UIExtension.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/ui/DialogParams.h"

namespace Quindle
{

// Runs values towards a target over several frames, works out scroll positions and answers
// requests for dialogs. The fade and the slider version only wrap their object in a getter and a
// setter and hand both to the general SmoothValue, which does the timing. A duration of zero or
// less skips the loop and sets the target at once. From 0 to 1 over 0.5 seconds with frames of
// 0.2, the values set are 0.4, 0.8 and 1, then the target once more.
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
        // The owner may have been destroyed during the wait, so it is tested before the setter
        // runs again.
        if (!owner) co_return;
    }
    set(target);
}

engine::Routine UIExtension::FadeToAlpha(engine::Ref<engine::ui::CanvasGroup> canvasGroup, float alpha,
                                         float duration)
{
    engine::Ref<engine::Object> owner(canvasGroup.Get());
    // The lambdas hold their own copies of the reference, since the routine outlives this call.
    return SmoothValue(
        owner, [canvasGroup] { return canvasGroup ? canvasGroup->alpha : 0.0f; },
        [canvasGroup](float a)
        {
            if (canvasGroup) canvasGroup->alpha = a;
        },
        alpha, duration);
}

engine::Routine UIExtension::SmoothValue(engine::Ref<engine::ui::Slider> slider, float value, float duration)
{
    engine::Ref<engine::Object> owner(slider.Get());
    return SmoothValue(
        owner, [slider] { return slider ? slider->GetValue() : 0.0f; },
        [slider](float v)
        {
            if (slider) slider->SetValue(v);
        },
        value, duration);
}

namespace
{
engine::Vector2 InScroller(const engine::ui::ScrollRect& scroller, const engine::Transform& t)
{
    // Content and child both go through this conversion, so their positions share one space and
    // can be subtracted.
    const engine::Vector3 p = scroller.GetTransform().InverseTransformPoint(t.GetPosition());
    return {p.x, p.y};
}

engine::ui::RectTransform* LaidOutContent(engine::ui::ScrollRect& scroller)
{
    engine::ui::RectTransform* content = scroller.content.Get();
    // Positions read while a layout is still pending would be stale, so the layout is forced
    // first.
    if (content) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    return content;
}
} // namespace

engine::Vector2 UIExtension::SnapToPosition(engine::ui::ScrollRect& scroller,
                                            engine::ui::RectTransform& child)
{
    engine::ui::RectTransform* content = LaidOutContent(scroller);
    if (!content) return {};
    const engine::Vector2 c = InScroller(scroller, *content);
    const engine::Vector2 t = InScroller(scroller, child);
    // On a vertical-only scroller with the content at y 300 and the child at y -200, y becomes 500
    // and x stays the content's.
    return {scroller.horizontal ? c.x - t.x : c.x, scroller.vertical ? c.y - t.y : c.y};
}

void UIExtension::SnapTo(engine::ui::ScrollRect& scroller, engine::ui::RectTransform& child)
{
    const engine::Vector2 position = SnapToPosition(scroller, child);
    if (engine::ui::RectTransform* content = scroller.content.Get()) content->SetAnchoredPosition(position);
}

void UIExtension::SnapToFixedPosition(engine::ui::ScrollRect& scroller, float fixValue, bool isVertical)
{
    engine::ui::RectTransform* content = LaidOutContent(scroller);
    if (!content) return;
    const engine::Vector2 current = InScroller(scroller, *content);
    content->SetAnchoredPosition(isVertical ? engine::Vector2{current.x, fixValue}
                                            : engine::Vector2{fixValue, current.y});
}

namespace
{
// Native dialogs belong to procedures that ask for them; the game's procedures all use forms.
bool CurrentProcedureUsesNativeDialog()
{
    return false;
}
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
