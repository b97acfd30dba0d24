// The task guide's slot.
#include "game/meta/task/TaskSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

// Describes the task guide's slot, an empty area of 600 by 90 that starts hidden and whose rule
// shows it by the player's level.
MainFormSlotDesc TaskSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Top;
    desc.startsHidden = true;
    desc.widget = [](GameObject& parent, const MainFormSlotDesc& self) -> engine::ui::RectTransform& {
        return B::Place(B::Child(parent, self.name), B::Centre, {0, 0}, {600, 90});
    };
    desc.shown = []
    {
        // Without a user proxy the level counts as 1, so the slot stays hidden.
        const UserProxy* u = ProxyManager::GetUserProxy();
        return (u ? u->Level() : 1) == 2;
    };
    return desc;
}

} // namespace Quindle
