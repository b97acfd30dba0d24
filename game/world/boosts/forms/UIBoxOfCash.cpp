// The cash box's dialog: the amount, the free first claim, the advert claim and the close.
#include "game/world/boosts/forms/UIBoxOfCash.h"
#include "game/core/StringTool.h"

#include "engine/core/GameObject.h"
#include "game/core/ProxyManager.h"
#include "game/economy/MathTool.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/ButtonAd.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"

namespace Quindle
{

// Shows a cash amount and pays it out once, either through the free button or after an advert.
// Both ways end in OnAdRewarded, which closes the dialog, calls the opener's callback and then
// does the bookkeeping. m_done is shared by the claim and the close button: whichever comes first
// wins, and opening clears it.
void UIBoxOfCash::OnOpen(const framework::UserData& userData)
{
    UIRewardPropDialog::OnOpen(userData);
    m_done = false;
    if (const auto* data = framework::UserDataAs<BoxOfCashUIData>(userData))
    {
        rewardBlock = data->OnRewarded;
        cashToGet = data->cash;
        _from = data->from;
    }
    if (engine::ui::Text* t = cashText.Get())
        t->SetText(StringTool::Prefixed("x", MathTool::TranslateNum(cashToGet)));
    // Must run before the advert button is set up, because whether the free button ends up active
    // decides below if the advert button shows.
    ReFreshButtonFirstReward(RewardPropFirstFreeType::ToolGift);
    if (ButtonAd* button = adButton.Get())
    {
        const engine::Ref<UIBoxOfCash> self(this);
        button->SetAd(
            AdPlacement,
            [self]
            {
                if (UIBoxOfCash* d = self.Get()) d->OnAdRewarded();
            },
            {}, {}, 153);
        // The free first claim stands where the advert button would.
        const bool free = ButtonFirstReward && ButtonFirstReward->GetGameObject().ActiveSelf();
        button->GetGameObject().SetActive(!free);
    }
    AnalyticsEvents::RecordCoinAddPopShow(_from, cashToGet);
}

void UIBoxOfCash::OnRewardClick()
{
    OnAdRewarded();
}

void UIBoxOfCash::OnAdRewarded()
{
    if (m_done) return;
    m_done = true;
    // Read while the free claim is still unspent: the base dialog marks it as used only after
    // OnRewardClick returns, so a free claim is reported as "no_ad".
    const bool free = ABTestManager::GetIsRewardPropFirstFree(RewardPropFirstFreeType::ToolGift);
    // The callback, amount and source are copied before Close, so what follows doesn't depend on
    // the dialog's fields.
    const auto block = rewardBlock;
    const int cash = cashToGet;
    const std::string from = _from;
    Close();
    if (block) block(cash, from);
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        props->shouldShowDoubleRevenueNextTime = true;
    if (UserProxy* user = ProxyManager::Get<UserProxy>()) user->setBoxOfCashCount(0);
    AnalyticsEvents::RecordCoinAddPopClick(from, cash);
    AnalyticsEvents::RecordCoinAddPopClickResult(cash, free ? "no_ad" : "video");
    if (SettlementClerk* clerk = LineKinds::FirstClerk(WorldOf(*this))) clerk->ResetAutoCashAppearTime();
}

// Closing without a claim also restarts the clerk's appear time, but leaves the box count and the
// double-revenue flag alone.
void UIBoxOfCash::OnClickClose()
{
    if (m_done) return;
    m_done = true;
    AnalyticsEvents::RecordCoinAddPopClose(_from, cashToGet);
    if (SettlementClerk* clerk = LineKinds::FirstClerk(WorldOf(*this))) clerk->ResetAutoCashAppearTime();
    Close();
}

} // namespace Quindle
