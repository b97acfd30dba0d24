// What every upgrade row of the world's upgrade screens has (the porters', the overseers', a line manager's):
// level pips up to the kind's maximum, the current effect, and three ways to buy the next level (cash, a
// rewarded advert, diamonds) with their grey covers and the maximum badge. Each kind of row says where its
// level is kept and what a purchase does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/EventArg.h"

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

class UpgradeRow : public engine::Component
{
public:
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

    void FreshLevelMaxAndAD(bool isShowAd);
    void FreshAdBtn();
    void ShowRewardAd(std::function<void()> onRewarded);
    void HideGuide();
    virtual int GetMaxLevel() const = 0;
    // The row's level now.
    virtual int Level() const = 0;

    // The look of a row: an icon on a turning ring, a title, level pips, the effect, the three buttons with
    // their grey covers, the maximum badge and a guide hand; `add` puts the row's component on it.
    static UpgradeRow& BuildRow(engine::GameObject& parent, const std::string& name, float y,
                                const LabelText& title, const char* iconSprite,
                                const std::function<UpgradeRow&(engine::GameObject&)>& add);
    // The effect a row shows: "+5", or "+5%" for a speed.
    static std::string EffectText(int value, bool percent);

protected:
    // Fills the row: the cash price (its button grey and inert when the player is short of it), the
    // advert or cash button, the pips, the diamond price and the effect shown from the first level on.
    void Fill(int price, int diamonds, bool isShowAd, const std::string& upgradeShowStr);
    void FreshDiamondPrice(int diamonds);
    // The advert placement of the row's kind.
    virtual std::string AdPlacement() const = 0;
    // A purchase through each way (the cash is there; the diamonds are asked for here; the advert paid out).
    virtual void BuyWithCash() = 0;
    virtual void BuyWithDiamonds() = 0;
    virtual void AdRewarded() = 0;
    virtual void AdFailed() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAdLoaded(const EventArgList& args);

    bool m_listening = false;
};

} // namespace Quindle
