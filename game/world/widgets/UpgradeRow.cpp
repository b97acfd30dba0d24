// Button states and the three payments of an upgrade row.
#include "game/world/widgets/UpgradeRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Decimal.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/services/ads/CPAdManager.h"

namespace Quindle
{

// Fills an upgrade row and wires its three buttons to the purchase hooks that each kind of row
// supplies. Fill reads cash and level as they stand, so the row needs another Fill after either
// changes. The advert button is also refreshed on its own, by an event listener held from Awake to
// OnDestroy. Click handlers are replaced on each refresh, and they hold a reference to the row
// that is checked before use.
void UIRecruitmentUpgradeLevelItem::SetSelfShow(bool show)
{
    GetGameObject().SetActive(show);
}

void UIRecruitmentUpgradeLevelItem::SetLevelOwned(bool owned)
{
    m_owned = owned;
    if (engine::GameObject* mark = ownedMark.Get()) mark->SetActive(owned);
}

void UpgradeRow::Awake()
{
    // Pips are collected in child order, which Fill relies on: index 0 stands for level 1.
    // Children without the pip component are skipped, and until this has run Fill finds no pips to
    // set.
    UIRecruitmentUpgradeLevelItems.clear();
    if (engine::Transform* parent = levelItemsParent.Get())
        for (int i = 0; i < parent->GetChildCount(); ++i)
            if (auto* pip =
                    parent->GetChild(i)->GetGameObject().GetComponent<UIRecruitmentUpgradeLevelItem>())
                UIRecruitmentUpgradeLevelItems.emplace_back(pip);
    EventManager::Instance().AddEventListener(
        Constant::Event::OnAdLoadedEvent, EventManager::EventDelegate::Bind<&UpgradeRow::OnAdLoaded>(this));
    m_listening = true;
}

void UpgradeRow::Start()
{
    if (engine::Transform* ring = RotateCircleTransf.Get())
    {
        // Ends any tween already on the ring, so that the endless one does not run beside it.
        engine::DOKill(*ring);
        // One full turn a second; linear easing keeps the speed even where one loop meets the
        // next.
        engine::DORotate(*ring, {0, 0, -360}, 1, engine::RotateMode::WorldAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
}

void UpgradeRow::OnDestroy()
{
    // Removes the listener only if Awake added it, with a delegate bound to the same method and
    // object.
    if (m_listening)
        EventManager::Instance().RemoveEventListener(
            Constant::Event::OnAdLoadedEvent,
            EventManager::EventDelegate::Bind<&UpgradeRow::OnAdLoaded>(this));
    m_listening = false;
}

void UpgradeRow::OnAdLoaded(const EventArgList& args)
{
    // An event with no arguments, or with a first argument other than 1, leaves the button as it
    // is.
    if (!args.empty() && args[0].AsInt() == 1) FreshAdBtn();
}

void UpgradeRow::Fill(int price, int diamonds, bool isShowAd, const std::string& upgradeShowStr)
{
    priceNum = price;
    if (engine::ui::Text* t = moneytxt.Get()) t->SetText(std::to_string(price));
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    // Cash equal to the price is enough: 500 held against a price of 500 is not short. Without an
    // item proxy the row counts as short.
    const bool shortOfCash = !items || items->ItemDecimalCount(1) < engine::Decimal(price);
    if (engine::GameObject* g = grayMoneyBtnObj.Get()) g->SetActive(shortOfCash);
    FreshLevelMaxAndAD(isShowAd);
    FreshAdBtn();
    if (engine::ui::Button* buy = btnBuy.Get())
    {
        // Old handlers go first; otherwise each refill would add another, and one click would buy
        // several times.
        buy->onClick.RemoveAllListeners();
        // A row that cannot afford its price keeps a grey, inert cash button until the dialog refills it.
        if (!shortOfCash)
        {
            const engine::Ref<UpgradeRow> self(this);
            buy->onClick.AddListener(
                [self]
                {
                    if (self) self->BuyWithCash();
                });
        }
    }
    // At level 2 of 5 the pips at indexes 0 to 4 show, and 0 and 1 are marked owned. Surplus pips
    // in the layout are hidden.
    const int max = GetMaxLevel(), level = Level();
    for (std::size_t i = 0; i < UIRecruitmentUpgradeLevelItems.size(); ++i)
        if (UIRecruitmentUpgradeLevelItem* pip = UIRecruitmentUpgradeLevelItems[i].Get())
        {
            pip->SetSelfShow(static_cast<int>(i) < max);
            pip->SetLevelOwned(static_cast<int>(i) < level);
        }
    FreshDiamondPrice(diamonds);
    if (engine::GameObject* holder = upgradeShowObj.Get()) holder->SetActive(level > 0);
    if (engine::ui::Text* t = upgradeShowTxt.Get()) t->SetText(upgradeShowStr);
}

void UpgradeRow::FreshLevelMaxAndAD(bool isShowAd)
{
    // At or above the maximum the badge replaces both buttons; below it exactly one of them is
    // enabled, the advert or the cash one.
    const bool atMax = Level() >= GetMaxLevel();
    if (engine::GameObject* badge = levelMaxObj.Get()) badge->SetActive(atMax);
    if (engine::ui::Button* buy = btnBuy.Get()) buy->GetGameObject().SetActive(!atMax && !isShowAd);
    if (engine::ui::Button* ad = btnAd.Get()) ad->GetGameObject().SetActive(!atMax && isShowAd);
}

void UpgradeRow::FreshAdBtn()
{
    CPAdManager* ads = CPAdManager::Instance();
    const bool ready = ads && ads->hasCachedAds(ADType::Reward);
    if (engine::GameObject* g = grayAdBtnObj.Get()) g->SetActive(!ready);
    engine::ui::Button* ad = btnAd.Get();
    if (!ad) return;
    ad->onClick.RemoveAllListeners();
    // With no cached advert the button stays under its grey cover without a handler, until a later
    // call finds one ready.
    if (!ready) return;
    const engine::Ref<UpgradeRow> self(this);
    ad->onClick.AddListener(
        [self]
        {
            if (UpgradeRow* row = self.Get())
                row->ShowRewardAd(
                    [self]
                    {
                        // Checked a second time because the row may have been destroyed while the
                        // advert was playing.
                        if (UpgradeRow* r = self.Get()) r->AdRewarded();
                    });
        });
}

void UpgradeRow::FreshDiamondPrice(int diamonds)
{
    diamondPrice = diamonds;
    if (engine::ui::Text* t = diamondTxt.Get()) t->SetText(std::to_string(diamonds));
    if (engine::ui::Button* d = btnDiamond.Get())
    {
        // Depends on the level alone, so below the maximum this button is offered beside whichever
        // of the cash and advert buttons shows.
        d->GetGameObject().SetActive(Level() < GetMaxLevel());
        d->onClick.RemoveAllListeners();
        const engine::Ref<UpgradeRow> self(this);
        d->onClick.AddListener(
            [self]
            {
                if (self) self->BuyWithDiamonds();
            });
    }
    // Never greyed: a shortage shows only when the diamonds are asked for.
    if (engine::GameObject* g = grayDiamondBtnObj.Get()) g->SetActive(false);
}

void UpgradeRow::ShowRewardAd(std::function<void()> onRewarded)
{
    CPAdManager* ads = CPAdManager::Instance();
    // Without an ad manager the call ends silently: neither onRewarded nor AdFailed runs.
    if (!ads) return;
    const engine::Ref<UpgradeRow> self(this);
    ads->ShowRewardedAD(
        AdPlacement(), {}, {}, {},
        [onRewarded = std::move(onRewarded)](const std::string&, const sdk::ads::Reward&)
        {
            if (onRewarded) onRewarded();
        },
        [self](const std::string&, int)
        {
            if (UpgradeRow* row = self.Get()) row->AdFailed();
        });
}

void UpgradeRow::HideGuide()
{
    if (engine::GameObject* hand = guideHand.Get()) hand->SetActive(false);
}

std::string UpgradeRow::EffectText(int value, bool percent)
{
    // The plus is put in front whatever the sign, so the text suits values of zero or more.
    std::string text = "+";
    text += std::to_string(value);
    if (percent) text += '%';
    return text;
}

} // namespace Quindle
