// The treasure box's slot.
#include "game/meta/treasurebox/TreasureBoxSlot.h"

#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/world/GameManager.h"
#include "game/world/lines/LineKinds.h"

namespace Quindle
{

MainFormSlotDesc TreasureBoxSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Left;
    desc.row = 2;
    desc.icon = "chest";
    desc.label = TextId{54026};
    desc.top = engine::Color::FromBytes(255, 190, 120);
    desc.bottom = engine::Color::FromBytes(220, 120, 50);
    desc.shown = []
    {
        const UserProxy* u = ProxyManager::GetUserProxy();
        const int max = u ? u->MaxLevel() : 1;
        GameManager* gm = GameManager::Instance();
        const bool clerk = gm && !LineKinds::Clerks(*gm).empty();
        return (max == 2 && clerk) || max > 2;
    };
    return desc;
}

} // namespace Quindle
