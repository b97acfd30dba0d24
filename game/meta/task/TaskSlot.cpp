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

MainFormSlotSpec TaskSlot::Spec()
{
    MainFormSlotSpec spec;
    spec.name = SlotName;
    spec.place = MainFormPlace::Top;
    spec.startsHidden = true;
    spec.widget = [](GameObject& parent, const MainFormSlotSpec& self) -> engine::ui::RectTransform& {
        return B::Place(B::Child(parent, self.name), B::Centre, {0, 0}, {600, 90});
    };
    spec.shown = []
    {
        const UserProxy* u = ProxyManager::GetUserProxy();
        return (u ? u->Level() : 1) == 2;
    };
    return spec;
}

} // namespace Quindle
