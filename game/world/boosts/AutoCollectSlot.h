// The automatic cash collecting on the main screen: the countdown button in the right column that slides in
// while the collecting runs, and the offer that drifts over the form when it is due. The world reaches it
// through the open main form.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/MainFormSlots.h"
#include "game/world/boosts/forms/AutoCollectCashUI.h"

namespace Quindle
{

class WorldMainForm;

class AutoCollectSlot : public engine::Component
{
public:
    static constexpr const char* SlotName = "AutoCollect";
    static constexpr const char* ShowTimeKey = "AutoCollectShowTime";
    static MainFormSlotDesc Desc();
    static AutoCollectSlot* Of(WorldMainForm* form);

    AutoCollectCountDown* Timer() const { return m_timer.Get(); }
    // The offer while it is on the screen.
    AutoCollectCashUI* Offer() const { return m_offer.Get(); }

    void ShowOffer();
    void ShowCountDown();
    void HideCountDown();
    // A new level counts the offer's showings again.
    void EnterNewLevel();

private:
    MainFormSlot* Slot() const { return GetComponent<MainFormSlot>(); }

    engine::Ref<AutoCollectCountDown> m_timer;
    engine::Ref<AutoCollectCashUI> m_offer;
    bool m_shown = false;
};

} // namespace Quindle
