// The VIP offer's button in the main screen's right column: it shows for the 24 hours of the offer's day
// (started on the third floor), counting them down, and opens the VIP offer. On the form's first opening it
// runs the automatic offer's rule: the VIP offer a few times a day for players without it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/ui/MainFormSlots.h"

namespace Quindle
{

class VipSlot : public engine::Component
{
public:
    static constexpr const char* SlotName = "Vip";
    static constexpr const char* VipIntervalKey = "VipEntrenceMainFormShowTimeInterval";
    static constexpr const char* RepurchaseIntervalKey = "RepurchaseOverseerEntrenceMainFormShowTimeInterval";
    static constexpr int VipForm = 10019;
    // Where the VIP offer was opened from, for its reports.
    static constexpr int FromEntrance = 2;
    static constexpr int FromAutomaticOffer = 5;
    static MainFormSlotDesc Desc();

    engine::Ref<engine::ui::Text> countText;
    std::int64_t timestamp = 0;

    // Shows or hides the button by the offer's day (VIP guide's Init).
    void Init(const EventArgList& args = {});
    void OnClick();
    // Hears the purchases and the unlocks (from the form's set-up on, shown or not).
    void Listen();
    // What the first opening of the form offers; true when it opened the VIP offer.
    static bool OfferRule();

protected:
    void OnDestroy() override;
    void Update() override;

private:
    void OnUnlockAnItem(const EventArgList& args);

    bool m_opened = false;
    bool m_listening = false;
    friend struct VipSlotSpec;
};

} // namespace Quindle
