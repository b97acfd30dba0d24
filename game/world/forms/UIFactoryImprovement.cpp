// The factory improvement screen: its rows, their prices and the three ways to pay for a level.
#include "game/world/forms/UIFactoryImprovement.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/MilestoneEvents.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/PlayerBuffHelper.h"

namespace Quindle
{

namespace
{
// Runs the improvement screen, where the proxy holds the levels and the rows only display them.
// FreshItems reads the stage and levels, works out prices and effect texts and pushes them into
// each row through SetItem. A click goes the other way: the row checks its payment and calls the
// screen's MakeDeal, which raises the level, and then FreshItems redraws all rows. The advert path
// does this later, from a callback, so it checks its state again.
int Stage()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active)
{
    if (engine::GameObject* go = ref.Get()) go->SetActive(active);
}

// Whole numbers without a fraction, others with the fewest digits that show them.
std::string Number(float v)
{
    // The tolerance absorbs float error after a share is multiplied by 100: 24.9999 prints as 25.
    if (std::fabs(v - std::round(v)) < 0.001f) return std::to_string(static_cast<int>(std::lround(v)));
    std::string s = std::to_string(v);
    // For example, 12.5 first becomes "12.500000" and loses its zeros to end as "12.5".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
} // namespace

// ---- A row

const char* UIFactoryImprovementItem::AdPlacement(FactoryUpgradeType type)
{
    switch (type)
    {
    case FactoryUpgradeType::Speed:
        return "success_factory_speed_W_R";
    case FactoryUpgradeType::SaleBonus:
        return "success_factory_speed_S_R";
    case FactoryUpgradeType::Capacity:
        return "success_factory_loads_C_R";
    }
    // Reached only by a value outside the three cases, which shares the speed placement.
    return "success_factory_speed_W_R";
}

void UIFactoryImprovementItem::Awake()
{
    // The row listens from its creation to its destruction, as the advert button's grey cover must follow
    // the loads while the screen is closed too.
    m_adLoaded = EventManager::EventDelegate::Bind<&UIFactoryImprovementItem::RefreshAdButton>(this);
    // The delegate is kept in a member so that OnDestroy can remove the same one.
    EventManager::Instance().AddEventListener(Constant::Event::OnAdLoadedEvent, m_adLoaded);
}

void UIFactoryImprovementItem::Start()
{
    // One full turn a second, without end. Linear easing keeps the speed even where one loop meets
    // the next, and the target lets OnDestroy find the tween.
    if (engine::Transform* spinner = RotateCircleTransf.Get())
        engine::DORotate(*spinner, {0, 0, -360}, 1, engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetTarget(*spinner);
}

void UIFactoryImprovementItem::OnDestroy()
{
    EventManager::Instance().RemoveEventListener(Constant::Event::OnAdLoadedEvent, m_adLoaded);
    // An endless tween would otherwise go on turning a transform that is being destroyed.
    if (engine::Transform* spinner = RotateCircleTransf.Get()) engine::Tweens::Kill(*spinner);
}

// Without a proxy the answer is false, so a row does not claim to be full when its level is
// unknown.
bool UIFactoryImprovementItem::AtMax() const
{
    const FactoryImprovementProxy* proxy = ProxyManager::Get<FactoryImprovementProxy>();
    return proxy && proxy->IsUpgradeMax(levelNum, _factoryUpgradeType);
}

bool UIFactoryImprovementItem::AdReady() const
{
    return CPAdManager::HasInstance() && CPAdManager::Instance()->hasCachedAds(ADType::Reward);
}

// Stores what the click handlers need later, then redraws the whole row. Level and maximum are
// read from the proxy here, while prices and effect text come ready from the screen, so a level
// change shows only after another call.
void UIFactoryImprovementItem::SetItem(FactoryUpgradeType type, int stage, int cashPrice, int diamondPrice,
                                       UIFactoryImprovement& screen, bool grey, const std::string& effectText)
{
    _factoryUpgradeType = type;
    levelNum = stage;
    priceNum = cashPrice;
    diamondNum = diamondPrice;
    uIFlowLineImprovement = &screen;
    const FactoryImprovementProxy* proxy = ProxyManager::Get<FactoryImprovementProxy>();
    const int level = proxy ? proxy->GetCurrentUpgradeLevel(stage, type) : 0;
    const int max = proxy ? proxy->GetMaxLevel(stage, type) : 0;
    const bool atMax = AtMax();
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    // Without an ItemProxy the price counts as too high and the grey cover shows.
    const bool affordable = items && items->ItemDecimalCount(ItemProxy::CashId) >= engine::Decimal(cashPrice);

    if (engine::ui::Text* t = moneytxt.Get()) t->SetText(std::to_string(cashPrice));
    SetActive(grayMoneyBtnObj, !affordable);
    SetActive(levelMaxObj, atMax);
    // At level 0 the row offers cash and diamonds, from level 1 diamonds and an advert, and at the
    // maximum no button at all. Cash and advert exclude each other, which matters because the
    // layout puts them in the same place.
    if (engine::ui::Button* b = btnBuy.Get()) b->GetGameObject().SetActive(level == 0 && !atMax);
    if (engine::ui::Button* b = btnDiamond.Get()) b->GetGameObject().SetActive(!atMax);
    if (engine::ui::Button* b = btnAd.Get()) b->GetGameObject().SetActive(level >= 1 && !atMax);
    RefreshAdButton();
    for (std::size_t i = 0; i < UIRecruitmentUpgradeLevelItems.size(); ++i)
        if (UIRecruitmentUpgradeLevelItem* pip = UIRecruitmentUpgradeLevelItems[i].Get())
        {
            // With a maximum of 3 and level 2, all three pips show and the first two are marked
            // owned.
            pip->SetSelfShow(static_cast<int>(i) < max);
            pip->SetLevelOwned(static_cast<int>(i) < level);
        }
    SetActive(btnsObj, !grey);
    SetActive(grayShowObj, grey);
    SetActive(UIGrayPanel, grey);
    if (engine::ui::Text* t = diamondTxt.Get()) t->SetText(std::to_string(diamondPrice));
    // Diamonds get no grey cover even when short, because the click must still get through to open
    // the diamond store.
    SetActive(grayDiamondBtnObj, false);
    SetActive(upgradeShowObj, level >= 1);
    if (engine::ui::Text* t = upgradeShowTxt.Get()) t->SetText(effectText);
}

void UIFactoryImprovementItem::RefreshAdButton(const EventArgList& args)
{
    // SetItem calls this without arguments and always gets a refresh; as an event listener it acts
    // only when the first argument is 1.
    if (!args.empty() && args[0].AsInt() != 1) return;
    SetActive(grayAdBtnObj, !AdReady());
}

void UIFactoryImprovementItem::HideGuide()
{
    SetActive(guideHand, false);
}

void UIFactoryImprovementItem::OnClickCash()
{
    UIFactoryImprovement* screen = uIFlowLineImprovement.Get();
    ItemProxy* items = ProxyManager::Get<ItemProxy>();
    // The cash button answers only while the player can pay and the first level is still to buy.
    if (!screen || !items || AtMax()) return;
    const FactoryImprovementProxy* proxy = ProxyManager::Get<FactoryImprovementProxy>();
    // The level has to be checked as well as the balance: from level 1 the cash price is 0, which
    // a balance of zero would cover.
    if (!proxy || proxy->GetCurrentUpgradeLevel(levelNum, _factoryUpgradeType) != 0) return;
    if (items->ItemDecimalCount(ItemProxy::CashId) < engine::Decimal(priceNum)) return;
    // Bought, then paid: the price is taken and saved with the level it bought.
    screen->MakeDeal(_factoryUpgradeType, Cash);
    Rewards::TrySpend(Currency::Cash, priceNum, CoinTransferType::UIFactoryImprovementItem);
    // Redrawn after the payment, so that every row's cash cover is judged by the reduced balance.
    screen->FreshItems();
}

void UIFactoryImprovementItem::OnClickDiamond()
{
    UIFactoryImprovement* screen = uIFlowLineImprovement.Get();
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (!screen || !user || AtMax()) return;
    // Too few diamonds: the proxy opens the diamond store and refuses; no level is added.
    const FactoryUpgradeType type = _factoryUpgradeType;
    // The level is added inside the spend's callback, so a refused payment never reaches MakeDeal.
    if (!Rewards::TrySpend(
            Currency::Diamonds, diamondNum,
            TransferSource(DiamondTransferType::UIFactoryImprovementItem, StoreSourceType::BossUpgrade),
            [screen, type] { screen->MakeDeal(type, Diamond); }))
        return;
    screen->FreshItems();
}

void UIFactoryImprovementItem::OnClickAd()
{
    // m_adPending stops a second click from starting another advert while one is still running.
    if (!AdReady() || m_adPending || AtMax()) return;
    m_adPending = true;
    // The callbacks run later, when the row may be gone, so each one asks this Ref for it first.
    const engine::Ref<UIFactoryImprovementItem> self(this);
    const auto done = [self](const std::string&)
    {
        if (UIFactoryImprovementItem* r = self.Get()) r->m_adPending = false;
    };
    // Only the advert's reward pays for the level; a closed or failed one leaves the row as it was.
    CPAdManager::Instance()->ShowRewardedAD(
        AdPlacement(_factoryUpgradeType), {}, {}, done,
        [self](const std::string&, const sdk::ads::Reward&)
        {
            UIFactoryImprovementItem* r = self.Get();
            if (!r) return;
            r->m_adPending = false;
            UIFactoryImprovement* screen = r->uIFlowLineImprovement.Get();
            // Checked again because the level can change while the advert runs.
            if (!screen || r->AtMax()) return;
            screen->MakeDeal(r->_factoryUpgradeType, Ad);
            screen->FreshItems();
        },
        [self](const std::string&, int)
        {
            if (UIFactoryImprovementItem* r = self.Get()) r->m_adPending = false;
        });
}

// ---- The screen

int UIFactoryImprovement::DiamondPrice(int level)
{
    // A negative level also gives 0 instead of reading outside the list.
    return level >= 0 && level < static_cast<int>(diamondList.size())
               ? diamondList[static_cast<std::size_t>(level)]
               : 0;
}

int UIFactoryImprovement::CashPrice(int stage, int level)
{
    // Stage 4 gives 4 * 100 - 100 = 300, and at stage 1 the first level costs 0.
    return level == 0 ? stage * 100 - 100 : 0;
}

std::string UIFactoryImprovement::EffectText(FactoryUpgradeType type, float value)
{
    // Capacity is a plain amount, while the other two are fractions shown as percentages: 0.25
    // becomes "+25%".
    if (type == FactoryUpgradeType::Capacity) return StringTool::Prefixed("+", Number(value));
    return StringTool::Prefixed("+", Number(value * 100)) + "%";
}

void UIFactoryImprovement::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Cleared first, so an opening without an action does not inherit the one from last time.
    actionBossExit = {};
    if (const auto* action = framework::UserDataAs<std::function<void()>>(userData)) actionBossExit = *action;
    FreshItems();
}

void UIFactoryImprovement::OnClose(bool isShutdown, const framework::UserData& userData)
{
    // The action is moved out and the member emptied before anything runs, so it is called at most
    // once, and an action that opens this screen again can set a new one. It runs after the base
    // has closed the dialog and is dropped at shutdown.
    const auto exit = std::move(actionBossExit);
    actionBossExit = {};
    BaseDialog::OnClose(isShutdown, userData);
    if (exit && !isShutdown) exit();
}

void UIFactoryImprovement::OnClickClose()
{
    Close();
}

void UIFactoryImprovement::FreshItems()
{
    const FactoryImprovementProxy* proxy = ProxyManager::Get<FactoryImprovementProxy>();
    const int stage = Stage();
    for (int t = 1; t <= 3; ++t)
    {
        // Types 1 to 3 map to rows 0 to 2, so the rows must stay in the order of the type values;
        // MakeDeal relies on the same mapping.
        const std::size_t row = static_cast<std::size_t>(t - 1);
        if (row >= UIRecruitmentUpgradeItems.size()) break;
        UIFactoryImprovementItem* item = UIRecruitmentUpgradeItems[row].Get();
        if (!item) continue;
        const auto type = static_cast<FactoryUpgradeType>(t);
        const int level = proxy ? proxy->GetCurrentUpgradeLevel(stage, type) : 0;
        const float value = proxy ? proxy->GetCurrentUpgradeLevelEffectValue(stage, type) : 0.0f;
        item->SetItem(type, stage, CashPrice(stage, level), DiamondPrice(level), *this, false,
                      EffectText(type, value));
    }
}

void UIFactoryImprovement::MakeDeal(FactoryUpgradeType type, int payKind)
{
    FactoryImprovementProxy* proxy = ProxyManager::Get<FactoryImprovementProxy>();
    if (!proxy) return;
    const int stage = Stage();
    // Raised before the analytics call below, which therefore reports the new level: a first
    // purchase is recorded as level 1.
    proxy->SetDataLevelUp(stage, type);
    const std::size_t row = static_cast<std::size_t>(static_cast<int>(type) - 1);
    if (row < UIRecruitmentUpgradeItems.size())
        if (UIFactoryImprovementItem* item = UIRecruitmentUpgradeItems[row].Get()) item->HideGuide();
    WorldSound::Play(DealSoundId);
    AnalyticsEvents::RecordBossUpClick(static_cast<int>(type), proxy->GetCurrentUpgradeLevel(stage, type),
                                       payKind);
    MilestoneEvents::RecordMachineUpgradeMilestone();
    // The bought level takes effect at once: the carry limit now, the workers' speed on their next step.
    if (type == FactoryUpgradeType::Capacity)
        PlayerBuffHelper::FreshBuffEffect(WorldOf(*this), PlayerBuffType::BossCarry);
    if (type == FactoryUpgradeType::Speed)
        PlayerBuffHelper::FreshBuffEffect(WorldOf(*this), PlayerBuffType::WorkerProductSpeed);
}

} // namespace Quindle
