// One row of the porter and overseer upgrade dialogs: how far its kind is upgraded (level pips and the
// current effect), its cash price, and the three ways to buy the next level (cash, a rewarded advert,
// diamonds). A purchase raises the kind's level, tells the world, plays the sound, tidies the guide and is
// recorded; the dialog then refills every row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/EventArg.h"
#include "game/economy/NewRecruitmentProxy.h"

namespace engine
{
class GameObject;
class Transform;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace Quindle
{

class LabelText;
class UICommonUpgradeView;

// A level pip of an upgrade row: shown up to the kind's maximum, filled up to its level.
class UIRecruitmentUpgradeLevelItem : public engine::Component
{
public:
    engine::Ref<engine::GameObject> ownedMark;
    void SetSelfShow(bool show);
    void SetLevelOwned(bool owned);
    bool Owned() const { return m_owned; }

private:
    bool m_owned = false;
};

class UICommonUpgradeItem : public engine::Component
{
public:
    static constexpr int UpgradeSoundId = 2009;
    static constexpr int PorterGuidePoint = 203;
    static constexpr int OverseerGuidePoint = 202;

    engine::Ref<UICommonUpgradeView> uICommonUpgradeView;
    RecruitmentUpgradeType upgradeType = RecruitmentUpgradeType::AIPorterNum;
    engine::Ref<engine::ui::Button> btnBuy, btnAd, btnDiamond;
    int priceNum = 0;
    int diamondPrice = 0;
    engine::Ref<engine::ui::Text> moneytxt, diamondTxt, upgradeShowTxt;
    engine::Ref<engine::GameObject> grayMoneyBtnObj, grayAdBtnObj, grayDiamondBtnObj;
    engine::Ref<engine::GameObject> guideHand, levelMaxObj, upgradeShowObj;
    engine::Ref<engine::GameObject> UIGrayPanel, grayShowObj, btnsObj;
    engine::Ref<engine::Transform> RotateCircleTransf;
    engine::Ref<engine::Transform> levelItemsParent;
    std::vector<engine::Ref<UIRecruitmentUpgradeLevelItem>> UIRecruitmentUpgradeLevelItems;

    void SetItem(RecruitmentUpgradeType type, int priceNum, int diamondPrice, UICommonUpgradeView& view,
                 bool isShowAd, const std::string& upgradeShowStr);
    void FreshLevelMaxAndAD(bool isShowAd);
    void FreshAdBtn();
    void FreshDiamondPay(RecruitmentUpgradeType type, int diamondPrice);
    void ShowRewardAd(std::function<void()> onRewarded);
    void MakeDeal(RecruitmentUpgradeType type, int lockType);
    void HideGuide();
    int GetMaxLevel() const;
    void LogPoint(RecruitmentUpgradeType type, bool isSuccess, int lockType);

    // A row of the upgrade dialogs' look: an icon on a turning ring, a title, level pips, the effect, the
    // three buttons with their grey covers, the maximum badge and a guide hand.
    static UICommonUpgradeItem& BuildRow(engine::GameObject& parent, const std::string& name, float y,
                                         const LabelText& title, const char* iconSprite);

    static bool IsOverseerKind(RecruitmentUpgradeType type)
    {
        return type == RecruitmentUpgradeType::OverSeerNum || type == RecruitmentUpgradeType::OverSeerSpeed;
    }
    static const char* AdPlacement(RecruitmentUpgradeType type);
    // The effect a row shows: "+5", or "+5%" for a speed.
    static std::string EffectText(int value, bool percent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAdLoaded(const EventArgList& args);
    void BuyWithCash();
    void BuyWithDiamonds();
    int Level() const;

    bool m_listening = false;
};

} // namespace Quindle
