// The super overseer pack offer.
#include "game/world/agents/forms/OverseerRepurchaseDialog.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/forms/TableTexts.h"
#include "game/services/purchases/IAPManager.h"

namespace Quindle
{

namespace
{
// Takes the offer from opening to purchase: opening applies the texts and starts listening for a
// finished purchase, the button asks the store for the pack, and the purchase event closes the
// form. A click alone does not close it, so the offer stays up while the purchase is pending.
constexpr const char* PurchaseKey = "OverseerRepurchaseDialog.Purchase";
}

void OverseerRepurchaseDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    if (engine::ui::Button* buy = buyBtn.Get())
    {
        engine::Transform& t = buy->GetTransform();
        // The tween starts from the scale set here, so the button swings between 0.95 and 1.05,
        // 1.5 s each way, for as long as the tween lives.
        t.SetLocalScale({0.95f, 0.95f, 0.95f});
        engine::DOScale(t, 1.05f, 1.5f).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(t);
    }
}

void OverseerRepurchaseDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    if (const TableTexts* texts = GetComponent<TableTexts>()) texts->Apply();
    AddEventListener(Constant::Event::OnPurchaseSuccess,
                     EventManager::EventDelegate::Bind<&OverseerRepurchaseDialog::OnPurchaseSuccess>(this),
                     PurchaseKey);
    // The form drops its listeners when it closes.
}

void OverseerRepurchaseDialog::OnPurchaseSuccess(const EventArgList&)
{
    Close();
}

void OverseerRepurchaseDialog::OnClickBuy()
{
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyOverseeerRepurchase();
    AnalyticsEvents::RecordIapStoreClick(IAPManager::kProductIDOverseerRepruchase);
}

} // namespace Quindle
