// The client order's dialog: its cells, clock and the three ways to take the reward, each paid once.
#include "game/world/lines/forms/UIClientOrder.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "framework/event/EventManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/datatables/DRItem.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/CameraScale.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/ClientOrder.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

namespace
{
// Ownership of the event passes to the manager; without one the event is simply destroyed on
// return.
void FireCamera(std::unique_ptr<CameraScaleEvent> e)
{
    if (framework::EventManager* events = GameEntry::Event()) events->FireNow(nullptr, std::move(e));
}

WorldMainForm* MainForm(const engine::Component& part)
{
    World* gm = WorldOf(part);
    return gm ? gm->mainform : nullptr;
}
} // namespace

// A null item leaves the old picture in place, while the count and bar are still updated.
void UIClientOrder_Goods::Set(const DRItem* item, int cur, int need)
{
    m_DRItem = item;
    m_CurNum = cur;
    m_NeedNum = need;
    if (engine::ui::Image* icon = m_IconImg.Get(); icon && item)
        if (engine::SpritePtr s = WorldArt::Get(ClientOrder::GetProductImage(item->Id()))) icon->sprite = s;
    if (engine::ui::Text* t = m_GoodsNumText.Get())
        t->SetText("<color=#00A8FF>" + std::to_string(cur) + "</color>/" + std::to_string(need));
    // The casts avoid integer division, so 3 of 4 fills 0.75. Bringing 6 of 4 is capped at 1, and
    // a need of 0 gives an empty bar instead of a division by zero.
    if (engine::ui::Image* bar = m_Slider.Get())
        bar->fillAmount = need > 0 ? std::min(1.0f, static_cast<float>(cur) / static_cast<float>(need)) : 0;
}

void UIClientOrder::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    // Bound once and kept, so that OnOpen registers and OnClose removes the same delegate.
    m_ticketChange = EventManager::EventDelegate::Bind<&UIClientOrder::OnTicketChange>(this);
}

void UIClientOrder::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Both flags are cleared on each opening; otherwise a dialog opened again after a payment
    // would ignore its buttons.
    m_paid = false;
    m_adPending = false;
    // User data of another type leaves the previous data in place.
    if (const auto* d = framework::UserDataAs<Data>(userData)) data = *d;
    if (ClientOrder* order = data.clientOrder.Get()) order->m_UIClientOrder = this;
    if (WorldMainForm* form = MainForm(*this)) form->HideLeftandRight();
    FireCamera(CameraScaleEvent::ChangeScale(9, 0.5f));
    // A countdown left running would lower the same orderTime alongside the new one, and the clock
    // would run at double speed.
    StopRoutine(m_countDown);
    m_countDown = StartRoutine(CountDown());
    if (engine::ui::Text* t = bossQuote.Get())
    {
        static const TextId quotes[] = {TextId{257}, TextId{258}, TextId{259}};
        t->SetText(GameText::Get(quotes[engine::Random::Range(0, static_cast<int>(std::size(quotes)))]));
    }
    if (engine::ui::Text* t = cashText.Get())
        t->SetText(StringTool::Prefixed("+", MathTool::TranslateNum(data.orderRewards)));
    // Widened to 64 bits before multiplying: a reward of 1,000,000,000 tripled is 3,000,000,000,
    // more than a 32-bit int can hold.
    const std::string triple = StringTool::Prefixed(
        "+", MathTool::TranslateNum(static_cast<std::int64_t>(data.orderRewards) * RewardTimes));
    if (engine::ui::Text* t = m_AdPriceText.Get()) t->SetText(triple);
    if (engine::ui::Text* t = m_TicketPriceText.Get()) t->SetText(triple);
    if (engine::ui::Image* face = visitorImg.Get())
        if (engine::SpritePtr s = WorldArt::Get(VisitorSprite)) face->sprite = s;
    if (engine::ui::Image* face = visitorFaceImg.Get())
        if (engine::SpritePtr s = WorldArt::Get("boss_face")) face->sprite = s;
    // Has to run before the analytics call below, because it works out orderFinished.
    BuildCells();
    AnalyticsEvents::RecordSuccessOrderPopupShow(data.orderRewards, orderFinished ? 1 : 0);
    EventManager::Instance().AddEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
    // The listener only hears later changes, so the buttons are set once here for the tickets
    // already held.
    FreshAdOrTicket();
}

// Undoes what OnOpen set up: the countdown, the camera scale, the hidden side panels and the
// ticket listener. A step added there needs its counterpart here.
void UIClientOrder::OnClose(bool isShutdown, const framework::UserData& userData)
{
    BaseDialog::OnClose(isShutdown, userData);
    StopRoutine(m_countDown);
    if (ClientOrder* order = data.clientOrder.Get()) order->OnOrderDetailClosed();
    FireCamera(CameraScaleEvent::ResetScale());
    if (WorldMainForm* form = MainForm(*this)) form->ShowLeftandRight();
    EventManager::Instance().RemoveEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
}

void UIClientOrder::Refresh(const Data& newData)
{
    // A running countdown reads data.orderTime on each pass, so it carries on from the new time
    // without a restart.
    data = newData;
    BuildCells();
}

void UIClientOrder::BuildCells()
{
    // Assumed finished until some shown kind falls short, so a missing order or one with no kinds
    // also counts as finished.
    orderFinished = true;
    const ClientOrder* order = data.clientOrder.Get();
    const std::size_t kinds = order ? order->orderGoods.size() : 0;
    for (std::size_t i = 0; i < goodsArray.size(); ++i)
    {
        UIClientOrder_Goods* cell = goodsArray[i].Get();
        if (!cell) continue;
        cell->GetGameObject().SetActive(i < kinds);
        if (i >= kinds) continue;
        // Only x is changed and the height stays as laid out. Two kinds stand at -135 and 135,
        // three at -270, 0 and 270.
        if (auto* rect = cell->GetGameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(
                {CellX(static_cast<int>(i), static_cast<int>(kinds)), rect->GetAnchoredPosition().y});
        // The order's goods, counts and totals are parallel lists: all three must have an entry at
        // the same index.
        cell->Set(order->orderGoods[i], order->orderCounts[i], order->orderTotal[i]);
        if (order->orderCounts[i] < order->orderTotal[i]) orderFinished = false;
    }
    if (engine::GameObject* claim = claimObj.Get()) claim->SetActive(orderFinished);
    if (engine::GameObject* busy = processingButton.Get()) busy->SetActive(!orderFinished);
}

// Draws the time, waits a second, then lowers it: 90 shows as 01:30. The last time drawn is 00:01,
// since the loop ends at 0, and running out does not close the dialog from here.
engine::Routine UIClientOrder::CountDown()
{
    while (data.orderTime >= 1)
    {
        if (engine::ui::Text* t = timeText.Get())
        {
            char clock[16];
            std::snprintf(clock, sizeof clock, "%02d:%02d", data.orderTime / 60, data.orderTime % 60);
            t->SetText(GameText::Get(TextId{213}) + " " + clock);
        }
        co_await engine::WaitForSeconds(1);
        --data.orderTime;
    }
}

// Exactly one of the two offers is shown: the ticket when at least one is held, otherwise the
// advert. A missing user proxy counts as no tickets.
void UIClientOrder::FreshAdOrTicket()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const bool tickets = user && user->VideoTicket() >= 1;
    if (engine::ui::Button* ad = adBtn.Get()) ad->GetGameObject().SetActive(!tickets);
    if (engine::ui::Button* ticket = ticketBtn.Get()) ticket->GetGameObject().SetActive(tickets);
}

void UIClientOrder::OnTicketChange(const EventArgList&)
{
    FreshAdOrTicket();
}

void UIClientOrder::Pay(int times, const std::string& btn)
{
    if (m_paid) return;
    // Set before anything is handed out, so a second click or a late advert callback finds the
    // reward already taken.
    m_paid = true;
    // Copied before the order is told, so the amount given cannot change if that call refreshes
    // the dialog's data.
    const int reward = data.orderRewards;
    AnalyticsEvents::RecordSuccessOrderPopClickResult(reward * times, btn, "success");
    engine::Transform* from = cashText ? &cashText->GetTransform() : nullptr;
    if (ClientOrder* order = data.clientOrder.Get()) order->OnRewardReceived();
    const engine::Decimal amount(static_cast<std::int64_t>(reward) * times);
    // A zero reward gives no cash, yet the order has still been told and the dialog still closes.
    if (amount > engine::Decimal(0))
        Rewards::Give(Rewards::CashRow, amount, CoinTransferType::ClientOrder,
                      Rewards::Icons(from, FlyType::Cash, amount));
    Close();
}

// The type names the way out and goes to analytics only; whether anything is paid depends on
// orderFinished.
void UIClientOrder::OnClickClose(const std::string& type)
{
    if (m_paid) return;
    AnalyticsEvents::RecordSuccessOrderPopClick(data.orderRewards, orderFinished, type);
    // A finished order pays its plain reward however the dialog is left.
    if (orderFinished)
    {
        Pay(1, type);
        return;
    }
    Close();
}

void UIClientOrder::OnClickProcess()
{
    if (m_paid) return;
    AnalyticsEvents::RecordSuccessOrderPopClick(data.orderRewards, orderFinished, "collect");
    if (orderFinished)
        Pay(1, "collect");
    else
        Close();
}

void UIClientOrder::OnClickAdBtn()
{
    // A pending advert blocks a second advert and the ticket, but not the plain claim or closing.
    // If the plain reward is taken meanwhile, m_paid makes the advert's later Pay do nothing.
    if (m_paid || m_adPending) return;
    AnalyticsEvents::RecordSuccessOrderPopClick(data.orderRewards, orderFinished, "triple");
    if (!orderFinished) return;
    CPAdManager* ads = CPAdManager::Instance();
    if (!ads) return;
    m_adPending = true;
    // The callbacks may arrive after the dialog is gone, so they hold a Ref and check it instead
    // of capturing this.
    const engine::Ref<UIClientOrder> self(this);
    // Only a watched advert triples the reward; an advert closed early leaves the dialog and the offer as
    // they were, and a failed one says so.
    ads->ShowRewardedAD(
        AdPlacement, {}, {},
        [self](const std::string&)
        {
            if (UIClientOrder* d = self.Get()) d->m_adPending = false;
        },
        [self](const std::string&, const sdk::ads::Reward&)
        {
            UIClientOrder* d = self.Get();
            if (!d) return;
            // Each of the three callbacks clears the pending flag; if one did not, both the advert
            // and ticket buttons would stay dead until the next opening.
            d->m_adPending = false;
            d->Pay(RewardTimes, "triple");
        },
        [self](const std::string&, int)
        {
            UIClientOrder* d = self.Get();
            if (!d) return;
            d->m_adPending = false;
            WorldTexts::Toast(TextId{271});
            AnalyticsEvents::RecordSuccessOrderPopClickResult(d->data.orderRewards, "triple", "no_ads");
        });
}

// orderFinished is tested before TrySpend, so an unfinished order never costs a ticket. On success
// Pay has already closed the dialog, hence the return before the Close at the end.
void UIClientOrder::OnClickTicketBtn()
{
    if (m_paid || m_adPending) return;
    AnalyticsEvents::RecordSuccessOrderPopClick(data.orderRewards, orderFinished, "Ticket");
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // The order's pay is credited and saved with the ticket that buys it.
    if (orderFinished && user &&
        Rewards::TrySpend(Currency::VideoTickets, 1, VideoTicketTransferType::ClientOrder,
                          [this] { Pay(RewardTimes, "Ticket"); }))
        return;
    Close();
}

} // namespace Quindle
