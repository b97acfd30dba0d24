// The infinite stack's button: shown and hidden by the pickup, paid like the pickup's offer.
#include "game/meta/rewards/InfiniteStackBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/meta/rewards/InfiniteStack.h"
#include "game/meta/rewards/UIInfiniteStack.h"
#include "game/services/ABTestManager.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/TransferTypes.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// Sells the unlimited stack from a main screen slot that starts hidden. The ShowInfiniteStackBtn
// event shows or hides the slot and may bring the pickup that is out, which is kept in
// pickupObject. A tap is paid by ticket, by the free first use or by a rewarded advert, tested in
// that order, and each road ends in Success, which enters the mode, hides the slot and removes the
// pickup. Listen has to run before the first event, as nothing else here shows the slot.
int Tickets()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->VideoTicket() : 0;
}
// Asks about the same reward type that Success marks as done.
bool Free()
{
    return ABTestManager::GetIsRewardPropFirstFree(RewardPropFirstFreeType::InfiniteStack);
}
// A small picture at the button's lower right: what a tap costs.
engine::GameObject& CornerIcon(engine::GameObject& disc, const char* name, const char* sprite)
{
    engine::ui::Image& icon = B::Picture(disc, name, sprite, B::Centre, {48, -46}, {62, 62});
    // The icon lies over the button, so it must not catch the taps meant for it.
    icon.raycastTarget = false;
    // Both icons start hidden; RefreshIcons picks the one that fits when the slot is shown.
    icon.GetGameObject().SetActive(false);
    return icon.GetGameObject();
}
} // namespace

// The callbacks take no captures and find the component again through the slot they are given, so
// one description holds no state of a particular form.
MainFormSlotDesc InfiniteStackBtn::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Left;
    desc.row = 4;
    desc.icon = "infinite_stack";
    desc.label = Label;
    desc.top = engine::Color::FromBytes(255, 214, 120);
    desc.bottom = engine::Color::FromBytes(214, 130, 40);
    desc.startsHidden = true;
    desc.build = [](MainFormSlot& slot)
    {
        auto& part = slot.GetGameObject().AddComponent<InfiniteStackBtn>();
        // A slot without a button still gets the component, only without icons; RefreshIcons tests
        // both references for that reason.
        if (engine::ui::Button* button = slot.Button())
        {
            part.AdIcon = &CornerIcon(button->GetGameObject(), "AdIcon", "video");
            part.TicketIcon = &CornerIcon(button->GetGameObject(), "TicketIcon", "ticket");
        }
    };
    desc.onInit = [](MainFormSlot& slot)
    {
        if (InfiniteStackBtn* part = slot.GetComponent<InfiniteStackBtn>()) part->Listen();
    };
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (InfiniteStackBtn* part = slot.GetComponent<InfiniteStackBtn>()) part->ClickAction();
    };
    return desc;
}

// The flag keeps a second set-up from registering the same handler twice, and tells OnDestroy
// whether there is anything to remove.
void InfiniteStackBtn::Listen()
{
    if (m_listening) return;
    m_listening = true;
    EventManager::Instance().AddEventListener(
        Constant::Event::ShowInfiniteStackBtn,
        EventManager::EventDelegate::Bind<&InfiniteStackBtn::OnShow>(this));
}

// The delegate is bound to the same method and object as in Listen, so that it names the same
// registration. The manager may already be gone at shutdown, hence the test before Instance().
void InfiniteStackBtn::OnDestroy()
{
    if (!m_listening || !EventManager::HasInstance()) return;
    EventManager::Instance().RemoveEventListener(
        Constant::Event::ShowInfiniteStackBtn,
        EventManager::EventDelegate::Bind<&InfiniteStackBtn::OnShow>(this));
}

// The first argument, show or hide, is required; the second, the pickup, is optional. RewardStep
// sends a lone false, which hides the slot and drops the held pickup.
void InfiniteStackBtn::OnShow(const EventArgList& args)
{
    const bool show = args[0].AsBool();
    if (MainFormSlot* slot = GetComponent<MainFormSlot>()) slot->Show(show);
    if (args.size() >= 2)
        if (engine::GameObject* pickup = args[1].AsObject<engine::GameObject>()) pickupObject = pickup;
    if (!show) pickupObject.Reset();
    RefreshIcons();
}

// Mirrors the order of payment in ClickAction: with 2 tickets the ticket shows, with none and no
// free use the advert shows, and with none but a free use the corner stays empty. A change to one
// method needs the same change in the other.
void InfiniteStackBtn::RefreshIcons()
{
    const int tickets = Tickets();
    if (engine::GameObject* ticket = TicketIcon.Get()) ticket->SetActive(tickets >= 1);
    if (engine::GameObject* ad = AdIcon.Get()) ad->SetActive(tickets < 1 && !Free());
}

void InfiniteStackBtn::ClickAction()
{
    if (Tickets() < 1)
    {
        if (Free())
        {
            Success();
            return;
        }
        if (!CPAdManager::HasInstance()) return;
        // The advert ends long after this call returns, and the button may be destroyed meanwhile;
        // the reward is then skipped rather than run on a dead component.
        const engine::Ref<InfiniteStackBtn> self(this);
        CPAdManager::Instance()->ShowRewardedAD(
            UIInfiniteStack::AdPlacement, nullptr, nullptr, [](const std::string&) {},
            [self](const std::string&, const sdk::ads::Reward&)
            {
                if (InfiniteStackBtn* b = self.Get()) b->Success();
            },
            [](const std::string&, int code)
            {
                // Code -1 is passed over without a message; other codes tell the player that the
                // advert failed.
                if (code != -1) ServiceText::Toast(ServiceTextIds::AdvertFailed);
            });
        return;
    }
    // The stack's mode is saved with the ticket that pays for it.
    PlayerAccount::Get().SpendTickets(1, VideoTicketTransferType::InfiniteStackUI, [this] { Success(); });
}

// Enters the mode directly and not through the pickup's RewardStep, so a sale here counts once and
// plays no pop.
void InfiniteStackBtn::Success()
{
    EnterInfiniteStackMode();
    if (MainFormSlot* slot = GetComponent<MainFormSlot>()) slot->Show(false);
    if (engine::GameObject* pickup = pickupObject.Get())
    {
        // Taken here: the pickup goes, and walking into it later opens nothing.
        if (InfiniteStack* stack = pickup->GetComponent<InfiniteStack>())
            stack->TakenElsewhere();
        else
            pickup->SetActive(false);
    }
    pickupObject.Reset();
    // Marked after every kind of payment, so a ticket or an advert uses up the free first use too.
    ABTestManager::SetRewardPropFirstFreeDone(RewardPropFirstFreeType::InfiniteStack);
}

} // namespace Quindle
