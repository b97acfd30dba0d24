// The recruitment upgrades' rows: their levels, payments and what a level-up tells the world.
#include "game/world/agents/forms/UICommonUpgradeItem.h"

#include "engine/core/GameObject.h"
#include "engine/text/Decimal.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/agents/HiringOffice.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/forms/UICommonUpgradeView.h"
#include "game/world/agents/overseer/OverseerBase.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/media/WorldSound.h"

namespace Quindle
{

// Sells the next level of one recruitment upgrade for cash, an advert or diamonds. All three ways
// meet in MakeDeal, which stores the level, records the sale and updates the agents already in the
// world; the row then has its view refill the rows. Which upgrade a row sells is held in
// upgradeType, set by SetItem or FreshDiamondPay, and the level itself lives in
// NewRecruitmentProxy, not in the row.
const char* UICommonUpgradeItem::AdPlacement(RecruitmentUpgradeType type)
{
    switch (type)
    {
    case RecruitmentUpgradeType::AIPorterNum:
        return "porter_upgrade_hire_R";
    case RecruitmentUpgradeType::AIPorterSpeed:
        return "porter_upgrade_speed_R";
    case RecruitmentUpgradeType::AIPorterCapacity:
        return "porter_upgrade_load_R";
    case RecruitmentUpgradeType::OverSeerNum:
        return "overseer_upgrade_hire_R";
    case RecruitmentUpgradeType::OverSeerSpeed:
        return "overseer_upgrade_speed_R";
    }
    // Reached only by a value that is none of the cases above; the placement is then empty.
    return "";
}

UICommonUpgradeItem& UICommonUpgradeItem::BuildRow(engine::GameObject& parent, const std::string& name,
                                                   float y, const LabelText& title, const char* iconSprite)
{
    // The factory adds a UICommonUpgradeItem, which is what makes the downcast valid.
    return static_cast<UICommonUpgradeItem&>(UpgradeRow::BuildRow(
        parent, name, y, title, iconSprite,
        [](engine::GameObject& row) -> UpgradeRow& { return row.AddComponent<UICommonUpgradeItem>(); }));
}

int UICommonUpgradeItem::Level() const
{
    NewRecruitmentProxy* proxy = ProxyManager::Get<NewRecruitmentProxy>();
    // Without the proxy a row reads as level 0 of 0.
    return proxy ? proxy->GetCurrentUpgradeLevel(upgradeType) : 0;
}

int UICommonUpgradeItem::GetMaxLevel() const
{
    const NewRecruitmentProxy* proxy = ProxyManager::Get<NewRecruitmentProxy>();
    return proxy ? proxy->GetMaxLevel(upgradeType) : 0;
}

void UICommonUpgradeItem::SetItem(RecruitmentUpgradeType type, int price, int diamonds,
                                  UICommonUpgradeView& view, bool isShowAd, const std::string& upgradeShowStr)
{
    // Level and GetMaxLevel read upgradeType, so the kind is stored before Fill runs.
    upgradeType = type;
    uICommonUpgradeView = &view;
    Fill(price, diamonds, isShowAd, upgradeShowStr);
}

void UICommonUpgradeItem::FreshDiamondPay(RecruitmentUpgradeType type, int diamonds)
{
    upgradeType = type;
    FreshDiamondPrice(diamonds);
}

void UICommonUpgradeItem::AdRewarded()
{
    MakeDeal(upgradeType, 1);
    if (UICommonUpgradeView* view = uICommonUpgradeView.Get()) view->FreshItems();
    FreshAdBtn();
    FreshLevelMaxAndAD(true);
}

void UICommonUpgradeItem::BuyWithCash()
{
    // Bought, then paid: the price is taken and saved with what it bought.
    if (!Rewards::CanPay(Currency::Cash, priceNum)) return;
    // MakeDeal raises the level without looking at the balance, so CanPay has to come before it.
    MakeDeal(upgradeType, 0);
    Rewards::TrySpend(Currency::Cash, priceNum,
                      IsOverseerKind(upgradeType) ? CoinTransferType::UnLockOverseer
                                                  : CoinTransferType::UnLockAiporter);
    if (UICommonUpgradeView* view = uICommonUpgradeView.Get()) view->FreshItems();
}

void UICommonUpgradeItem::BuyWithDiamonds()
{
    const StoreSourceType source =
        IsOverseerKind(upgradeType) ? StoreSourceType::OverseerUpgrade : StoreSourceType::AiPorterUpgrade;
    // The deal is handed to the spend as a callback rather than made here; a refused payment is
    // logged as failed and the rows are left as they were.
    if (!Rewards::TrySpend(Currency::Diamonds, diamondPrice,
                           TransferSource(DiamondTransferType::Update, source),
                           [this] { MakeDeal(upgradeType, 2); }))
    {
        LogPoint(upgradeType, false, 2);
        return;
    }
    if (UICommonUpgradeView* view = uICommonUpgradeView.Get()) view->FreshItems();
}

// The lockType tells how it was paid: 0 cash, 1 advert, 2 diamonds. The level is stored before
// anything else because LogPoint subtracts one from it and the agents are refreshed afterwards.
void UICommonUpgradeItem::MakeDeal(RecruitmentUpgradeType type, int lockType)
{
    if (NewRecruitmentProxy* proxy = ProxyManager::Get<NewRecruitmentProxy>()) proxy->SetDataLevelUp(type);
    HideGuide();
    WorldSound::Play(UpgradeSoundId);
    LogPoint(type, true, lockType);
    // The level is stored: the world over which the screen is shown takes it at once. Without the office
    // (not built on this floor yet) the office brings every hired agent out when it is placed.
    World* gm = WorldOf(*this);
    HiringOffice* office = HiringOffice::Of(gm);
    int guidePoint = 0;
    switch (type)
    {
    case RecruitmentUpgradeType::AIPorterNum:
        if (office) office->AddAiPoretExp(true);
        guidePoint = PorterGuidePoint;
        break;
    case RecruitmentUpgradeType::AIPorterSpeed:
    case RecruitmentUpgradeType::AIPorterCapacity:
        // Porters already at work are refreshed one by one; a speed or load level adds no one.
        if (office)
            for (AIPorter* porter : office->LeadersAIPorters())
                porter->RefreshAiPorterUpgrade();
        guidePoint = PorterGuidePoint;
        break;
    case RecruitmentUpgradeType::OverSeerNum:
        if (office) office->AddMegaOverseer(false, true, false, false);
        guidePoint = OverseerGuidePoint;
        break;
    case RecruitmentUpgradeType::OverSeerSpeed:
    {
        // This kind reaches its overseers through the world's registry, not the office, and clears
        // its guide point itself because it returns before the shared removal below.
        const UserProxy* user = ProxyManager::Get<UserProxy>();
        if (user && user->Level() == 2) GuideTargets::RemovePoint(OverseerGuidePoint);
        if (gm)
            for (OverseerBase* overseer : gm->Registry().Units<OverseerBase>())
                overseer->FreshWearShoesAndSpeed();
        return;
    }
    }
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // The point is removed only at user level 2; at other levels the purchase leaves it alone.
    if (user && user->Level() == 2 && guidePoint != 0) GuideTargets::RemovePoint(guidePoint);
}

void UICommonUpgradeItem::LogPoint(RecruitmentUpgradeType type, bool isSuccess, int lockType)
{
    NewRecruitmentProxy* proxy = ProxyManager::Get<NewRecruitmentProxy>();
    const int level = proxy ? proxy->GetCurrentUpgradeLevel(type) : 0;
    // After a success the proxy has already been raised: the event names the level bought from.
    AnalyticsEvents::RecordUpgradePanelClick(static_cast<int>(type), isSuccess ? level - 1 : level,
                                             isSuccess ? 0 : 1, lockType);
}

} // namespace Quindle
