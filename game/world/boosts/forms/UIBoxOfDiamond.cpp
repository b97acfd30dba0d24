// The diamond box's dialog: the way it pays, the claim and the close.
#include "game/world/boosts/forms/UIBoxOfDiamond.h"
#include "game/core/StringTool.h"

#include "game/core/ProxyManager.h"
#include "game/economy/MathTool.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/ads/ButtonAd.h"
#include "game/services/ads/CPAdManager.h"
#include "game/world/kernel/RewardedPropsManager.h"

namespace Quindle
{

// Offers a fixed number of diamonds and settles how they are paid for at each opening. One button
// carries the ticket, free and advert ways, and all three lead to OnRewardClick, which rewards
// first and then closes. CloseDialog sets m_done, which stops a second claim or close, and tells
// the opener last.
void UIBoxOfDiamond::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    m_done = false;
    // Cleared first, so an opening without data can't call the callbacks of an earlier one.
    boxOfDiamondData = {};
    if (const auto* data = framework::UserDataAs<UIBoxOfDiamondData>(userData)) boxOfDiamondData = *data;
    cashToGet = Diamonds;
    if (engine::ui::Text* t = cashText.Get())
        t->SetText(StringTool::Prefixed("x", MathTool::TranslateNum(Diamonds)));
    ReFreshAdButton();
}

void UIBoxOfDiamond::ReFreshAdButton()
{
    ButtonAd* button = m_ButtonAd.Get();
    if (!button) return;
    const engine::Ref<UIBoxOfDiamond> self(this);
    const auto claim = [self]
    {
        if (UIBoxOfDiamond* d = self.Get()) d->OnRewardClick();
    };
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // The order is the priority: a player with one ticket is offered the ticket even if the free
    // claim is still open.
    if (user && user->VideoTicket() >= 1)
        button->SetTicket(VideoTicketTransferType::GetBoxOfDiamond, claim, {}, ServiceTextIds::UseTicket);
    else if (ABTestManager::GetIsRewardPropFirstFree(RewardPropFirstFreeType::JewelsCase))
        button->SetFree(claim, 153);
    else
        button->SetAd(AdPlacement, claim, {}, {}, 153);
}

void UIBoxOfDiamond::OnRewardClick()
{
    if (m_done) return;
    // The reward must precede CloseDialog, so the opener hears OnReward before OnClose. OnRewarded
    // doesn't test m_done itself and relies on the check above.
    OnRewarded();
    CloseDialog();
}

void UIBoxOfDiamond::OnRewarded()
{
    ABTestManager::SetRewardPropFirstFreeDone(RewardPropFirstFreeType::JewelsCase);
    if (boxOfDiamondData.OnReward) boxOfDiamondData.OnReward(Diamonds);
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        props->shouldShowDoubleRevenueNextTime = true;
}

void UIBoxOfDiamond::CloseDialog()
{
    if (m_done) return;
    m_done = true;
    const std::function<void()> onClose = boxOfDiamondData.OnClose;
    Close();
    if (onClose) onClose();
}

void UIBoxOfDiamond::OnClickClose()
{
    // CloseDialog has the same check, but without this one a late press would still ask for the
    // interstitial.
    if (m_done) return;
    CloseDialog();
    if (CPAdManager* ads = CPAdManager::Instance()) ads->showInterstitialAD(ClosePlacement, {});
}

} // namespace Quindle
