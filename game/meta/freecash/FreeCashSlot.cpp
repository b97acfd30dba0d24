// The free cash slot: the tap, the minute away and the way back.
#include "game/meta/freecash/FreeCashSlot.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GameEntry.h"
#include "game/core/UIFormType.h"
#include "game/meta/freecash/FreeCashDialog.h"
#include "game/meta/freecash/FreeCashOffer.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the free cash button and runs its cycle of tap, absence and return. The descriptor's
// callbacks tie the component to its slot: build makes the streak of light, onClick opens the
// dialog and onOpen starts the sweep. Hide ends both routines, ShowDelayed then starts the wait,
// and the wait leads to the slide, which starts the light again when it is done. Both routines run
// on the slot's host, and their handles tell the other methods what is already under way.
MainFormSlotDesc FreeCashSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Left;
    desc.row = 3;
    desc.icon = "coin";
    desc.label = TextId{57104};
    desc.top = engine::Color::FromBytes(150, 230, 120);
    desc.bottom = engine::Color::FromBytes(60, 170, 70);
    desc.build = [](MainFormSlot& slot)
    {
        auto& part = slot.GetGameObject().AddComponent<FreeCashSlot>();
        if (engine::ui::Button* button = slot.Button())
        {
            // A soft streak over the disc, swept across it now and then.
            RoundedBox& light = B::Box(button->GetGameObject(), "Light", B::Centre, {LightFrom, LightY},
                                       {20, 96}, Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0.15f), 10);
            // The streak lies over the button, so it must not catch the taps meant for it.
            light.raycastTarget = false;
            light.GetGameObject().SetActive(false);
            part.LightImage = &engine::ui::RectOf(light.GetGameObject());
        }
    };
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (FreeCashSlot* part = slot.GetComponent<FreeCashSlot>()) part->OnClick();
    };
    desc.onOpen = [](MainFormSlot& slot)
    {
        FreeCashSlot* part = slot.GetComponent<FreeCashSlot>();
        // The handle test keeps another opening from starting a second sweep over the same streak.
        if (part && slot.IsShown() && slot.Host() && !part->m_light)
            part->m_light = slot.Host()->Run(Light(engine::Ref<FreeCashSlot>(part)));
    };
    return desc;
}

bool FreeCashSlot::OnClick()
{
    const std::int64_t offer = FreeCashOffer::Current();
    framework::UIManager* ui = GameEntry::UI();
    if (offer <= 0 || !ui) return false;
    return UIComponentExtend::OpenUIForm(*ui, UIFormType::FreeCashDialog, FreeCashDialog::Data{offer}, true)
        .has_value();
}

void FreeCashSlot::Hide()
{
    GetGameObject().SetActive(false);
    // Both handles are emptied as well as stopped, because ShowDelayed and onOpen read them as
    // flags. Call this before ShowDelayed, which does nothing while the button still shows.
    m_delay.Stop();
    m_delay = engine::RoutineHandle();
    m_light.Stop();
    m_light = engine::RoutineHandle();
}

void FreeCashSlot::ShowDelayed()
{
    MainFormSlot* slot = GetComponent<MainFormSlot>();
    if (!slot || slot->IsShown() || m_delay || !slot->Host()) return;
    // The wait runs on the form: this button's own object is hidden until it ends.
    m_delay = slot->Host()->Run(Delay(engine::Ref<FreeCashSlot>(this)));
}

// The reference comes by value, so the routine keeps its own copy and can see after the wait
// whether the button is still there.
engine::Routine FreeCashSlot::Delay(engine::Ref<FreeCashSlot> self)
{
    co_await engine::WaitForSeconds(DelaySeconds);
    if (!self) co_return;
    // Emptied first, so that the finished wait no longer counts as a return under way.
    self->m_delay = engine::RoutineHandle();
    self->StartAnimationAfterShown();
}

void FreeCashSlot::StartAnimationAfterShown()
{
    MainFormSlot* slot = GetComponent<MainFormSlot>();
    if (!slot) return;
    engine::ui::RectTransform& rect = slot->Rect();
    const engine::Vector2 home = slot->Home();
    // Ends an earlier slide of this rectangle, which would pull at it at the same time; SetTarget
    // below is what ties the new slide to it.
    engine::Tweens::Kill(rect);
    rect.SetAnchoredPosition(home + engine::Vector2{SlideFrom, 0});
    const engine::Ref<FreeCashSlot> self(this);
    const engine::Ref<engine::ui::RectTransform> ref(&rect);
    engine::DOAnchorPos(rect, home, SlideSeconds)
        .SetEase(engine::Ease::InCubic)
        .SetDelay(SlideDelay)
        .SetTarget(rect)
        .OnStart(
            [self]
            {
                // Turned on only when the move begins, so the button is not seen standing at its
                // start place during the short wait.
                if (self) self->GetGameObject().SetActive(true);
            })
        .OnComplete(
            [self, ref, home]
            {
                if (engine::ui::RectTransform* r = ref.Get()) r->SetAnchoredPosition(home);
                FreeCashSlot* part = self.Get();
                MainFormSlot* s = part ? part->GetComponent<MainFormSlot>() : nullptr;
                if (!s || !s->Host() || !part->GetGameObject().ActiveInHierarchy()) return;
                part->m_light.Stop();
                part->m_light = s->Host()->Run(Light(self));
            });
}

engine::Routine FreeCashSlot::Light(engine::Ref<FreeCashSlot> self)
{
    // Ends with the button: hiding it stops this routine, and a button gone away stops it too.
    while (self && self->GetGameObject().ActiveInHierarchy())
    {
        engine::ui::RectTransform* light = self->LightImage.Get();
        if (!light) co_return;
        light->GetGameObject().SetActive(true);
        for (int pass = 0; pass < 2; ++pass)
        {
            // Places the streak first and waits after, so each step is the length of the frame
            // just passed. With t at 0.2 of 0.4 seconds x is -45 + 95 * 0.5 = 2.5.
            for (float t = 0; t < LightSeconds; t += engine::Time::DeltaTime())
            {
                if (!self || !self->LightImage) co_return;
                const float x = LightFrom + (LightTo - LightFrom) * (t / LightSeconds);
                self->LightImage->SetAnchoredPosition({x, LightY});
                co_await engine::NextFrame();
            }
        }
        if (!self || !self->LightImage) co_return;
        self->LightImage->GetGameObject().SetActive(false);
        co_await engine::WaitForSeconds(LightRest);
    }
}

} // namespace Quindle
