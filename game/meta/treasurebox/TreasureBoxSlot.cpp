// The treasure box's slot.
#include "game/meta/treasurebox/TreasureBoxSlot.h"

#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/world/GameManager.h"
#include "game/world/lines/LineKinds.h"

namespace Quindle
{

MainFormSlotSpec TreasureBoxSlot::Spec()
{
    MainFormSlotSpec spec;
    spec.name = SlotName;
    spec.place = MainFormPlace::Left;
    spec.row = 2;
    spec.icon = "chest";
    spec.label = TextId{54026};
    spec.top = engine::Color::FromBytes(255, 190, 120);
    spec.bottom = engine::Color::FromBytes(220, 120, 50);
    spec.shown = []
    {
        const UserProxy* u = ProxyManager::GetUserProxy();
        const int max = u ? u->MaxLevel() : 1;
        GameManager* gm = GameManager::Instance();
        const bool clerk = gm && !LineKinds::Clerks(*gm).empty();
        return (max == 2 && clerk) || max > 2;
    };
    return spec;
}

} // namespace Quindle
