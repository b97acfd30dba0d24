// The cells of the store upgrade screen: the store's level (its bill bonus), one panel per waiter slot (hire,
// then load), and one tab per slot choosing the panel shown. Each level is bought with cash, a rewarded
// advert or a video ticket.
#pragma once

#include "game/ui/effects/CustomProgress.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene2d/Sprite.h"
#include "engine/text/Decimal.h"
#include "engine/time/TimerService.h"

namespace engine
{
class GameObject;
class Transform;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace Quindle
{

class DRStoreLevelConfig;
class World;

// The texts and pictures the store cells share.
namespace StoreUpgradeText
{
// "Lv.3"
std::string Level(int level);
// "+105%": the bill factor of a store row as a bonus.
std::string Bonus(double priceMul);
// The store's picture of a row's look: "<world level>-<tier>" of the store atlas, the generic store
// otherwise.
engine::SpritePtr StoreIcon(const DRStoreLevelConfig& row);
// The looks of the hired hands of the world's store by tier (the shop's porters or the restaurant's waiters).
std::vector<engine::SpritePtr> WorkerLooks(const World* world);
} // namespace StoreUpgradeText

class StoreLevelUpgradeCell : public engine::Component
{
public:
    static constexpr int UpgradeSoundId = 2009;
    static constexpr int LevelUpPointFormId = 10043;
    static constexpr int RestaurantUpgradeTaskGuide = 215;

    engine::Ref<engine::ui::Text> LevelText, StoreNameTxt, CurrentValue, NextValue, CashText;
    engine::Ref<CustomProgress> Progress;
    engine::Ref<engine::ui::Image> IconImg;
    engine::Ref<engine::GameObject> CashButton, AdButton, TicketButton, MaxButton, Arrow;
    engine::Ref<engine::GameObject> ProgressParticleAni;
    bool IsMovingProgress = false;
    std::function<void()> ActionFreshOtherCell;

    void Init(std::function<void()> actionFreshOtherCell);
    void Refresh();
    void RefreshStoreName();
    void MovingProgress(float fromValue, float targetValue);
    void ClickCashButton();
    void ClickAdButton();
    void ClickTicketButton();
    void AddLevel(const std::string& upgradeType, const engine::Decimal& cost);
    void TryShowStoreLevelUpPointUI(int level);
};

class StorePorterUpgradeClickCell;

class StorePorterUpgradeCell : public engine::Component
{
public:
    static constexpr int UpgradeSoundId = 2009;
    static constexpr int MilestoneSoundId = 2037;
    static constexpr int LevelUpEffectAssetId = 12017;
    static constexpr float CameraFollowSeconds = 2.8f;
    static constexpr int HireWaitersTaskGuide = 214;
    static constexpr int UpgradeWaitersTaskGuide = 217;

    int porterId = 0;
    engine::Ref<engine::GameObject> PorterInit, PorterUnlocked;
    std::vector<engine::Ref<engine::ui::Image>> GoodsIcons;
    engine::Ref<engine::ui::Image> PorterIcon;
    std::vector<engine::SpritePtr> PorterImages;
    engine::Ref<engine::ui::Text> LevelText, CurrentValue, NextValue, CashText;
    engine::Ref<CustomProgress> Progress;
    engine::Ref<engine::GameObject> Arrow, CashButton, AdButton, TicketButton, MaxButton;
    engine::Ref<engine::ui::Image> CashButtonImage, CashIcon;
    engine::Ref<engine::GameObject> ProgressParticleAni;
    engine::Ref<engine::GameObject> GuideHand;
    bool IsMovingProgress = false;
    bool CashGray = false;
    engine::Ref<StorePorterUpgradeClickCell> ClickCell;
    std::function<void()> FreshStoreCell;
    std::function<void(bool)> SetMaskObjActive;
    std::function<void()> OnChosenHireCell;

    void Init(int id, StorePorterUpgradeClickCell* clickCell, std::function<void()> freshStoreCell,
              std::function<void(bool)> setMaskObjActive, std::function<void()> onChosenHireCell);
    void Refresh();
    void MovingProgress(float fromValue, float targetValue);
    void SetCashBtnGray(bool isGray);
    void ClickCashButton();
    void ClickAdButton();
    void ClickTicketButton();
    void AddLevel(const std::string& upgradeType, const engine::Decimal& cost);
    void TryShowStoreLevelUpCameraFollow(int level);
    void ShowCameraFollowAndTryChosenNextHire(int level, engine::Transform& target);
    void TryChoenNextHireCell(int level);
    // Whether the slot has a next level to buy (hire or upgrade); nothing is spent for a slot at its top.
    bool HasNextLevel() const;

protected:
    void OnDestroy() override;

private:
    engine::TimerHandle m_cameraFollow;
};

class StorePorterUpgradeClickCell : public engine::Component
{
public:
    int porterId = 0;
    engine::Ref<engine::ui::Image> GoodsIcon, PorterIcon;
    std::vector<engine::SpritePtr> PorterImages;
    engine::Ref<engine::ui::Text> LevelText;
    engine::Ref<engine::ui::Button> ClickBtn;
    engine::Ref<engine::GameObject> ClickBgObj;
    engine::Ref<engine::GameObject> GuideHand;

    void Init(int id, std::function<void()> clickAction);
    void Refresh();
    void FreshClickBg(bool isClick);
    void ClickButton() {}
};

} // namespace Quindle
