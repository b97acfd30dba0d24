// The overseer rows: the view's default prices, the advert from the first level on.
#include "game/world/agents/forms/UIOverseerUpgrade.h"

#include <string>

#include "game/core/ProxyManager.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/agents/forms/UICommonUpgradeItem.h"

namespace Quindle
{

void UIOverseerUpgrade::OnOpen(const framework::UserData& userData)
{
    UICommonUpgradeView::OnOpen(userData);
    AnalyticsEvents::RecordUpgradePanelShowOverseer();
}

void UIOverseerUpgrade::FreshItems()
{
    UICommonUpgradeView::FreshItems();
    NewRecruitmentProxy* proxy = ProxyManager::Get<NewRecruitmentProxy>();
    if (!proxy) return;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        UICommonUpgradeItem* row = items[i].Get();
        if (!row) continue;
        const auto type = static_cast<RecruitmentUpgradeType>(i + 3);
        const int level = proxy->GetCurrentUpgradeLevel(type);
        // The cash price does not follow the row's level: the view's price of level 4 (100 x stage - 100).
        const int cash = GetPayCashNumBtn1(4);
        const int v = proxy->GetCurrentLevelEffectValue(type, false);
        const std::string effect =
            UICommonUpgradeItem::EffectText(v, type == RecruitmentUpgradeType::OverSeerSpeed);
        row->SetItem(type, cash, GetDiamondValueBtn2(level), *this, IsRewardVideoBtn1(level), effect);
    }
}

void UIOverseerUpgrade::Close()
{
    BaseDialog::Close();
    AnalyticsEvents::RecordUpgradePanelClose();
}

} // namespace Quindle
