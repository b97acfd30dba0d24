// Button states, the three payments and the level-up of an upgrade row.
#include "game/world/agents/forms/UICommonUpgradeItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Decimal.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/WorldSound.h"
#include "game/world/WorldWiring.h"
#include "game/world/agents/forms/UICommonUpgradeView.h"

namespace Quindle
{

void UIRecruitmentUpgradeLevelItem::SetSelfShow(bool show)
{
    GetGameObject().SetActive(show);
}

void UIRecruitmentUpgradeLevelItem::SetLevelOwned(bool owned)
{
    m_owned = owned;
    if (engine::GameObject* mark = ownedMark.Get()) mark->SetActive(owned);
}

const char* UICommonUpgradeItem::AdPlacement(RecruitmentUpgradeType type)
{
    switch (type)
    {
    case RecruitmentUpgradeType::AIPorterNum:
        return "porter_upgrade_hire_R";
    case RecruitmentUpgradeType::AIPorterSpeed:
        return "porter_upgrade_speed_R";
    case RecruitmentUpgradeType::AIPorterCapacity:
        return "porter_upgrade_load_R";
    case RecruitmentUpgradeType::OverSeerNum:
        return "overseer_upgrade_hire_R";
    case RecruitmentUpgradeType::OverSeerSpeed:
        return "overseer_upgrade_speed_R";
    }
    return "";
}

void UICommonUpgradeItem::Awake()
{
    UIRecruitmentUpgradeLevelItems.clear();
    if (engine::Transform* parent = levelItemsParent.Get())
        for (int i = 0; i < parent->GetChildCount(); ++i)
            if (auto* pip =
                    parent->GetChild(i)->GetGameObject().GetComponent<UIRecruitmentUpgradeLevelItem>())
                UIRecruitmentUpgradeLevelItems.emplace_back(pip);
    EventManager::Instance().AddEventListener(
        Constant::Event::OnAdLoadedEvent,
        EventManager::EventDelegate::Bind<&UICommonUpgradeItem::OnAdLoaded>(this));
    m_listening = true;
}

void UICommonUpgradeItem::Start()
{
    if (engine::Transform* ring = RotateCircleTransf.Get())
    {
        engine::DOKill(*ring);
        engine::DORotate(*ring, {0, 0, -360}, 1, engine::RotateMode::WorldAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
}

void UICommonUpgradeItem::OnDestroy()
{
    if (m_listening)
        EventManager::Instance().RemoveEventListener(
            Constant::Event::OnAdLoadedEvent,
            EventManager::EventDelegate::Bind<&UICommonUpgradeItem::OnAdLoaded>(this));
    m_listening = false;
}

void UICommonUpgradeItem::OnAdLoaded(const EventArgList& args)
{
    if (!args.empty() && args[0].AsInt() == 1) FreshAdBtn();
}

int UICommonUpgradeItem::Level() const
{
    NewRecruitmentProxy* proxy = ProxyManager::GetNewRecruitmentProxy();
    return proxy ? proxy->GetCurrentUpgradeLevel(upgradeType) : 0;
}

int UICommonUpgradeItem::GetMaxLevel() const
{
    const NewRecruitmentProxy* proxy = ProxyManager::GetNewRecruitmentProxy();
    return proxy ? proxy->GetMaxLevel(upgradeType) : 0;
}

void UICommonUpgradeItem::SetItem(RecruitmentUpgradeType type, int price, int diamonds,
                                  UICommonUpgradeView& view, bool isShowAd, const std::string& upgradeShowStr)
{
    upgradeType = type;
    priceNum = price;
    uICommonUpgradeView = &view;
    if (engine::ui::Text* t = moneytxt.Get()) t->SetText(std::to_string(price));
    const ItemProxy* items = ProxyManager::GetItemProxy();
    const bool shortOfCash = !items || items->ItemDecimalCount(1) < engine::Decimal(price);
    if (engine::GameObject* g = grayMoneyBtnObj.Get()) g->SetActive(shortOfCash);
    FreshLevelMaxAndAD(isShowAd);
    FreshAdBtn();
    if (engine::ui::Button* buy = btnBuy.Get())
    {
        buy->onClick.RemoveAllListeners();
        // A row that cannot afford its price keeps a grey, inert cash button until the dialog refills it.
        if (!shortOfCash)
        {
            const engine::Ref<UICommonUpgradeItem> self(this);
            buy->onClick.AddListener(
                [self]
                {
                    if (self) self->BuyWithCash();
                });
        }
    }
    const int max = GetMaxLevel(), level = Level();
    for (std::size_t i = 0; i < UIRecruitmentUpgradeLevelItems.size(); ++i)
        if (UIRecruitmentUpgradeLevelItem* pip = UIRecruitmentUpgradeLevelItems[i].Get())
        {
            pip->SetSelfShow(static_cast<int>(i) < max);
            pip->SetLevelOwned(static_cast<int>(i) < level);
        }
    FreshDiamondPay(type, diamonds);
    if (engine::GameObject* holder = upgradeShowObj.Get()) holder->SetActive(level > 0);
    if (engine::ui::Text* t = upgradeShowTxt.Get()) t->SetText(upgradeShowStr);
}

void UICommonUpgradeItem::FreshLevelMaxAndAD(bool isShowAd)
{
    const bool atMax = Level() >= GetMaxLevel();
    if (engine::GameObject* badge = levelMaxObj.Get()) badge->SetActive(atMax);
    if (engine::ui::Button* buy = btnBuy.Get()) buy->GetGameObject().SetActive(!atMax && !isShowAd);
    if (engine::ui::Button* ad = btnAd.Get()) ad->GetGameObject().SetActive(!atMax && isShowAd);
}

void UICommonUpgradeItem::FreshAdBtn()
{
    CPAdManager* ads = CPAdManager::Instance();
    const bool ready = ads && ads->hasCachedAds(ADType::Reward);
    if (engine::GameObject* g = grayAdBtnObj.Get()) g->SetActive(!ready);
    engine::ui::Button* ad = btnAd.Get();
    if (!ad) return;
    ad->onClick.RemoveAllListeners();
    if (!ready) return;
    const engine::Ref<UICommonUpgradeItem> self(this);
    ad->onClick.AddListener(
        [self]
        {
            UICommonUpgradeItem* row = self.Get();
            if (!row) return;
            const RecruitmentUpgradeType type = row->upgradeType;
            row->ShowRewardAd(
                [self, type]
                {
                    UICommonUpgradeItem* r = self.Get();
                    if (!r) return;
                    r->MakeDeal(type, 1);
                    if (UICommonUpgradeView* view = r->uICommonUpgradeView.Get()) view->FreshItems();
                    r->FreshAdBtn();
                    r->FreshLevelMaxAndAD(true);
                });
        });
}

void UICommonUpgradeItem::FreshDiamondPay(RecruitmentUpgradeType type, int diamonds)
{
    upgradeType = type;
    diamondPrice = diamonds;
    if (engine::ui::Text* t = diamondTxt.Get()) t->SetText(std::to_string(diamonds));
    if (engine::ui::Button* d = btnDiamond.Get())
    {
        d->GetGameObject().SetActive(Level() < GetMaxLevel());
        d->onClick.RemoveAllListeners();
        const engine::Ref<UICommonUpgradeItem> self(this);
        d->onClick.AddListener(
            [self]
            {
                if (self) self->BuyWithDiamonds();
            });
    }
    // Never greyed: a shortage shows only when the diamonds are asked for.
    if (engine::GameObject* g = grayDiamondBtnObj.Get()) g->SetActive(false);
}

void UICommonUpgradeItem::BuyWithCash()
{
    MakeDeal(upgradeType, 0);
    if (ItemProxy* items = ProxyManager::GetItemProxy())
        items->UseItem(1, priceNum,
                       IsOverseerKind(upgradeType) ? CoinTransferType::UnLockOverseer
                                                   : CoinTransferType::UnLockAiporter,
                       engine::Decimal(priceNum));
    if (UICommonUpgradeView* view = uICommonUpgradeView.Get()) view->FreshItems();
}

void UICommonUpgradeItem::BuyWithDiamonds()
{
    UserProxy* user = ProxyManager::GetUserProxy();
    const StoreSourceType source =
        IsOverseerKind(upgradeType) ? StoreSourceType::OverseerUpgrade : StoreSourceType::AiPorterUpgrade;
    if (!user || !user->UseDiamond(diamondPrice, source))
    {
        LogPoint(upgradeType, false, 2);
        return;
    }
    AnalyticsEvents::RecordDiamondTransfer(DiamondTransferType::Update, -diamondPrice);
    MakeDeal(upgradeType, 2);
    if (UICommonUpgradeView* view = uICommonUpgradeView.Get()) view->FreshItems();
}

void UICommonUpgradeItem::ShowRewardAd(std::function<void()> onRewarded)
{
    CPAdManager* ads = CPAdManager::Instance();
    if (!ads) return;
    const engine::Ref<UICommonUpgradeItem> self(this);
    const RecruitmentUpgradeType type = upgradeType;
    ads->ShowRewardedAD(
        AdPlacement(type), {}, {}, {},
        [onRewarded = std::move(onRewarded)](const std::string&, const sdk::ads::Reward&)
        {
            if (onRewarded) onRewarded();
        },
        [self, type](const std::string&, int)
        {
            if (UICommonUpgradeItem* row = self.Get()) row->LogPoint(type, false, 1);
        });
}

void UICommonUpgradeItem::MakeDeal(RecruitmentUpgradeType type, int lockType)
{
    if (NewRecruitmentProxy* proxy = ProxyManager::GetNewRecruitmentProxy()) proxy->SetDataLevelUp(type);
    HideGuide();
    WorldSound::Play(UpgradeSoundId);
    LogPoint(type, true, lockType);
    int guidePoint = 0;
    switch (type)
    {
    case RecruitmentUpgradeType::AIPorterNum:
        if (const auto& hook = WorldWiring::Get().AddLeaderPorter) hook();
        guidePoint = PorterGuidePoint;
        break;
    case RecruitmentUpgradeType::AIPorterSpeed:
    case RecruitmentUpgradeType::AIPorterCapacity:
        if (const auto& hook = WorldWiring::Get().RefreshPorters) hook();
        guidePoint = PorterGuidePoint;
        break;
    case RecruitmentUpgradeType::OverSeerNum:
        if (const auto& hook = WorldWiring::Get().AddLeaderOverseer) hook();
        guidePoint = OverseerGuidePoint;
        break;
    case RecruitmentUpgradeType::OverSeerSpeed:
    {
        const UserProxy* user = ProxyManager::GetUserProxy();
        if (user && user->Level() == 2) GuideTargets::RemovePoint(OverseerGuidePoint);
        if (const auto& hook = WorldWiring::Get().RefreshOverseers) hook();
        return;
    }
    }
    const UserProxy* user = ProxyManager::GetUserProxy();
    if (user && user->Level() == 2 && guidePoint != 0) GuideTargets::RemovePoint(guidePoint);
}

void UICommonUpgradeItem::HideGuide()
{
    if (engine::GameObject* hand = guideHand.Get()) hand->SetActive(false);
}

void UICommonUpgradeItem::LogPoint(RecruitmentUpgradeType type, bool isSuccess, int lockType)
{
    NewRecruitmentProxy* proxy = ProxyManager::GetNewRecruitmentProxy();
    const int level = proxy ? proxy->GetCurrentUpgradeLevel(type) : 0;
    // After a success the proxy has already been raised: the event names the level bought from.
    AnalyticsEvents::RecordUpgradePanelClick(static_cast<int>(type), isSuccess ? level - 1 : level,
                                             isSuccess ? 0 : 1, lockType);
}

std::string UICommonUpgradeItem::EffectText(int value, bool percent)
{
    std::string text = "+";
    text += std::to_string(value);
    if (percent) text += '%';
    return text;
}

} // namespace Quindle
