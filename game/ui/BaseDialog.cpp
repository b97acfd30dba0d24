// Opening and closing animations of dialogs, and their scroll views during the first opening.
#include "game/ui/BaseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/ui/PanelFit.h"

namespace Quindle
{

// Plays a dialog's opening and closing as scale tweens on one transform, while the mask fades
// alongside. The first OnInit holds the scroll views still and records their axes; the end of an
// opening scale hands them back through OnCompleteScale. Closing runs the scale the other way and
// reaches the base form's close only when that tween ends. Each direction first kills the tween
// running on the same target, so ScaleTarget has to keep answering with the same transform between
// an opening and its close.
engine::Transform& BaseDialog::ScaleTarget() const
{
    if (engine::Transform* p = panel.Get()) return *p;
    return GetTransform();
}

void BaseDialog::OnInit(const framework::UserData& userData)
{
    UGuiForm::OnInit(userData);
    if (maskBg) m_maskAlpha = MaskedAlpha;
    if (!m_initialised)
    {
        scrollRects = ScrollViews::ActiveBelow(GetGameObject());
        m_savedAxes.clear();
        for (const auto& view : scrollRects)
        {
            // Entry i belongs to scrollRects[i]; OnCompleteScale pairs the two lists by index.
            m_savedAxes.emplace_back(view->vertical, view->horizontal);
            view->vertical = false;
            view->horizontal = false;
        }
    }
    m_initialised = true;
}

void BaseDialog::FadeMask(float from, float to, float seconds)
{
    engine::ui::Graphic* mask = maskBg.Get();
    if (!mask) return;
    engine::DOKill(*mask);
    mask->color = engine::Color(0, 0, 0, from);
    // The tween may outlive the mask, so both lambdas test this Ref before they touch the colour.
    const engine::Ref<engine::ui::Graphic> ref(mask);
    engine::Tweens::To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                              [ref](float a)
                              {
                                  if (ref) ref->color.a = a;
                              },
                              to, seconds)
        .SetTarget(*mask);
}

void BaseDialog::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    engine::Transform& target = ScaleTarget();
    // An opening during the closing animation starts over; the closing never finishes.
    engine::DOKill(target);
    target.SetLocalScale({0, 0, 0});
    const engine::Ref<BaseDialog> self(this);
    engine::DOScale(target, PanelFit::Fit(target), OpenSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(
            [self]
            {
                if (self) self->OnCompleteScale();
            });
    FadeMask(0, m_maskAlpha, OpenSeconds);
}

void BaseDialog::OnCompleteScale()
{
    if (scrollRects.empty()) return;
    for (std::size_t i = 0; i < scrollRects.size() && i < m_savedAxes.size(); ++i)
        if (engine::ui::ScrollRect* view = scrollRects[i].Get())
        {
            view->vertical = m_savedAxes[i].vertical;
            view->horizontal = m_savedAxes[i].horizontal;
        }
    scrollRects.clear();
}

void BaseDialog::Close()
{
    engine::Transform& target = ScaleTarget();
    engine::DOKill(target);
    const float fitted = PanelFit::Fit(target);
    // A close in mid-opening jumps to the full fitted size first. The killed opening never reaches
    // OnCompleteScale, so scroll views still held stay still until a later opening runs to its
    // end.
    target.SetLocalScale({fitted, fitted, fitted});
    const engine::Ref<BaseDialog> self(this);
    engine::DOScale(target, 0.0f, CloseSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete(
            [self]
            {
                // The qualified call goes straight to the base form; the virtual Close() would
                // start the animation again.
                if (self) self->UGuiForm::Close(true);
            });
    FadeMask(m_maskAlpha, 0, CloseSeconds);
}

// Both parameters are taken by value, so the coroutine keeps its own copies across the wait.
engine::Routine BaseDialog::WaitAndRun(float seconds, std::function<void()> action)
{
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

} // namespace Quindle
