// One of a line manager's three improvements on the line's upgrade screen (the workers' speed, less sleep,
// the storage's room), kept per line: its level pips and effect, its prices, and the three ways to buy the
// next level. A purchase raises the line's level of it (and its partner line's, for the two that share),
// and the world's workers or storages take it in at once.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/world/widgets/UpgradeRow.h"

namespace Quindle
{

class UICBeltUpgrade;

class UICBetUpgradeItem : public UpgradeRow
{
public:
    static constexpr int UpgradeSoundId = 2009;

    engine::Ref<UICBeltUpgrade> uIFlowLineImprovement;
    CBCUpgradeType _CBCUpgradeType = CBCUpgradeType::WorkerSpeed;

    void SetItem(CBCUpgradeType type, int priceNum, int diamondPrice, UICBeltUpgrade& screen, bool isShowAd,
                 const std::string& upgradeShowStr);
    void FreshDiamondPay(CBCUpgradeType type, int diamondPrice);
    void MakeDeal(CBCUpgradeType type, int lockType);
    int GetMaxLevel() const override { return CBeltCManagerProxy::CBeltCManagerMaxLevel; }
    int Level() const override;

    static std::string AdPlacement(CBCUpgradeType type);
    // What a level of the kind gives its line: "+25%" faster workers, "+30%" longer shifts, "+20" places.
    static std::string EffectText(CBCUpgradeType type, int level);
    // The prices of the next level, as the porters' rows have them: cash 100 for each floor above the
    // first, diamonds 30, 50, 100 and then 100 more a level; from the first level on an advert replaces the
    // cash.
    static int CashPrice(int worldLevel) { return 100 * (worldLevel - 1); }
    static int DiamondPrice(int level)
    {
        return level <= 0 ? 30 : level == 1 ? 50 : level == 2 ? 100 : 100 * level - 100;
    }

    static UICBetUpgradeItem& BuildRow(engine::GameObject& parent, CBCUpgradeType type, float y);

protected:
    std::string AdPlacement() const override { return AdPlacement(_CBCUpgradeType); }
    void BuyWithCash() override;
    void BuyWithDiamonds() override;
    void AdRewarded() override;

private:
    int LineId() const;
    void RefreshScreen();
};

} // namespace Quindle
