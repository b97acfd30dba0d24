// The props button.
#include "game/meta/props/PropsButton.h"

#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/props/forms/UIProps.h"
#include "game/world/GameManager.h"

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
    // Lit while something came in or can be upgraded, or a guide waits behind the button.
    desc.badge = []
    { return ProxyManager::Settings().GetBool(PropsProxy::RedDotKey) || !UIProps::PendingGuides().empty(); };
    desc.onClick = [](MainFormSlot& slot, int) { Click(slot); };
    return desc;
}

void PropsButton::Click(MainFormSlot& slot)
{
    // Only while the player walks the world (not during a tour or a level's end).
    if (const GameManager* gm = GameManager::Instance(); gm && gm->gameState() != GameState::Playing) return;
    std::vector<PropsGuide> guides;
    guides.swap(UIProps::PendingGuides());
    UIProps::Show(std::move(guides));
    slot.Refresh();
}

} // namespace Quindle
