// The award box: the shut chest's wobble, the opening and the award it gives.
#include "game/meta/rewards/UIAwardBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/meta/rewards/FreeAward.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

// The chest runs one way only: OnOpen arms the form, OnClickOpen starts a one-second timer, Give
// pays, and a second short timer closes. m_opening and m_closed guard each step, so a tap or a
// timer that comes late does nothing. The buttons are bound here and not in OnOpen, which would
// bind them again at each opening.
void UIAwardBox::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    FormLayout::Bind(*m_CloseBtn, *this, &UIAwardBox::OnClickClose);
    FormLayout::Bind(*m_OpenBtn, *this, &UIAwardBox::OnClickOpen);
}

void UIAwardBox::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    AnalyticsEvents::RecordFreeBoxPageShow();
    // The same form can be opened again, so what the last opening left behind is cleared before
    // the data is read.
    m_opening = false;
    m_closed = false;
    m_FinishAciton = {};
    const auto* finish = framework::UserDataAs<std::function<void()>>(userData);
    if (!finish)
    {
        // Nothing to hand the award to: the form goes at once and nothing more of it runs.
        m_closed = true;
        UGuiForm::Close(true);
        return;
    }
    // The action is copied, because it is needed only when the timer fires, long after this call
    // has returned.
    m_FinishAciton = *finish;
    // OnClickOpen switched both buttons off in an earlier opening, and nothing else switches them
    // on again.
    for (engine::ui::Button* b : {m_CloseBtn.Get(), m_OpenBtn.Get()})
        if (b) b->SetInteractable(true);
    Play(false);
}

void UIAwardBox::OnClose(bool isShutdown, const framework::UserData& userData)
{
    m_closed = true;
    // Without the cancel, a pending Give or delayed close could still fire after the form has
    // gone.
    if (m_timer) m_timer->Cancel();
    m_timer.reset();
    m_anim.Kill();
    BaseDialog::OnClose(isShutdown, userData);
}

void UIAwardBox::Play(bool open)
{
    // The wobble loops without end and may be stopped at any angle up to 6 degrees, so it is
    // killed first and the box then set upright at full size before the next tween starts from
    // there.
    m_anim.Kill();
    if (engine::GameObject* g = m_ShutLook.Get()) g->SetActive(!open);
    if (engine::GameObject* g = m_OpenLook.Get()) g->SetActive(open);
    engine::Transform* box = m_BoxAnimator.Get();
    if (!box) return;
    box->SetLocalScale({1, 1, 1});
    box->SetLocalEulerAngles({0, 0, 0});
    // The punch lasts 0.6 s and so ends within the 1 s before the award is given. The wobble takes
    // 0.5 s out to 6 degrees and 0.5 s back.
    if (open)
        m_anim = engine::DOPunchScale(*box, {0.25f, 0.25f, 0}, 0.6f, 6, 0.5f).SetTarget(*box);
    else
        m_anim = engine::DOLocalRotate(*box, {0, 0, 6}, 0.5f)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetTarget(*box);
}

void UIAwardBox::OnClickClose()
{
    if (m_closed || m_opening) return;
    AnalyticsEvents::RecordFreeBoxPageClick("close");
    m_closed = true;
    Close();
}

void UIAwardBox::OnClickOpen()
{
    if (m_closed || m_opening) return;
    m_opening = true;
    AnalyticsEvents::RecordFreeBoxPageClick("open");
    for (engine::ui::Button* b : {m_CloseBtn.Get(), m_OpenBtn.Get()})
        if (b) b->SetInteractable(false);
    Play(true);
    // The callback holds a Ref and asks it again when it fires, as the form may be destroyed in
    // the meantime.
    const engine::Ref<UIAwardBox> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    m_timer = engine::Engine::Current()->Timers().Register(
        OpenSeconds,
        [self]
        {
            if (UIAwardBox* d = self.Get()) d->Give();
        },
        options);
}

// The award goes out before the close is scheduled, and the action passes on to FreeAward with it.
// The new timer replaces the spent one in m_timer, so OnClose can cancel this one as well.
void UIAwardBox::Give()
{
    if (m_closed) return;
    FreeAward::Give(m_FinishAciton);
    const engine::Ref<UIAwardBox> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    m_timer = engine::Engine::Current()->Timers().Register(
        CloseDelay,
        [self]
        {
            UIAwardBox* d = self.Get();
            // Something else may have closed the form during the 0.05 s; it must not be closed
            // twice.
            if (!d || d->m_closed) return;
            d->m_closed = true;
            d->Close();
        },
        options);
}

} // namespace Quindle
