// The props' button in the main screen's folding list: it shows from level 3, or once the player has opened
// a treasure box; its badge says something new came in or can be upgraded.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/MainFormSlots.h"

namespace engine::ui
{
class RectTransform;
}

namespace Quindle
{

struct PropsButton
{
    static constexpr const char* SlotName = "Props";
    static constexpr const char* UsedTreasureBoxKey = "IsUsedTreasureBox";
    static MainFormSlotDesc Desc();
    // Opens the props screen with the guides waiting behind the button.
    static void Click(MainFormSlot& slot);
    // A guide waits behind the button: the hand points through the "more" list at it until it is tapped.
    static void ShowGuide();
};

// The guide's hand on the props button.
class PropsButtonHand : public engine::Component
{
public:
    static constexpr const char* SlotName = PropsButton::SlotName;
    engine::Ref<engine::ui::RectTransform> hand;
    bool Pointing() const;
    void Point();
    void Hide();
};

} // namespace Quindle
