// Static UI routines: fades and smooth values across frames, visits of a hierarchy, the dialog opener.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace framework
{
class UIManager;
}

namespace Quindle
{

struct DialogParams;

class UIExtension
{
public:
    // Moves a value to `target` over `duration` seconds of scaled time: elapsed starts at 0 and the start
    // value is read; while elapsed < duration, elapsed grows by the frame time, the value becomes the
    // linear blend from start to target by elapsed / duration (at most 1), and the routine waits for the
    // end of the frame; at last the value is the target. The first step happens when the routine starts.
    // It ends early, leaving the value where it is, once `owner` is destroyed.
    static engine::Routine SmoothValue(engine::Ref<engine::Object> owner, std::function<float()> get,
                                       std::function<void(float)> set, float target, float duration);
    // The same on a canvas group's alpha, and on a slider's value.
    static engine::Routine FadeToAlpha(engine::Ref<engine::ui::CanvasGroup> canvasGroup, float alpha,
                                       float duration);
    static engine::Routine SmoothValue(engine::Ref<engine::ui::Slider> slider, float value, float duration);

    // After laying the scroll view out, the content position that brings `child` to the scroller's origin:
    // positions in the scroller's local space, on each scrolling axis content minus child, on any other
    // axis the content's own.
    static engine::Vector2 SnapToPosition(engine::ui::ScrollRect& scroller, engine::ui::RectTransform& child);
    static void SnapTo(engine::ui::ScrollRect& scroller, engine::ui::RectTransform& child);
    // Sets one coordinate of the content's anchored position (y when vertical), the other one being the
    // content's position in the scroller's local space.
    static void SnapToFixedPosition(engine::ui::ScrollRect& scroller, float fixValue, bool isVertical);

    // Calls `action` with the T on `transform` (if it has one), then visits each child that is a rect
    // transform, in child order.
    template <typename T>
    static void DoWithChildren(engine::Transform& transform, const std::function<void(T&)>& action)
    {
        if (T* component = transform.GetGameObject().GetComponent<T>()) action(*component);
        for (int i = 0; i < transform.GetChildCount(); ++i)
            if (auto* child = dynamic_cast<engine::ui::RectTransform*>(transform.GetChild(i)))
                DoWithChildren<T>(*child, action);
    }

    // Shows the dialog natively when the current procedure asks for native dialogs; none of the game's
    // procedures does, so the forms' own dialogs are used and this shows nothing.
    static void OpenDialog(framework::UIManager* ui, const DialogParams& dialogParams);
    // Stands for the platform's dialog: it confirms at once, running OnClickConfirm with UserData.
    static void OpenNativeDialog(const DialogParams& dialogParams);
};

} // namespace Quindle
