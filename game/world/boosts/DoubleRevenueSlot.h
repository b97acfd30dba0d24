// The double-revenue offer's place in the main screen's right column: the offer's widget
// (DoubleRevenueButton) slides in from the edge when the boost can be offered, waits half a minute, slides
// out and rests a minute, and stays while the boost runs. The world reaches it through the open main form.
#pragma once

#include "engine/core/Component.h"
#include "engine/time/TimerService.h"
#include "game/ui/MainFormSlots.h"
#include "game/world/boosts/DoubleRevenueButton.h"

namespace Quindle
{

class World;
class WorldMainForm;

class DoubleRevenueSlot : public engine::Component
{
public:
    static constexpr const char* SlotName = "DoubleRevenueButton";
    static constexpr const char* FirstDoubleRevenueKey = "Guide_IsFirstDoubleRevenue";
    static MainFormSlotDesc Desc();
    // The slot on the open main form, if any.
    static DoubleRevenueSlot* Of(WorldMainForm* form);
    // The slot on the main screen of `world`, or null.
    static DoubleRevenueSlot* OfWorld(const World* world);

    DoubleRevenueButton* Button() const { return GetComponent<DoubleRevenueButton>(); }
    DoubleRevenueButtonState State() const
    {
        const DoubleRevenueButton* b = Button();
        return b ? b->State() : DoubleRevenueButtonState::None;
    }
    // Offers the boost when it may be offered now.
    void Show();
    // The boost starts: the button goes to `Using`. (Not the component's own Start, which the engine calls
    // as the slot first wakes: the offer would be taken before it was shown.)
    void StartDoubleRevenue();
    // The boost rests: the button slides out and the offer may come again.
    void HideAndReset();

    bool IsSlidIn() const { return m_slidIn; }
    // Shows or hides the double-revenue floor of every settlement clerk of `world`, and of its store.
    static void ShowDoubleGoldFloors(const World* world, bool show);

private:
    void SlideIn();
    void SlideOut();
    MainFormSlot* Slot() const { return GetComponent<MainFormSlot>(); }

    bool m_slidIn = true;
    bool m_canShow = true;
    engine::TimerHandle m_delayHide;
};

} // namespace Quindle
