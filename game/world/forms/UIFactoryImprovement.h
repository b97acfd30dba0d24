// The factory improvement screen (form 10012): three improvements of the current stage (worker speed, sale
// bonus, carry capacity), each in levels; the first level costs cash or diamonds, later ones diamonds or a
// rewarded advert. The improvement spot opens it and passes what to do when it closes.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/ui/BaseDialog.h"
#include "game/world/widgets/UpgradeRow.h" // the rows' level pips

namespace Quindle
{

class UIFactoryImprovement;

// One improvement's row: its pips, its effect and its three ways to pay.
class UIFactoryImprovementItem : public engine::Component
{
public:
    // Pay kinds, as the analytics count them.
    enum PayKind
    {
        Cash = 0,
        Ad = 1,
        Diamond = 2,
    };

    FactoryUpgradeType _factoryUpgradeType = FactoryUpgradeType::Speed;
    int levelNum = 1;
    int priceNum = 0;
    int diamondNum = 0;
    engine::Ref<UIFactoryImprovement> uIFlowLineImprovement;

    engine::Ref<engine::ui::Button> btnBuy, btnDiamond, btnAd;
    engine::Ref<engine::ui::Text> moneytxt, diamondTxt, upgradeShowTxt;
    engine::Ref<engine::GameObject> grayMoneyBtnObj, grayDiamondBtnObj, grayAdBtnObj, levelMaxObj,
        upgradeShowObj, btnsObj, grayShowObj, UIGrayPanel, guideHand;
    engine::Ref<engine::Transform> RotateCircleTransf, levelItemsParent;
    std::vector<engine::Ref<UIRecruitmentUpgradeLevelItem>> UIRecruitmentUpgradeLevelItems;

    static const char* AdPlacement(FactoryUpgradeType type);

    void SetItem(FactoryUpgradeType type, int stage, int cashPrice, int diamondPrice,
                 UIFactoryImprovement& screen, bool grey, const std::string& effectText);
    void HideGuide();
    void OnClickCash();
    void OnClickDiamond();
    void OnClickAd();
    // Whether a rewarded advert is loaded for the advert button.
    bool AdReady() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshAdButton(const EventArgList& args = {});
    bool AtMax() const;

    EventManager::EventDelegate m_adLoaded;
    bool m_adPending = false;
};

class UIFactoryImprovement : public BaseDialog
{
public:
    static constexpr int DealSoundId = 2009;
    static constexpr std::array<int, 3> diamondList = {30, 50, 100};

    static void BuildLayout(engine::GameObject& root);
    // The prices of the next level after `level`: diamonds (30, 50, 100) and, for the first level only, cash
    // (the stage times 100, less 100); both 0 from level 3.
    static int DiamondPrice(int level);
    static int CashPrice(int stage, int level);
    // "+25%" for a share, "+2" for capacity.
    static std::string EffectText(FactoryUpgradeType type, float value);

    std::vector<engine::Ref<UIFactoryImprovementItem>> UIRecruitmentUpgradeItems;
    std::function<void()> actionBossExit;

    void FreshItems();
    // Applies one level of `type`, paid with `payKind` (0 cash, 1 advert, 2 diamonds).
    void MakeDeal(FactoryUpgradeType type, int payKind);
    void OnClickClose();

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
};

} // namespace Quindle
