// The main screen of the idle world (form 10000): the currency bars, the level's progress, the level button
// into the next match-3 level, the side columns of feature buttons with their collapsible list, the
// production-line upgrade button, the double-revenue and auto-collect offers, and the guides' hands. The
// world registers the open main form and calls into it when world events happen.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerService.h"
#include "game/core/TextId.h"
#include "game/ui/UGuiForm.h"
#include "game/world/WorldMainForm.h"
#include "game/world/boosts/DoubleRevenueButton.h"
#include "game/world/boosts/forms/AutoCollectCashUI.h"

namespace engine::ui
{
class Button;
class Graphic;
class Image;
class RectTransform;
} // namespace engine::ui

namespace Pombrel::Game::Common
{
class CandyGameButton;
}

namespace Quindle
{

class LevelProgressUI;

class UIMainForm : public UGuiForm, public WorldMainForm
{
public:
    static constexpr const char* AutoCollectShowTimeKey = "AutoCollectShowTime";
    static constexpr const char* VipEntranceKey = "VipEntrenceMainFormShow";
    static constexpr const char* VipIntervalKey = "VipEntrenceMainFormShowTimeInterval";
    static constexpr const char* RepurchaseIntervalKey = "RepurchaseOverseerEntrenceMainFormShowTimeInterval";
    static constexpr const char* UsedTreasureBoxKey = "IsUsedTreasureBox";
    static constexpr const char* FirstDoubleRevenueKey = "Guide_IsFirstDoubleRevenue";
    static constexpr const char* GuidedRankKey = "GMData_IsHadGuidedRank";
    static constexpr TextId ComingSoonText{53002};
    static constexpr float SlideOffset = 65;
    static constexpr float SignInOffset = 60;
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Button> m_btnGM;
    engine::Ref<engine::ui::RectTransform> doubleRevenueButton;
    // The offer's own widget in that slot: its state, timers and payment.
    engine::Ref<DoubleRevenueButton> m_doubleRevenue;
    DoubleRevenueButtonState doubleRevenueButtonState() const
    {
        const DoubleRevenueButton* b = m_doubleRevenue.Get();
        return b ? b->State() : DoubleRevenueButtonState::None;
    }
    engine::Ref<engine::ui::Button> btnIAPStore;
    engine::Ref<engine::ui::RectTransform> vipGuideBtn;
    engine::Ref<engine::ui::RectTransform> NewUserGiftBtn;
    engine::Ref<engine::ui::RectTransform> autoCollectCountDown;
    engine::Ref<AutoCollectCountDown> m_autoCollectTimer;
    // The automatic-collecting offer while it is on the screen.
    engine::Ref<AutoCollectCashUI> m_autoCollectOffer;
    engine::Ref<engine::ui::RectTransform> treasureBoxButton;
    engine::Ref<engine::ui::RectTransform> propsButton;
    engine::Ref<engine::ui::Button> candyGameButton;
    // The level button's own part: when it shows, and the road into the next level.
    engine::Ref<Pombrel::Game::Common::CandyGameButton> candyGame;
    engine::Ref<engine::ui::RectTransform> CashIcon;
    engine::Ref<engine::ui::RectTransform> DiamondIcon;
    engine::Ref<engine::ui::RectTransform> StarIcon;
    engine::Ref<engine::ui::RectTransform> AllGroup;
    engine::Ref<engine::ui::Button> MoreBtn;
    engine::Ref<engine::ui::RectTransform> MoreGroup;
    engine::Ref<engine::ui::RectTransform> RedImg;
    engine::Ref<engine::ui::RectTransform> mainSignBtn;
    engine::Ref<engine::ui::RectTransform> HomeLand;
    engine::Ref<engine::ui::RectTransform> HomelandNew;
    engine::Ref<engine::ui::RectTransform> DiamondBg;
    engine::Ref<engine::ui::RectTransform> TicketBg;
    engine::Ref<engine::ui::RectTransform> FreeCashButton;
    engine::Ref<LevelProgressUI> LevelProgress;
    engine::Ref<engine::ui::Button> InMoreBtn;
    engine::Ref<engine::ui::RectTransform> CBeltUpgradeBtn;
    engine::Ref<engine::ui::RectTransform> RankBtn;
    engine::Ref<engine::ui::RectTransform> RankBtnGuideHand;
    engine::Ref<engine::ui::RectTransform> MoreBtnGuideHand;
    engine::Ref<engine::ui::RectTransform> left;
    engine::Ref<engine::ui::RectTransform> right;
    engine::Ref<engine::ui::RectTransform> uiTaskRectT;
    engine::Ref<engine::ui::RectTransform> TaskGuide;
    engine::Ref<engine::ui::Graphic> AllBackImg;

    bool isShowDoubleBtn = true;
    bool isShowAutoCollectCountDown = false;
    bool isDoubleRevenueCanShow = true;
    bool firstOpen = true;
    int offlineTime = 0;

    // The buttons' handlers.
    void diamondBtnClick();
    void TicketBtnClick();
    void OnIAPStoreBtn();
    void RankBtnClick();
    void showSetting();
    void homelandBtnClick();
    void ClickAllBtn();
    void inmoreBtnClick();
    void transGroupInmoreBtnClick();
    void OnClickBtnCBeltUpgrade(bool isChange) { OnClickCBeltUpgrade(isChange, 99); }
    void ClickCandyGameButton();

    // What the world and the features call.
    void GoToCandyGame(int sourceType) override;
    void ShowDoubleRevenue() override;
    DoubleRevenueButton* GetDoubleRevenueButton() override { return m_doubleRevenue.Get(); }
    void StartDoubleRevenue() override;
    void HideAndResetDoubleRevenue() override;
    void AniShowDoubleRvenueBtn();
    void AniHideDoubleRvenueBtn();
    void ShowAutoCollectUI() override;
    bool HasAutoCollectUI() const override { return m_autoCollectOffer.Get() != nullptr; }
    void AniShowAutoCollectCountDown() override;
    void AniHideAutoCollectCountDown() override;
    void EnterNewLevel() override;
    void FreshCbeltBtn() override;
    void FreshRankBtn() override;
    void RefreshAwardBox() override;
    void ShowIAPStoreBtn(bool isShow) override;
    void ShowVipGuide() override;
    void RefreshPropsButton() override;
    void UpdateLevelProgress(int unlockedConveys, int totalConveys) override;
    void ShowLevelProgress() override;
    void HideLevelProgress() override;
    void AddLevelProgresss() override {}
    void HideLeftandRight() override;
    void ShowLeftandRight() override;
    void HideFreeCashButton();
    void ShowFreeCashButtonDelayed();
    void GuideToRankBtn();
    void OnClickCBeltUpgrade(bool isChange, int guideType) override;
    void ShowHomeLand(bool show) override;
    void ShowTaskGuide(bool show) override;
    void OfflineEarn() {}
    void PopOfflineDialog() {}

    // What the screen shows now (for the report and the tests).
    bool IsCBeltButtonShown() const;
    bool IsShown(const engine::Ref<engine::ui::RectTransform>& part) const;
    int OwnTimerCount() const { return static_cast<int>(m_timers); }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void OnGameManagerInitiated(const EventArgList& args);
    void Slide(engine::ui::RectTransform& item, engine::Vector2 from, engine::Vector2 to, float seconds,
               std::function<void()> done = {});
    void VipOfferRule();
    void ShowDoubleGoldFloors(bool show);
    void MoreHand(engine::ui::RectTransform& hand);
    engine::Routine RankHandRoutine();
    engine::Routine CollapseRoutine();
    engine::Routine FreeCashDelay();
    void OpenOrSoon(int formId, framework::UserData data = {});
    engine::TimerHandle After(float seconds, std::function<void()> action, bool looped = false);

    engine::Vector2 mainSignBtnpos, doubleBtnPos, cbeltBtnInitPos, rankBtnInitPos, autoCollectCountDownPos;
    engine::Vector3 leftColumnPos, rightColumnPos, taskPanelPos;
    engine::TimerHandle delayHideDoubleRevenueBtnTimer;
    engine::RoutineHandle freeCashButtonCoroutine;
    engine::RoutineHandle MoreBtnClickCoroutine;
    std::size_t m_timers = 0;
};

} // namespace Quindle
