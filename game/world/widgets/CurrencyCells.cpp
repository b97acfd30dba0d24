// Currency counters.
#include "game/world/widgets/CurrencyCells.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Selectable.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/ExperimentSwitches.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/world/kernel/PatrolCount.h"

namespace Quindle
{

// The counters hold back what is granted but still flying to them.
std::string CurrencyText::Cash()
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    engine::Decimal shown = items ? items->ItemDecimalCount(ItemProxy::CashId) : engine::Decimal(0);
    // With 500 held and 120 still flying, the counter shows 380.
    shown -= CurrencyFlyEffect::Pending(FlyType::Cash);
    // Spending while icons fly can leave less than is pending: 50 held with 80 in flight would
    // give -30, which is shown as 0.
    return MathTool::TranslateDecimalNum(shown < engine::Decimal(0) ? engine::Decimal(0) : shown);
}

namespace
{
std::int64_t ShownDiamonds()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // The pending amount is a Decimal while diamonds are whole numbers, so it goes through double
    // and drops any fraction before it is subtracted.
    const std::int64_t held = static_cast<std::int64_t>(
        static_cast<double>(CurrencyFlyEffect::Pending(FlyType::Daimond).ToDouble()));
    return std::max<std::int64_t>(0, (user ? user->Diamond() : 0) - held);
}
} // namespace

std::string CurrencyText::Diamonds()
{
    return MathTool::TranslateNum(ShownDiamonds());
}

std::string CurrencyText::DiamondsPlain()
{
    return std::to_string(ShownDiamonds());
}

// An animator that has a controller plays its own "Full" animation; otherwise the cell's transform
// is punched from code. Callers may therefore pass null.
void BumpCell(engine::Component& cell, engine::Animator* animator)
{
    if (animator && animator->Controller())
    {
        animator->SetTrigger("Full");
        return;
    }
    engine::Transform& t = cell.GetTransform();
    // Gains can come faster than a punch lasts, so the running one is completed first; otherwise
    // the new punch would take a half-scaled cell as its resting size.
    engine::Tweens::Kill(t, true);
    engine::DOPunchScale(t, {0.18f, 0.18f, 0}, 0.25f, 6, 1).SetTarget(t);
}

// ---- Plain counters

void BumpingCountCell::Start()
{
    // Filled in at once, since the listeners below only react to later changes.
    if (engine::ui::Text* text = m_currenty.Get()) text->text = m_amount();
    EventManager::Instance().AddEventListener(
        m_changeEvent, EventManager::EventDelegate::Bind<&BumpingCountCell::OnCurrencyChange>(this));
    m_listening = true;
    // Icons of this kind landing count the held-back amount up, one bump each.
    const engine::Ref<BumpingCountCell> self(this);
    // The callback holds a Ref instead of a bare pointer, so a landing that comes after the cell
    // is gone finds null and returns.
    m_landingListener = CurrencyFlyEffect::AddLandingListener(
        [self](FlyType type)
        {
            BumpingCountCell* cell = self.Get();
            // Landings of the other currencies arrive here too, so each cell picks out its own
            // kind.
            if (!cell || static_cast<int>(type) != cell->m_flyKind) return;
            if (engine::ui::Text* text = cell->m_currenty.Get()) text->text = cell->m_amount();
            ++cell->m_bumps;
            BumpCell(*cell, cell->animator.Get());
        });
}

void BumpingCountCell::OnDestroy()
{
    // An id of 0 means no landing listener, and m_listening guards the event in the same way, so a
    // cell destroyed before Start has nothing to remove.
    if (m_landingListener) CurrencyFlyEffect::RemoveLandingListener(m_landingListener);
    m_landingListener = 0;
    if (!m_listening) return;
    EventManager::Instance().RemoveEventListener(
        m_changeEvent, EventManager::EventDelegate::Bind<&BumpingCountCell::OnCurrencyChange>(this));
    m_listening = false;
}

// m_amount leaves out what is still in flight, so the text is right to set in either case. The
// bump happens here only when nothing of this kind is pending, as with a plain spend. A negative
// m_flyKind means no icons belong to this counter, so each change bumps at once.
void BumpingCountCell::OnCurrencyChange(const EventArgList&)
{
    if (engine::ui::Text* text = m_currenty.Get()) text->text = m_amount();
    // A gain still in the air bumps the counter as its icons land, not now.
    if (m_flyKind >= 0 && CurrencyFlyEffect::Pending(static_cast<FlyType>(m_flyKind)) > engine::Decimal(0))
        return;
    Bump();
}

void BumpingCountCell::Bump()
{
    ++m_bumps;
    BumpCell(*this, animator.Get());
}

CurrencyCell::CurrencyCell()
    : BumpingCountCell(Constant::Event::CurrencyChange, &CurrencyText::Cash, static_cast<int>(FlyType::Cash))
{
}

DiamondCell::DiamondCell()
    : BumpingCountCell(Constant::Event::DiamondChange, &CurrencyText::Diamonds,
                       static_cast<int>(FlyType::Daimond))
{
}

// The -1 stands for no fly kind: overseers have no icons to wait for.
OverseerCell::OverseerCell() : BumpingCountCell(Constant::Event::AiOverseerChange, &OverseerCell::Count, -1)
{
}

// Adds the overseers on patrol to those the recruitment proxy reports; without the proxy only the
// patrol count is left.
std::string OverseerCell::Count()
{
    const RecruitmentProxy* recruitment = ProxyManager::Get<RecruitmentProxy>();
    return std::to_string((recruitment ? recruitment->IAPMegaOverseerNum() : 0) + PatrolCount::onPatrol);
}

bool OverseerCell::Shown()
{
    return ABTestManager::IsOpenOverseerCount();
}

void OverseerCell::Start()
{
    // The switch only shows or hides the object; the set-up below runs either way.
    GetGameObject().SetActive(Shown());
    BumpingCountCell::Start();
    EventManager::Instance().AddEventListener(
        Constant::Event::AiOverseerChange,
        EventManager::EventDelegate::Bind<&OverseerCell::OnOverseerChange>(this));
    m_listening = true;
}

void OverseerCell::OnDestroy()
{
    BumpingCountCell::OnDestroy();
    if (!m_listening) return;
    EventManager::Instance().RemoveEventListener(
        Constant::Event::AiOverseerChange,
        EventManager::EventDelegate::Bind<&OverseerCell::OnOverseerChange>(this));
    m_listening = false;
}

void OverseerCell::OnOverseerChange(const EventArgList&)
{
    // The plain counter has shown the count and bumped once; the second bump follows.
    StartRoutine(BumpAgain());
}

// Bump goes through BumpCell, so if the first punch is still running after the wait, it is
// completed before the second begins.
engine::Routine OverseerCell::BumpAgain()
{
    co_await engine::WaitForSeconds(SecondBumpSeconds);
    Bump();
}

void TicketCell::Start()
{
    // Called by hand to show the starting count. A negative m_shown marks that nothing has been
    // shown yet, which keeps this first showing from bumping or bursting.
    OnTicketChange({});
    EventManager::Instance().AddEventListener(
        Constant::Event::VideoTicketChange,
        EventManager::EventDelegate::Bind<&TicketCell::OnTicketChange>(this));
    m_listening = true;
}

void TicketCell::OnDestroy()
{
    if (!m_listening) return;
    EventManager::Instance().RemoveEventListener(
        Constant::Event::VideoTicketChange,
        EventManager::EventDelegate::Bind<&TicketCell::OnTicketChange>(this));
    m_listening = false;
}

void TicketCell::OnTicketChange(const EventArgList&)
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int count = user ? user->VideoTicket() : 0;
    if (engine::ui::Text* text = m_count.Get()) text->text = MathTool::TranslateNum(count);
    // Each change after the first showing bumps the counter.
    if (m_shown >= 0 && count != m_shown) BumpCell(*this, animator.Get());
    // Only a gain sets off the burst; spending a ticket just bumps the cell.
    if (TicketParticle* burst = m_burst.Get(); burst && m_shown >= 0 && count > m_shown)
    {
        burst->GetGameObject().SetActive(true);
        // One particle per ticket gained, up to 10: going from 3 to 7 plays 4, going from 3 to 25
        // plays 10.
        burst->Play(std::min(count - m_shown, 10), 0);
    }
    // Stored last, because the bump and the burst above compare against the previous count.
    m_shown = count;
}

// ---- Counters with an add button

engine::Routine RebuildLayoutsRoutine(engine::Ref<engine::ui::Text> text)
{
    // The walk goes from the text up to the root, so inner fitters are rebuilt before the outer
    // ones whose size depends on them. A null text leaves the list empty and the routine ends at
    // once.
    std::vector<engine::Ref<engine::ui::ContentSizeFitter>> fitters;
    for (engine::Transform* t = text ? &text->GetTransform() : nullptr; t; t = t->GetParent())
        for (engine::ui::ContentSizeFitter* f :
             t->GetGameObject().GetComponents<engine::ui::ContentSizeFitter>())
            fitters.emplace_back(f);
    for (const auto& ref : fitters)
    {
        // Frames pass between the steps and a fitter may be destroyed meanwhile, so each Ref is
        // checked again when its turn comes.
        if (engine::ui::ContentSizeFitter* f = ref.Get())
            if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&f->GetTransform()))
                engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        // One fitter is rebuilt per frame, so a text under three fitters takes three frames to
        // settle.
        co_await engine::WaitForEndOfFrame{};
    }
}

// Listens only while enabled, so the refresh at the end catches up with changes made while the
// cell was off. OnDisable must remove the same delegate, or enabling again would add it beside the
// old one.
void CoinCurrentCell::OnEnable()
{
    EventManager::Instance().AddEventListener(
        Constant::Event::CurrencyChange,
        EventManager::EventDelegate::Bind<&CoinCurrentCell::RefreshCash>(this));
    RefreshCash();
}

void CoinCurrentCell::OnDisable()
{
    EventManager::Instance().RemoveEventListener(
        Constant::Event::CurrencyChange,
        EventManager::EventDelegate::Bind<&CoinCurrentCell::RefreshCash>(this));
}

void CoinCurrentCell::RefreshCash(const EventArgList&)
{
    if (engine::ui::Text* text = TextLab.Get()) text->text = CurrencyText::Cash();
    // The new amount can be wider or narrower than the last, so the fitters around the text are
    // laid out again after each change.
    StartRoutine(RebuildLayoutsRoutine(TextLab));
    if (engine::ui::Image* add = AddBtn.Get()) add->GetGameObject().SetActive(true);
    if (engine::ui::Button* button = AddBtnObj.Get()) button->SetInteractable(true);
    if (auto* background = GetComponent<engine::ui::Image>()) background->raycastTarget = true;
}

void CoinCurrentCell::ClickAddCoinBtn()
{
    UIComponentExtend::OpenIfBuilt(RankFormId);
}

// Works as the cash cell does: subscribe while enabled, then refresh for whatever changed in
// between.
void DiamondCurrentCell::OnEnable()
{
    EventManager::Instance().AddEventListener(
        Constant::Event::DiamondChange,
        EventManager::EventDelegate::Bind<&DiamondCurrentCell::RefreshDiamonds>(this));
    RefreshDiamonds();
}

void DiamondCurrentCell::OnDisable()
{
    EventManager::Instance().RemoveEventListener(
        Constant::Event::DiamondChange,
        EventManager::EventDelegate::Bind<&DiamondCurrentCell::RefreshDiamonds>(this));
}

void DiamondCurrentCell::RefreshDiamonds(const EventArgList&)
{
    // Shows the full digits instead of the shortened form that DiamondCell uses.
    if (engine::ui::Text* text = TextLab.Get()) text->text = CurrencyText::DiamondsPlain();
    StartRoutine(RebuildLayoutsRoutine(TextLab));
}

void DiamondCurrentCell::OnClickAddDiamond()
{
    UIComponentExtend::OpenIfBuilt(StoreFormId,
                                   framework::UserData(IAPStoreUIData::Create(true, StoreSourceType::None)));
}

// ---- The continue dialog's buttons

void DiamondAndBuyBtnContain::UpdateBtnState()
{
    engine::ui::RectTransform* ad = ADButton.Get();
    engine::ui::RectTransform* buy = BuyButton.Get();
    if (ad) ad->SetSizeDelta({145, 50});
    if (buy) buy->SetSizeDelta({145, 50});
    // The last one moved to the front takes first place. The advert button is moved first, so it
    // leads by default; in groups above Exp4 the buy button is moved after it and the order
    // becomes buy, then advert.
    if (ad) ad->SetAsFirstSibling();
    if (buy && ExperimentSwitches::Instance().Match3Group() > SwitchGroup::Exp4) buy->SetAsFirstSibling();
}

} // namespace Quindle
