// The store.
#include "game/services/forms/IAPStoreUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/forms/TableTexts.h"
#include "game/services/purchases/IAPStoreButtons.h"
#include "game/ui/SoundExtension.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

namespace
{
// Whether the combined offer was bought, read from the saved settings. UIServices' settings come
// first and GameEntry's are the fallback; with neither, or with no saved value, the offer counts
// as not owned.
bool BundleOwned()
{
    framework::SettingManager* s = UIServices::Setting() ? UIServices::Setting() : GameEntry::Setting();
    return s && s->GetBool(Constant::Config::AD_BOUGHT_OVERSEER_AND_NO_AD, false);
}

// Shows exactly one half of an offer: element 0 while it is for sale, element 1 once owned.
// Missing halves are skipped.
void ShowOwned(const std::array<engine::Ref<engine::GameObject>, 2>& content, bool owned)
{
    if (content[0]) content[0]->SetActive(!owned);
    if (content[1]) content[1]->SetActive(owned);
}
} // namespace

// The offers' buttons sit on the same objects as their canvas groups, so they are found through
// the groups. A missing group gives a null button, which FreshView later skips. Only the VIP
// button gets its listener here, since what it does never depends on what is owned.
void IAPStoreUI::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    auto buttonOf = [](const engine::Ref<engine::ui::CanvasGroup>& group) -> engine::ui::Button*
    { return group ? group->GetGameObject().GetComponent<engine::ui::Button>() : nullptr; };
    BtnBuyNoAds = buttonOf(UIGroupBtnBuyNoAds);
    BtnOverseeer = buttonOf(UIGroupBtnOverseeer);
    BtnBuyNoAds_Overseeer = buttonOf(UIGroupBtnBuyNoAds_Overseer);
    if (engine::ui::Button* vip = BtnBuyVip.Get())
    {
        vip->onClick.RemoveAllListeners();
        const engine::Ref<IAPStoreUI> self(this);
        vip->onClick.AddListener(
            [self]
            {
                if (self) self->OnClickVip();
            });
    }
}

void IAPStoreUI::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Makes this store the one Current and PackButton answer for, until OnClose.
    s_current = engine::Ref<IAPStoreUI>(this);
    if (const TableTexts* texts = GetComponent<TableTexts>()) texts->Apply();
    FreshView();
    AddEventListener(Constant::Event::OnPurchaseSuccess,
                     EventManager::EventDelegate::Bind<&IAPStoreUI::FreshView>(this), "IAPStoreUI.FreshView");
    // A mega overseer bought or granted elsewhere while the store is open changes the overseer offer.
    AddEventListener(Constant::Event::AiOverseerChange,
                     EventManager::EventDelegate::Bind<&IAPStoreUI::FreshView>(this), "IAPStoreUI.Overseer");
    // Opened without data, the store stays at the top, pulses nothing and leaves the purchase
    // source as it is.
    const auto* data = framework::UserDataAs<IAPStoreUIData>(userData);
    iAPStoreUIData = data ? std::optional<IAPStoreUIData>(*data) : std::nullopt;
    if (iAPStoreUIData)
    {
        IAPManager::IAPStoreSourceType = iAPStoreUIData->_StoreSourceType;
        StartRoutine(MoveToDiamond());
        // The flag picks which packs draw the eye: diamonds when true, tickets when false. The
        // scroll towards the packs happens in both cases.
        Pulse(iAPStoreUIData->IsComeForm ? diamondButtons : ticketButtons);
    }
    if (BtnNewUserGift) BtnNewUserGift->SetActive(false);
}

// Compares the store's product id, not the pack's own: each pack's productId is first mapped
// through StoreProductId. The first match wins.
engine::Transform* IAPStoreUI::PackButton(const std::string& storeProductId)
{
    IAPStoreUI* store = Current();
    if (!store) return nullptr;
    for (IAPPackButton* pack : store->GetGameObject().GetComponentsInChildren<IAPPackButton>())
        if (IAPPackButton::StoreProductId(pack->productId) == storeProductId) return &pack->GetTransform();
    return nullptr;
}

void IAPStoreUI::Pulse(const std::vector<engine::Ref<engine::Transform>>& buttons)
{
    for (const auto& button : buttons)
        if (engine::Transform* t = button.Get())
        {
            // A pulse still running from an earlier opening is stopped and the scale put back to
            // 1, or the new pulse would start from a half-grown button. Four yoyo loops go 1,
            // 1.06, 1, 1.06, 1, so the button ends at its normal size after 0.5 + 4 x 0.2 = 1.3
            // seconds; an odd number of loops would leave it enlarged.
            engine::DOKill(*t);
            t->SetLocalScale({1, 1, 1});
            engine::DOScale(*t, 1.06f, 0.2f).SetLoops(4, engine::LoopType::Yoyo).SetDelay(0.5f);
        }
}

engine::Routine IAPStoreUI::MoveToDiamond()
{
    // The content's size is known once its layout has run.
    while (contentRectTransform && contentRectTransform->GetSize().y == 0)
        co_await engine::WaitForEndOfFrame();
    // Fetched again after the wait, because the content may have gone while the routine was
    // suspended.
    engine::ui::RectTransform* content = contentRectTransform.Get();
    if (!content) co_return;
    const float height = content->GetSize().y;
    // The content hangs from its top edge, so a positive y moves it up. With a height of 2590 it
    // is set to 2590 - 812 = 1778; content no taller than 812 stays at the top.
    if (height > PackViewHeight) content->SetAnchoredPosition({0, height - PackViewHeight});
}

// Works the whole view out again from the current ownership, keeping nothing from the last run, so
// it can be called at any time and serves as the handler of both events.
void IAPStoreUI::FreshView(const EventArgList&)
{
    // A free trial of no-ads counts as owned too, so the offer cannot be bought while the trial
    // runs.
    const bool noAds = CPAdManager::isNoAdVip() || CPAdManager::isFreeTryNoAdVip();
    const bool overseersFull = PlayerAccount::Get().IAPMegaOverseersFull();
    const bool bundle = BundleOwned();
    if (BtnOverseerRepurchase) BtnOverseerRepurchase->SetActive(false);
    if (UIGroupBtnBuyNoAds) UIGroupBtnBuyNoAds->alpha = noAds ? OwnedAlpha : 1;
    if (UIGroupBtnOverseeer) UIGroupBtnOverseeer->alpha = overseersFull ? OwnedAlpha : 1;
    if (UIGroupBtnBuyNoAds_Overseer) UIGroupBtnBuyNoAds_Overseer->alpha = bundle ? OwnedAlpha : 1;
    // An owned offer stays in view but does nothing.
    const engine::Ref<IAPStoreUI> self(this);
    auto bind = [&](const engine::Ref<engine::ui::Button>& button, bool owned, void (IAPStoreUI::*handler)())
    {
        engine::ui::Button* b = button.Get();
        if (!b) return;
        // Old listeners go first because this runs on every refresh; otherwise they would pile up
        // and one press would start several purchases.
        b->onClick.RemoveAllListeners();
        if (!owned)
            b->onClick.AddListener(
                [self, handler]
                {
                    if (IAPStoreUI* store = self.Get()) (store->*handler)();
                });
    };
    bind(BtnBuyNoAds, noAds, &IAPStoreUI::OnBuyNoAds);
    bind(BtnOverseeer, overseersFull, &IAPStoreUI::OnBuyOverseeer);
    bind(BtnBuyNoAds_Overseeer, bundle, &IAPStoreUI::OnBuyNoAds_Overseeer);
    ShowOwned(BuyNoAdsSucOrNorCon, noAds);
    ShowOwned(OverseeerSucOrNorCon, overseersFull);
    ShowOwned(BuyNoAds_OverseerSucOrNorCon, bundle);
    // Unlike the offers, which stay in view dimmed, the VIP entry disappears for a full VIP.
    if (BtnBuyVip) BtnBuyVip->GetGameObject().SetActive(!CPAdManager::isFullVip());
    if (BtnNewUserGift) BtnNewUserGift->SetActive(false);
}

void IAPStoreUI::OnClose(bool isShutdown, const framework::UserData& userData)
{
    BaseDialog::OnClose(isShutdown, userData);
    // The source is static and outlives the form, so it is cleared here to keep later purchases
    // from being counted under this opening.
    IAPManager::IAPStoreSourceType = StoreSourceType::None;
    IAPManager::source_cb_sequence_id = 0;
    iAPStoreUIData.reset();
    // Cleared only if it still points here, so closing this store does not unset another one that
    // has become current.
    if (s_current.Get() == this) s_current.Reset();
}

// Starts the purchase and records the click. The record is of the press, not of a completed
// purchase, and is made even when there is no purchase manager. The two handlers below work the
// same way.
void IAPStoreUI::OnBuyNoAds()
{
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyNoAds(false);
    AnalyticsEvents::RecordIapStoreClick(IAPManager::kProductIDNoADs);
}

void IAPStoreUI::OnBuyOverseeer()
{
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyOverseeer();
    AnalyticsEvents::RecordIapStoreClick(IAPManager::kProductIDMegaOverseeer);
}

void IAPStoreUI::OnBuyNoAds_Overseeer()
{
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyNoAds_Overseeer();
    AnalyticsEvents::RecordIapStoreClick(IAPManager::kProductIDNoAds_Overseeer);
}

void IAPStoreUI::OnBuyNewUserGift()
{
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyNewUserGift(14);
    PlayUISound(2030);
}

void IAPStoreUI::OnClickTreasureBox(GachaType type)
{
    // The diamonds pay for the draw: the draw takes them as it happens; while it is not in the game the box
    // says so and spends nothing.
    if (!TreasureDraw)
    {
        ServiceText::Toast(ServiceTextIds::ComingSoon);
        return;
    }
    // The store does not touch the diamonds itself, and the result is not looked at.
    TreasureDraw(type);
}

void IAPStoreUI::OnClickVip()
{
    // Set before the dialog opens, so the source is already in place when it does.
    IAPManager::vip_source_type = 1;
    if (framework::UIManager* ui = UIServices::UI())
        UIComponentExtend::OpenUIForm(*ui, UIFormType::VipDialog, {}, true);
}

} // namespace Quindle
