// The free cash button in the main screen's left column: hidden until its feature asks for it, then shown a
// minute later.
#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/ui/MainFormSlots.h"

namespace Quindle
{

class FreeCashSlot : public engine::Component
{
public:
    static constexpr const char* SlotName = "FreeCash";
    static constexpr float DelaySeconds = 60;
    static MainFormSlotSpec Spec();

    void Hide();
    void ShowDelayed();

private:
    static engine::Routine Delay(engine::Ref<FreeCashSlot> self);
    engine::RoutineHandle m_delay;
};

} // namespace Quindle
