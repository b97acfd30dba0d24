// The free cash button in the main screen's left column. A tap offers the smallest offer of the unlock spots
// in sight in the free cash dialog; once the dialog is done the button goes for a minute and then slides back
// in from the right, with a light sweeping across it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/ui/MainFormSlots.h"

namespace engine::ui
{
class RectTransform;
}

namespace Quindle
{

class FreeCashSlot : public engine::Component
{
public:
    static constexpr const char* SlotName = "FreeCash";
    static constexpr float DelaySeconds = 60;
    // The slide back in: from this far right, after a short wait, in this long.
    static constexpr float SlideFrom = 56;
    static constexpr float SlideDelay = 0.2f;
    static constexpr float SlideSeconds = 0.3f;
    // The light's sweep across the button, twice, then a rest.
    static constexpr float LightFrom = -45, LightTo = 50, LightY = -3.5f;
    static constexpr float LightSeconds = 0.4f;
    static constexpr float LightRest = 3;
    static MainFormSlotDesc Desc();

    engine::Ref<engine::ui::RectTransform> LightImage;

    // Opens the dialog with the offer of the world now; false (and nothing opens) when no spot offers cash.
    bool OnClick();
    void Hide();
    // Brings the button back a minute from now, unless it shows or is already on its way back.
    void ShowDelayed();
    // Its coming back: the slide in, then the light's sweep for as long as it shows.
    void StartAnimationAfterShown();
    bool IsComingBack() const { return static_cast<bool>(m_delay); }

private:
    static engine::Routine Delay(engine::Ref<FreeCashSlot> self);
    static engine::Routine Light(engine::Ref<FreeCashSlot> self);
    engine::RoutineHandle m_delay;
    engine::RoutineHandle m_light;
};

} // namespace Quindle
