// The main screen's no-ads offer.
#include "game/services/purchases/IAPGuideBtn.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ads/AdHooks.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/forms/NoAdsOfferMotion.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

namespace
{
framework::SettingManager* Settings()
{
    if (framework::SettingManager* s = UIServices::Setting()) return s;
    return GameEntry::Setting();
}
} // namespace

void IAPGuideBtn::Awake()
{
    if (!rectTransf) rectTransf = GetGameObject().GetComponent<engine::ui::RectTransform>();
    m_becomeVip = EventManager::EventDelegate::Bind<&IAPGuideBtn::OnBecomeVip>(this);
    EventManager::Instance().AddEventListener(Constant::Event::BecomeVip, m_becomeVip);
    s_current = engine::Ref<IAPGuideBtn>(this);
    const engine::Ref<IAPGuideBtn> self(this);
    AdHooks::InterstitialDismissed() = [self]
    {
        if (self) self->OnInterstitialDismissedFuc();
    };
}

void IAPGuideBtn::Start()
{
    if (rectTransf) rectTransf->SetSizeDelta(hideVect2);
}

void IAPGuideBtn::OnDestroy()
{
    EventManager::Instance().RemoveEventListener(Constant::Event::BecomeVip, m_becomeVip);
    if (rectTransf) NoAdsOfferMotion::Stop(*rectTransf, shakeIcon.Get());
    if (s_current.Get() == this)
    {
        s_current.Reset();
        AdHooks::InterstitialDismissed() = nullptr;
    }
}

void IAPGuideBtn::OnBecomeVip(const EventArgList&)
{
    if (!rectTransf) return;
    NoAdsOfferMotion::Stop(*rectTransf, shakeIcon.Get());
    rectTransf->SetSizeDelta(hideVect2);
}

void IAPGuideBtn::OnInterstitialDismissedFuc()
{
    const int level = PlayerAccount::Get().Level();
    if (level < 2 || CPAdManager::isNoAdVip() || CPAdManager::isFreeTryNoAdVip()) return;
    // The first interstitial after each level change is only counted.
    if (TempLevelSave != level)
    {
        TempLevelSave = level;
        return;
    }
    framework::SettingManager* settings = Settings();
    if (settings && !settings->GetBool(Constant::Setting::NO_AD_DIALOG, false))
    {
        settings->SetBool(Constant::Setting::NO_AD_DIALOG, true);
        if (framework::UIManager* ui = UIServices::UI())
            UIComponentExtend::OpenUIForm(*ui, UIFormType::NoAdsDialog, {}, true);
        return;
    }
    engine::ui::RectTransform* rect = rectTransf.Get();
    if (!rect) return;
    GetGameObject().SetActive(true);
    const engine::Ref<IAPGuideBtn> self(this);
    NoAdsOfferMotion::SlideIn(*rect, shakeIcon.Get(), hideVect2, showVect2, false,
                              [self]
                              {
                                  if (self) self->ShowAnimation();
                              });
}

void IAPGuideBtn::ShowAnimation()
{
    engine::ui::RectTransform* rect = rectTransf.Get();
    if (!rect) return;
    NoAdsOfferMotion::Show(*rect, shakeIcon.Get(), showVect2, false);
    engine::DOSizeDelta(*rect, hideVect2, 0.8f).SetEase(engine::Ease::InBack).SetDelay(ShowSeconds);
}

void IAPGuideBtn::OnIAPGuideBtnClick()
{
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyNoAds(true);
    AnalyticsEvents::RecordIapNoAdPopupClick();
}

} // namespace Quindle
