// One row of the porter and overseer upgrade dialogs: a kind of the recruitment upgrades (its level pips and
// current effect), its cash price, and the three ways to buy the next level. A purchase raises the kind's
// level, tells the world, plays the sound, tidies the guide and is recorded; the dialog then refills every
// row.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/world/widgets/UpgradeRow.h"

namespace Quindle
{

class UICommonUpgradeView;

class UICommonUpgradeItem : public UpgradeRow
{
public:
    static constexpr int UpgradeSoundId = 2009;
    static constexpr int PorterGuidePoint = 203;
    static constexpr int OverseerGuidePoint = 202;

    engine::Ref<UICommonUpgradeView> uICommonUpgradeView;
    RecruitmentUpgradeType upgradeType = RecruitmentUpgradeType::AIPorterNum;

    void SetItem(RecruitmentUpgradeType type, int priceNum, int diamondPrice, UICommonUpgradeView& view,
                 bool isShowAd, const std::string& upgradeShowStr);
    void FreshDiamondPay(RecruitmentUpgradeType type, int diamondPrice);
    void MakeDeal(RecruitmentUpgradeType type, int lockType);
    int GetMaxLevel() const override;
    int Level() const override;
    void LogPoint(RecruitmentUpgradeType type, bool isSuccess, int lockType);

    static UICommonUpgradeItem& BuildRow(engine::GameObject& parent, const std::string& name, float y,
                                         const LabelText& title, const char* iconSprite);

    static bool IsOverseerKind(RecruitmentUpgradeType type)
    {
        return type == RecruitmentUpgradeType::OverSeerNum || type == RecruitmentUpgradeType::OverSeerSpeed;
    }
    static const char* AdPlacement(RecruitmentUpgradeType type);

protected:
    std::string AdPlacement() const override { return AdPlacement(upgradeType); }
    void BuyWithCash() override;
    void BuyWithDiamonds() override;
    void AdRewarded() override;
    void AdFailed() override { LogPoint(upgradeType, false, 1); }
};

} // namespace Quindle
