// The free cash slot.
#include "game/meta/freecash/FreeCashSlot.h"

#include "engine/core/GameObject.h"

namespace Quindle
{

MainFormSlotSpec FreeCashSlot::Spec()
{
    MainFormSlotSpec spec;
    spec.name = SlotName;
    spec.place = MainFormPlace::Left;
    spec.row = 3;
    spec.icon = "coin";
    spec.label = TextId{54026};
    spec.top = engine::Color::FromBytes(150, 230, 120);
    spec.bottom = engine::Color::FromBytes(60, 170, 70);
    spec.startsHidden = true;
    spec.build = [](MainFormSlot& slot) { slot.GetGameObject().AddComponent<FreeCashSlot>(); };
    return spec;
}

void FreeCashSlot::Hide()
{
    GetGameObject().SetActive(false);
    m_delay.Stop();
    m_delay = engine::RoutineHandle();
}

void FreeCashSlot::ShowDelayed()
{
    MainFormSlot* slot = GetComponent<MainFormSlot>();
    if (!slot || slot->IsShown() || m_delay || !slot->Host()) return;
    // The wait runs on the form: this button's own object is hidden until it ends.
    m_delay = slot->Host()->Run(Delay(engine::Ref<FreeCashSlot>(this)));
}

engine::Routine FreeCashSlot::Delay(engine::Ref<FreeCashSlot> self)
{
    co_await engine::WaitForSeconds(DelaySeconds);
    if (!self) co_return;
    self->GetGameObject().SetActive(true);
    self->m_delay = engine::RoutineHandle();
}

} // namespace Quindle
