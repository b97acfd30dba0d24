// The box of cash: its amount, its look by the way it pays, and its payment.
#include "game/world/boosts/BoxOfCash.h"
#include "game/core/StringTool.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/Constant.h"
#include "game/core/DailyCounter.h"
#include "game/core/ProxyManager.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/LevelIncome.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/media/WorldTexts.h"
#include "game/world/player/ReceiveItem.h"

namespace Quindle
{

namespace
{
// Offers a box of cash that the player opens by standing on it until a fill completes. onInit
// fixes the amount from the production and the number of boxes left unclaimed. Complete then tries
// a video ticket, the free first box and a rewarded advert, in that order, and RefreshIcons shows
// the same choice. Each way that succeeds ends in Claim, which lets one payout through and goes on
// to SuccessAction, where the cash is credited and the box recycled. m_claimed and m_adPending
// keep a new fill from starting in the meantime.
int Tickets()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->VideoTicket() : 0;
}
bool FirstFree()
{
    return ABTestManager::GetIsRewardPropFirstFree(RewardPropFirstFreeType::ToolGift);
}
} // namespace

// The base is twice the production, but at least LeastCoin, and grows by a factor of 1.3 for each
// unclaimed box, up to three. With a production of 10,000 and two unclaimed boxes, a base of
// 20,000 is multiplied by 1.69 to about 33,800, as long as LeastCoin is not above 20,000. A free
// box pays LeastCoin whatever the other values are.
int BoxOfCash::CoinFor(float production, int unclaimed, bool firstFree)
{
    if (firstFree) return LeastCoin;
    const float twice = 2 * production;
    const int base = twice > LeastCoin ? static_cast<int>(std::min(twice, 1.0e9f)) : LeastCoin;
    float factor = 1;
    if (unclaimed == 1)
        factor = 1.3f;
    else if (unclaimed == 2)
        factor = 1.3f * 1.3f;
    else if (unclaimed >= 3)
        factor = 1.3f * 1.3f * 1.3f;
    if (unclaimed == 0) return base;
    return static_cast<int>(static_cast<float>(base) * factor);
}

void BoxOfCash::onInit(const std::string& from)
{
    _from = from;
    UserProxy* user = ProxyManager::Get<UserProxy>();
    DailyCounter counter(CounterKey, false);
    // The growth starts again each day.
    if (counter.GetTodayTimes() == 0 && user) user->setBoxOfCashCount(0);
    fill.Reset();
    // Has to come after the zero check above; counted earlier, the day's first box would not be
    // recognised and the growth would carry over from the day before.
    counter.AddTodayTimes();
    const LevelIncome* income = world() ? world()->Income() : nullptr;
    const float production = income ? static_cast<float>(income->TotalProductiveEfficiency()) : 0.0f;
    // Records what the amount was worked out from; SuccessAction fills in paid and adds the record
    // to Payouts.
    m_basis = {0, production, user ? user->BoxOfCashCount() : 0, FirstFree(), from};
    coin = CoinFor(m_basis.production, m_basis.unclaimed, m_basis.free);
    RefreshIcons();
    // The box counts as unclaimed from now until SuccessAction clears the count. Added after the
    // amount is set, it does not raise its own: the day's first box reads 0, and if it is left,
    // the next reads 1 and pays 1.3 times the base.
    if (user) user->AddBoxOfCashCount(1);
}

void BoxOfCash::OnSpawn(PrefabPoolManager& ppm)
{
    RewardPropsItem::OnSpawn(ppm);
    // The box object is reused, and a flag left from its last use would make TriggerEnter turn the
    // player away.
    m_claimed = false;
    m_adPending = false;
    _from = "no_coin";
    fill.Reset();
    m_ticketChange = EventManager::EventDelegate::Bind<&BoxOfCash::RefreshIcons>(this);
    EventManager::Instance().AddEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
    RefreshIcons();
}

void BoxOfCash::OnDeSpawn(PrefabPoolManager& ppm)
{
    EventManager::Instance().RemoveEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
    fill.Cancel();
    fill.Release();
    RewardPropsItem::OnDeSpawn(ppm);
}

void BoxOfCash::RefreshIcons(const EventArgList&)
{
    const bool tickets = Tickets() >= 1;
    // A ticket goes before the free box, as in Complete, so the icon shown matches the way the box
    // will be paid.
    const bool free = !tickets && FirstFree();
    if (engine::GameObject* ad = adImg.Get()) ad->SetActive(!tickets && !free);
    if (engine::GameObject* ticket = ticketImg.Get()) ticket->SetActive(tickets);
    const std::string amount = StringTool::Prefixed("+", MathTool::TranslateNum(coin));
    if (engine::TextRenderer2D* t = cashText.Get())
    {
        t->GetGameObject().SetActive(!free);
        t->text = amount;
    }
    if (engine::TextRenderer2D* t = freeCashText.Get())
    {
        t->GetGameObject().SetActive(free);
        t->text = amount;
    }
}

void BoxOfCash::OnUpdate(float delta)
{
    RewardPropsItem::OnUpdate(delta);
    fill.Tick(delta);
}

void BoxOfCash::TriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player") || IsLeaving() || m_claimed || m_adPending) return;
    engine::Ref<BoxOfCash> self(this);
    fill.Begin(this,
               [self]
               {
                   if (BoxOfCash* box = self.Get()) box->Complete();
               });
}

void BoxOfCash::TriggerExit(engine::Collider& other)
{
    if (other.GetGameObject().CompareTag("Player")) fill.Cancel();
    if (!m_claimed) fill.Reset();
}

void BoxOfCash::Complete()
{
    fill.Full();
    fill.Release();
    if (World* shown = world()) shown->StopBossMoving();
    AnalyticsEvents::RecordCoinAddClick(_from);
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (Tickets() >= 1)
    {
        // The box's cash is credited and saved with the ticket that buys it.
        if (user)
            Rewards::TrySpend(Currency::VideoTickets, 1, VideoTicketTransferType::GetBoxOfCash,
                              [this]
                              {
                                  // A box bought with a ticket also uses up the free first one, so
                                  // a later box without a ticket needs an advert.
                                  ABTestManager::SetRewardPropFirstFreeDone(
                                      RewardPropFirstFreeType::ToolGift);
                                  Claim();
                              });
        // Returns even if the spending did not go through, so a player with a ticket is not passed
        // on to the free box or the advert.
        return;
    }
    if (FirstFree())
    {
        ABTestManager::SetRewardPropFirstFreeDone(RewardPropFirstFreeType::ToolGift);
        Claim();
        return;
    }
    CPAdManager* ads = CPAdManager::Instance();
    if (!ads) return;
    // Blocks a new fill while the advert is open. Set before the call because the callbacks clear
    // it; one that ran inside the call would otherwise be overwritten and leave the box locked.
    m_adPending = true;
    const engine::Ref<BoxOfCash> self(this);
    const engine::Ref<World> shownIn = worldRef();
    // The box is taken only by a watched advert: a failed or closed one leaves it standing for another try.
    ads->ShowRewardedAD(
        AdPlacement, {}, {},
        [self, shownIn](const std::string&)
        {
            // Goes through the world's own reference, so the clerk's timer is restarted even if
            // the box is gone by now.
            if (SettlementClerk* clerk = LineKinds::FirstClerk(shownIn.Get()))
                clerk->ResetAutoCashAppearTime();
            if (BoxOfCash* box = self.Get()) box->m_adPending = false;
        },
        [self](const std::string&, const sdk::ads::Reward&)
        {
            BoxOfCash* box = self.Get();
            // The reward can arrive when the box is gone, already claimed or leaving, and then
            // pays nothing.
            if (!box || box->m_claimed || box->IsLeaving()) return;
            box->m_adPending = false;
            box->Claim();
        },
        [self](const std::string&, int)
        {
            WorldTexts::Toast(TextId{271});
            if (BoxOfCash* box = self.Get()) box->m_adPending = false;
        });
}

void BoxOfCash::Claim()
{
    if (m_claimed) return;
    m_claimed = true;
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
    {
        props->UnregistRewardedPropsEvent(RewardedPropsEventType::BoxOfCashItemShow);
        props->RegistRewardedPropsEvent(RewardedPropsEventType::BoxOfCashItemShowInterval);
    }
    SuccessAction();
}

void BoxOfCash::SuccessAction()
{
    m_claimed = true;
    m_basis.paid = coin;
    Payouts.push_back(m_basis);
    // What the claim changes comes first, so that the credit's write carries it.
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        props->shouldShowDoubleRevenueNextTime = true;
    if (UserProxy* user = ProxyManager::Get<UserProxy>()) user->setBoxOfCashCount(0);
    if (SettlementClerk* clerk = LineKinds::FirstClerk(world()))
    {
        clerk->RemoveAutoCash();
        clerk->ResetAutoCashAppearTime();
    }
    setBoxofCash(coin, _from);
}

void BoxOfCash::setBoxofCash(int amount, const std::string& from)
{
    AnalyticsEvents::RecordCoinAddPopClickSuccess(from, amount);
    const engine::Vector3 at = GetTransform().GetPosition();
    for (int i = 0; i < CoinBurst; ++i)
    {
        // Each coin starts on the upper half of a sphere of radius 2 around the box: a direction
        // of (0.6, -0.8, 0) gives an offset of (1.2, 1.6, 0).
        const engine::Vector3 p = engine::Random::OnUnitSphere();
        const engine::Vector3 r = engine::Random::OnUnitSphere();
        auto* c = UnitCreator::Instance().CreateUnit<ReceiveItem>(
            22001, nullptr, at + engine::Vector3{2 * p.x, 2 * std::fabs(p.y), 2 * p.z},
            {360 * r.x, 360 * r.y, 360 * r.z});
        if (c) c->FlyToPlayer();
    }
    // Credited and saved now, the coins flying to the player only show it: a game killed while they fly keeps
    // the cash.
    if (amount > 0) Rewards::Give(Rewards::CashRow, amount, CoinTransferType::BoxOfCash);
    // Comes last, once the box's position and amount have been used.
    DoRecycle();
}

} // namespace Quindle
