// The new-user gift's hidden entrance.
#include "game/meta/vip/NewUserGiftSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/meta/tickets/TicketTexts.h"
#include "game/ui/effects/LoopingEffects.h"

namespace Quindle
{

namespace
{
// Sets up a slot that is kept hidden: its rule answers false, and Init hides it again. Build adds
// the NewUserGiftBtn to the slot, onInit has it listen for purchases and gift status changes, and
// those events, like onOpen, run Init. OnDestroy takes the listeners off.
void Build(MainFormSlot& slot)
{
    slot.GetGameObject().AddComponent<NewUserGiftBtn>();
    // The gift's icon wiggles whenever it shows.
    if (engine::ui::Button* button = slot.Button())
        if (engine::Transform* icon = button->GetTransform().Find("Icon"))
            icon->GetGameObject().AddComponent<RedPackShake>();
}
} // namespace

MainFormSlotDesc NewUserGiftBtn::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Left;
    desc.row = 5;
    desc.icon = "gift";
    desc.label = TicketTexts::NewUserGift;
    desc.top = engine::Color::FromBytes(255, 120, 110);
    desc.bottom = engine::Color::FromBytes(210, 40, 50);
    desc.startsHidden = true;
    desc.build = &Build;
    desc.shown = [] { return false; };
    desc.onInit = [](MainFormSlot& slot)
    {
        if (NewUserGiftBtn* gift = slot.GetComponent<NewUserGiftBtn>()) gift->Listen();
    };
    desc.onOpen = [](MainFormSlot& slot)
    {
        if (NewUserGiftBtn* gift = slot.GetComponent<NewUserGiftBtn>()) gift->Init();
    };
    // Never shown, so never pressed: the welcome gift is bought in the store.
    desc.onClick = [](MainFormSlot&, int) {};
    return desc;
}

void NewUserGiftBtn::Listen()
{
    // A second call must not add the listeners again, as OnDestroy removes each of them just once.
    if (m_listening) return;
    m_listening = true;
    EventManager& events = EventManager::Instance();
    // The delegates are bound to this object's bare pointer, so they have to be removed before it
    // is destroyed.
    for (const int id : {Constant::Event::OnPurchaseSuccess, Constant::Event::NewUserGiftStatusChange})
        events.AddEventListener(id, EventManager::EventDelegate::Bind<&NewUserGiftBtn::Init>(this));
}

void NewUserGiftBtn::OnDestroy()
{
    // The manager may already be gone when the button is destroyed, so it is asked for only if it
    // still exists.
    if (!m_listening || !EventManager::HasInstance()) return;
    EventManager& events = EventManager::Instance();
    // The same ids and the same binding as in Listen; an id added there must be added here too, or
    // its listener would outlive the button.
    for (const int id : {Constant::Event::OnPurchaseSuccess, Constant::Event::NewUserGiftStatusChange})
        events.RemoveEventListener(id, EventManager::EventDelegate::Bind<&NewUserGiftBtn::Init>(this));
    m_listening = false;
}

void NewUserGiftBtn::Init(const EventArgList&)
{
    if (MainFormSlot* slot = GetComponent<MainFormSlot>()) slot->Show(false);
}

} // namespace Quindle
