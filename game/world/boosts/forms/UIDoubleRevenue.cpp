// The double-revenue offer and its notice.
#include "game/world/boosts/forms/UIDoubleRevenue.h"

#include "engine/core/GameObject.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/services/ads/ButtonAd.h"

namespace Quindle
{

// Offers the boost for an advert or as a free first claim, and opens the notice's text. Both
// claims meet in OnAdRewarded, which closes the dialog and then runs the opener's action. m_done
// lets one claim or one close through for each opening.
void UIDoubleRevenue::OnOpen(const framework::UserData& userData)
{
    UIRewardPropDialog::OnOpen(userData);
    m_done = false;
    rewardBlock = {};
    if (const auto* action = framework::UserDataAs<std::function<void()>>(userData)) rewardBlock = *action;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // While this holds, the free button stays hidden even if the free claim is unspent, so the
    // advert button shows.
    if (user && user->IsDoubleRevenueDialog())
        HideButtonFirstReward();
    else
        ReFreshButtonFirstReward(RewardPropFirstFreeType::DoubleRevenue);
    if (ButtonAd* button = adButton.Get())
    {
        const engine::Ref<UIDoubleRevenue> self(this);
        button->SetAd(
            AdPlacement,
            [self]
            {
                if (UIDoubleRevenue* d = self.Get()) d->OnAdRewarded();
            },
            {}, {}, 153);
        const bool free = ButtonFirstReward && ButtonFirstReward->GetGameObject().ActiveSelf();
        button->GetGameObject().SetActive(!free);
    }
}

void UIDoubleRevenue::OnRewardClick()
{
    OnAdRewarded();
}

void UIDoubleRevenue::OnAdRewarded()
{
    if (m_done) return;
    m_done = true;
    // Copied before Close, so the action runs after closing without reading the dialog's field.
    const std::function<void()> block = rewardBlock;
    Close();
    if (block) block();
}

void UIDoubleRevenue::OnClickClose()
{
    if (m_done) return;
    m_done = true;
    Close();
}

void DoubleRevenueDialog::OnOpen(const framework::UserData& userData)
{
    // Puts the figure in front of the localized text, before the base class opens the notice.
    if (engine::ui::Text* t = text.Get()) t->SetText("2 " + GameText::Get(TextId{266}));
    PlatformBoxNotice::OnOpen(userData);
}

} // namespace Quindle
