// The VIP offer's button in the main screen's right column (it doubles as the new player's gift), and the
// offer's own rule on the form's first opening: the VIP screen a few times a day for players without it, or
// once a day the faster-overseer pack for owners of mega overseers.
#pragma once

#include "engine/core/Component.h"
#include "game/ui/MainFormSlots.h"

namespace Quindle
{

class VipSlot : public engine::Component
{
public:
    static constexpr const char* SlotName = "Vip";
    static constexpr const char* VipEntranceKey = "VipEntrenceMainFormShow";
    static constexpr const char* VipIntervalKey = "VipEntrenceMainFormShowTimeInterval";
    static constexpr const char* RepurchaseIntervalKey = "RepurchaseOverseerEntrenceMainFormShowTimeInterval";
    static constexpr int VipForm = 10019;
    static MainFormSlotDesc Desc();

    // What the first opening of the form offers.
    static void OfferRule();

private:
    bool m_opened = false;
    friend struct VipSlotSpec;
};

} // namespace Quindle
