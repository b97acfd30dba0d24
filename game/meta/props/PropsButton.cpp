// The props button.
#include "game/meta/props/PropsButton.h"

#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"

namespace Quindle
{

MainFormSlotDesc PropsButton::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::MoreList;
    desc.row = 3;
    desc.icon = "star";
    desc.label = TextId{54019};
    desc.top = engine::Color::FromBytes(170, 150, 255);
    desc.bottom = engine::Color::FromBytes(110, 80, 220);
    desc.shown = []
    {
        const UserProxy* u = ProxyManager::GetUserProxy();
        return (u ? u->MaxLevel() : 1) >= 3 || ProxyManager::Settings().GetBool(UsedTreasureBoxKey);
    };
    return desc;
}

} // namespace Quindle
