// The no-ads offer.
#include "game/services/forms/NoAdsDialog.h"

#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/forms/TableTexts.h"
#include "game/services/purchases/IAPGuideBtn.h"
#include "game/services/purchases/IAPManager.h"

namespace Quindle
{

// Fills the table texts and records a show when the offer opens, and ends both buttons in Close.
// Buying calls Close as soon as BuyNoAds returns, whatever its outcome, while closing first wakes
// the main screen's offer button if there is one.
void NoAdsDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    if (const TableTexts* texts = GetComponent<TableTexts>()) texts->Apply();
    AnalyticsEvents::RecordVipNoAdsPopUpShow();
}

void NoAdsDialog::PurchaseBtnClick()
{
    AnalyticsEvents::RecordVipNoAdsPopUpClick();
    // Set before BuyNoAds runs, so the store source already names this dialog when the purchase
    // begins.
    IAPManager::IAPStoreSourceType = StoreSourceType::NoAdsDialog;
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyNoAds(false);
    Close();
}

void NoAdsDialog::CloseBtnClick()
{
    // The offer slides in on the main screen instead, from now on.
    if (IAPGuideBtn* offer = IAPGuideBtn::OnMainForm()) offer->OnInterstitialDismissedFuc();
    Close();
    AnalyticsEvents::RecordVipNoAdsPopUpClose();
}

} // namespace Quindle
