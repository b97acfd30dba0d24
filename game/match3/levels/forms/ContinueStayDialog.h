// The offer of more moves when a level runs out: what is still missing, the moves and boosters offered, and
// the advert and diamond buttons.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/match3/levels/forms/GetStepBaseDialog.h"

namespace Pombrel::Game::Common
{

// Declares the continue dialog and the data it is opened with. Through ContinueStayData the caller
// chooses the buttons, the page and what happens when the offer is turned down. BuildLayout fills
// the widget references, and the open and update code checks them before use, so a layout may
// leave some out. Payment and payout belong to the base class.
class LeftStepView;

struct ContinueStayData
{
    enum class ButtonShow : int
    {
        PlayButton = 0,
        AdOrDiamondButton = 4,
    };
    enum class PageStatus : int
    {
        // The page that draws an offer and shows its view; the two Stay pages hide the view and
        // put up another title.
        AddStep = 1,
        Stay1 = 2,
        Stay2 = 3,
    };
    int needDiamondAmount = 0;
    // Run by TryCloseDlg just before the form closes, at most once per open. The play and pay
    // buttons do not run it, and it may be empty.
    std::function<void()> CloseAction;
    ButtonShow buttonShow = ButtonShow::AdOrDiamondButton;
    PageStatus pageStatus = PageStatus::AddStep;
    bool showBottomCard = true;
};

// Form 10399.
class ContinueStayDialog : public GetStepBaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);

    // The offer of the level's counters under the more-moves group in force (its boosters drawn afresh).
    static GetMoreStepGoodsModel GetCurrentGoodModel(const Scenes::CandyGameScene* scene);
    void SwitchPageStatus(ContinueStayData::PageStatus status, bool anim);
    void UpdateButtonShow();
    void OnAdBtnClick();
    void OnDiamondBtnClick();
    void OnPlayBtnClick();
    void OnCloseButtonClick();
    void TryCloseDlg();
    void OnClickGoBackLevel();
    void OnClickGetMoreMove();

    // Without a value only until the first open, which is why the button code still tests it.
    std::optional<ContinueStayData> data;
    ContinueStayData::PageStatus pageStatus = ContinueStayData::PageStatus::AddStep;
    // True for the single diamond button only; it stays false when the container with both pay
    // buttons is shown.
    bool showDiamondBtn = false;
    bool showStay2 = false;

    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::GameObject> adButton;
    engine::Ref<engine::GameObject> diamondButton;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::ui::Text> diamondTxt;
    // The price on the container's buy button, while diamondTxt is the one on the single button;
    // both are written each time.
    engine::Ref<engine::ui::Text> diamondTxtExp2;
    engine::Ref<engine::GameObject> DiamondAndAdBtnContain;
    engine::Ref<engine::Transform> diamondIcon;
    engine::Ref<engine::Transform> diamondIcon2;
    engine::Ref<engine::Transform> diamondTransform;
    engine::Ref<engine::GameObject> GoBackToLevel;
    engine::Ref<engine::ui::Text> GoBackToLevelText;
    engine::Ref<engine::ui::Text> GetMoveMoveText;
    engine::Ref<engine::GameObject> GetMoveMoves;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<LeftStepView> leftStepView;
    engine::Ref<engine::ui::Text> DiamondBalance;

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    // Stops a second close press from running CloseAction again. OnOpen clears it, so a form that
    // is opened again can be closed again.
    bool m_closing = false;
};

} // namespace Pombrel::Game::Common
