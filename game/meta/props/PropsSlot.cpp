// The props' slot.
#include "game/meta/props/PropsSlot.h"

#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"

namespace Quindle
{

// Describes the props' entry in the main form's More list; its condition, worked out at each call,
// holds from top level 3 (1 without a user proxy) or once the treasure box setting is true.
MainFormSlotSpec PropsSlot::Spec()
{
    MainFormSlotSpec spec;
    spec.name = SlotName;
    spec.place = MainFormPlace::MoreList;
    spec.row = 3;
    spec.icon = "star";
    spec.label = TextId{54019};
    spec.top = engine::Color::FromBytes(170, 150, 255);
    spec.bottom = engine::Color::FromBytes(110, 80, 220);
    spec.shown = []
    {
        const UserProxy* u = ProxyManager::GetUserProxy();
        return (u ? u->MaxLevel() : 1) >= 3 || ProxyManager::Settings().GetBool(UsedTreasureBoxKey);
    };
    return spec;
}

} // namespace Quindle
