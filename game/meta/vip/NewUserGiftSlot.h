// The new-user gift's button in the main screen's left column. The welcome gift is sold in the store; this
// entrance to it stays hidden: it hides itself when the form first shows it, after each purchase and on each
// change of the gift's state, so it never stays visible.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/ui/MainFormSlots.h"

namespace Quindle
{

class NewUserGiftBtn : public engine::Component
{
public:
    static constexpr const char* SlotName = "NewUserGift";
    static MainFormSlotDesc Desc();

    engine::Ref<engine::ui::Text> countText;

    // Hides the button.
    void Init(const EventArgList& args = {});
    void Listen();

protected:
    void OnDestroy() override;

private:
    bool m_listening = false;
};

} // namespace Quindle
