// The infinite stack's button in the main screen's left column: it shows while a pickup is out beside a
// producer and sells the same unlimited stack as the pickup's offer, for a video ticket, free on floor 1,
// else for a rewarded advert. Its corner shows what a tap costs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/EventArg.h"
#include "game/ui/MainFormSlots.h"

namespace Quindle
{

class InfiniteStackBtn : public engine::Component
{
public:
    static constexpr const char* SlotName = "InfiniteStackBtn";
    static constexpr TextId Label = TextId{58614};
    static MainFormSlotDesc Desc();

    // The pickup that is out, if any.
    engine::Ref<engine::GameObject> pickupObject;
    engine::Ref<engine::GameObject> AdIcon;
    engine::Ref<engine::GameObject> TicketIcon;

    void ClickAction();
    // Hears the pickup's coming and going (from the form's set-up on, shown or not).
    void Listen();

protected:
    void OnDestroy() override;

private:
    void OnShow(const EventArgList& args);
    void RefreshIcons();
    void Success();

    bool m_listening = false;
};

} // namespace Quindle
