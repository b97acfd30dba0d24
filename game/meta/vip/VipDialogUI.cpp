// The VIP offer: its opening, its countdown, the purchase and the close.
#include "game/meta/vip/VipDialogUI.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/meta/vip/VipEntrance.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/purchases/IAPManager.h"

namespace Quindle
{

// The buy button's pulse, the turning light and the price are set up once when the form is made;
// each opening then reads the offer's stored start and begins listening for purchases. While the
// countdown text is active, every update refreshes it, and the refresh that finds the day over
// ends the offer and hides the text. Buying only starts the purchase: the success event leads to
// Close, as the close button does, and Close drops the listener again.
void VipDialogUI::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    if (engine::Transform* buy = buyBtn.Get())
    {
        // The scale set here is the low end of the pulse; the yoyo loop swings between it and
        // 1.05.
        buy->SetLocalScale({0.95f, 0.95f, 1});
        m_pulse =
            engine::DOScale(*buy, 1.05f, PulseSeconds).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(*buy);
    }
    // A full turn at even speed, 360 degrees in 18 seconds or 20 a second. Each restart goes
    // unseen because 360 degrees looks like 0.
    if (engine::Transform* light = lightImage.Get())
        m_turn = engine::DORotate(*light, {0, 0, 360}, LightTurnSeconds, engine::RotateMode::WorldAxisAdd)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Restart)
                     .SetTarget(*light);
    if (const auto* entry = IAPManager::Find(IAPManager::kProductIDVip); entry && priceText)
        priceText->SetText(engine::Format("{0:$0.00}", entry->successPrice));
    // One impression for the form made (the source says where it was first opened from); a later showing of
    // the same form is not counted again.
    AnalyticsEvents::RecordVipPopupImpression();
}

void VipDialogUI::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    if (engine::ui::Button* b = vipButton.Get()) b->SetInteractable(!CPAdManager::isFullVip());
    const bool counting = ProxyManager::Settings().GetBool(VipEntrance::ShowKey, false);
    // Zero stands for a start that does not read: the time left is then far below zero, so the
    // first refresh ends the day.
    timestamp = 0;
    if (counting)
        if (const auto start = VipEntrance::StoredStart()) timestamp = *start;
    if (engine::ui::Text* t = countText.Get())
    {
        t->GetGameObject().SetActive(counting);
        // Must follow the switching on, since a day already over makes the refresh switch the text
        // off again.
        if (counting) RefreshCountDown();
    }
    AddEventListener(Constant::Event::OnPurchaseSuccess,
                     EventManager::EventDelegate::Bind<&VipDialogUI::OnPurchaseSuccess>(this), "VipDialogUI");
}

void VipDialogUI::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    BaseDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    // Once the refresh has hidden the text this test fails, so the offer is not ended again each
    // frame.
    if (engine::ui::Text* t = countText.Get(); t && t->GetGameObject().ActiveSelf()) RefreshCountDown();
}

void VipDialogUI::RefreshCountDown()
{
    engine::ui::Text* t = countText.Get();
    if (!t) return;
    const std::int64_t remaining = VipEntrance::Remaining(timestamp, TimeTool::GetNowSeconds());
    if (remaining < 0)
    {
        VipEntrance::End();
        t->GetGameObject().SetActive(false);
        return;
    }
    t->SetText(VipEntrance::CountDownText(remaining));
}

void VipDialogUI::OnClickBuy()
{
    // The button's state is set only on opening, so the status is asked again at the click.
    if (CPAdManager::isFullVip()) return;
    AnalyticsEvents::RecordVipPopupClick();
    // Granted by the purchase manager once the store confirms it; this dialog only closes then.
    if (IAPManager* iap = IAPManager::Instance()) iap->BuyVIP(false);
}

void VipDialogUI::OnPurchaseSuccess(const EventArgList&)
{
    Close();
}

void VipDialogUI::OnClickClose()
{
    Close();
}

void VipDialogUI::Close()
{
    BaseDialog::Close();
    RemoveEventListener(Constant::Event::OnPurchaseSuccess, "VipDialogUI");
}

} // namespace Quindle
