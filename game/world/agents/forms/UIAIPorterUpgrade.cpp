// The porter rows' prices, advert offer and effect texts.
#include "game/world/agents/forms/UIAIPorterUpgrade.h"

#include <string>

#include "game/core/ProxyManager.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/agents/forms/UICommonUpgradeItem.h"

namespace Quindle
{

// Prices and fills the porter rows and records the screen's opening and closing. The base OnOpen
// calls FreshItems, and a row calls it again after a purchase, so prices, levels and effects are
// read anew each time. All rows share one cash price, while the diamond price follows the row's
// own level.
int UIAIPorterUpgrade::CashPrice()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // Level 1, also assumed without a user proxy, costs 0; level 5 costs 100 * 4 = 400.
    return 100 * ((user ? user->Level() : 1) - 1);
}

void UIAIPorterUpgrade::OnOpen(const framework::UserData& userData)
{
    UICommonUpgradeView::OnOpen(userData);
    AnalyticsEvents::RecordUpgradePanelShowPorter();
}

void UIAIPorterUpgrade::FreshItems()
{
    NewRecruitmentProxy* proxy = ProxyManager::Get<NewRecruitmentProxy>();
    if (!proxy) return;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        UICommonUpgradeItem* row = items[i].Get();
        if (!row) continue;
        // The row's index is its upgrade kind, so items must keep the enum's order.
        const auto type = static_cast<RecruitmentUpgradeType>(i);
        const int level = proxy->GetCurrentUpgradeLevel(type);
        const int v = proxy->GetCurrentLevelEffectValue(type, false);
        const std::string effect =
            UICommonUpgradeItem::EffectText(v, type == RecruitmentUpgradeType::AIPorterSpeed);
        row->SetItem(type, CashPrice(), GetDiamondValueBtn2(level), *this, level != 0, effect);
    }
}

void UIAIPorterUpgrade::Close()
{
    BaseDialog::Close();
    AnalyticsEvents::RecordUpgradePanelClose();
}

} // namespace Quindle
