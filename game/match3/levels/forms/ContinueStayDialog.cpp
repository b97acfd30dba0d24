// The continue dialog.
#include "game/match3/levels/forms/ContinueStayDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/match3/hud/LeftStepView.h"
#include "game/match3/model/LevelText.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/services/ExperimentSwitches.h"
#include "game/ui/UIComponentExtend.h"

namespace Pombrel::Game::Common
{

// Offers more moves for an advert or for diamonds. Opening stores the data, switches to the page
// it asks for and then sets up the buttons; that order matters, because the price on the buttons
// is read from the offer the page has just drawn. The pay buttons hand over to the base class,
// which takes the payment and passes the moves to the level. The close button runs the caller's
// CloseAction and then closes the form, unless a diamond payment is under way.
GetMoreStepGoodsModel ContinueStayDialog::GetCurrentGoodModel(const Scenes::CandyGameScene* scene)
{
    const int group = static_cast<int>(Quindle::ExperimentSwitches::Instance().MoreMovesOfferGroup());
    // The first count goes up with each payout, the second only with those paid in diamonds: after
    // one advert and one diamond purchase they are 2 and 1. Without a scene both are taken as 0.
    const int taken = scene ? scene->counters.MoreStepGoodIndex : 0;
    const int bought = scene ? scene->counters.MoreStepUseDiamondGoodIndex : 0;
    return MoreMovesOffers::PickContinueStay(group, taken, bought,
                                             [](int n) { return engine::Random::Range(0, n); });
}

void ContinueStayDialog::OnOpen(const framework::UserData& userData)
{
    // The base open has to come first, since it finds the level and the scene that
    // SwitchPageStatus uses below.
    GetStepBaseDialog::OnOpen(userData);
    const auto* d = framework::UserDataAs<ContinueStayData>(userData);
    // User data of another type gives the defaults: the advert and diamond buttons on the AddStep
    // page. From here on data holds a value.
    data = d ? std::optional(*d) : std::optional(ContinueStayData{});
    m_closing = false;
    if (DiamondAndAdBtnContain) DiamondAndAdBtnContain->SetActive(false);
    if (GetMoveMoves) GetMoveMoves->SetActive(false);
    hasBuy = false;
    if (GoBackToLevel)
        GoBackToLevel->SetActive(Quindle::ExperimentSwitches::Instance().ShowGoBackToLevelButton());
    if (GoBackToLevelText) GoBackToLevelText->SetText(Quindle::GameText::Get(Quindle::TextId{30162}) + " >");
    if (GetMoveMoveText)
        GetMoveMoveText->SetText(Quindle::GameText::Get(
            data->buttonShow == ContinueStayData::ButtonShow::PlayButton ? Quindle::TextId{20059}
                                                                         : Quindle::TextId{30163}));
    SwitchPageStatus(data->pageStatus, false);
    UpdateButtonShow();
}

void ContinueStayDialog::SwitchPageStatus(ContinueStayData::PageStatus status, bool /*anim*/)
{
    pageStatus = status;
    LeftStepView* view = leftStepView.Get();
    if (status == ContinueStayData::PageStatus::AddStep)
    {
        // Drawn here and stored, because the boosters are random: the view, the price and the
        // payout have to read the same draw, not draw again.
        SetGoodModel(GetCurrentGoodModel(candyGameScene.Get()));
        if (view)
        {
            view->GetGameObject().SetActive(true);
            if (Scenes::CandyGameScene* scene = candyGameScene.Get())
                view->UpdateUI(*scene, level, GoodModel());
        }
        // An offer of 5 moves puts 5 into both amounts and into the title, replacing the amount
        // the base open took from the previous offer.
        extraStepForDiamond = extraStepForAd = GoodModel().StepCount;
        if (title) title->SetText(LevelText::WithNumber(Quindle::TextId{30084}, extraStepForDiamond));
        return;
    }
    if (view) view->GetGameObject().SetActive(false);
    if (title) title->SetText(Quindle::GameText::Get(Quindle::TextId{30042}));
    if (status == ContinueStayData::PageStatus::Stay1) extraStepForAd = extraStepForDiamond;
}

void ContinueStayDialog::UpdateButtonShow()
{
    // One of three layouts comes up. Without an offer there is just the play button; with an
    // offer, group Exp5 gets the container with both pay buttons, and every other group gets the
    // two single ones.
    const bool offer = data && data->buttonShow == ContinueStayData::ButtonShow::AdOrDiamondButton;
    const bool combined =
        offer && Quindle::ExperimentSwitches::Instance().MoreMovesOfferGroup() == Quindle::SwitchGroup::Exp5;
    if (playButton) playButton->SetActive(!offer);
    if (DiamondAndAdBtnContain) DiamondAndAdBtnContain->SetActive(combined);
    showDiamondBtn = offer && !combined;
    if (adButton) adButton->SetActive(offer && !combined);
    if (diamondButton) diamondButton->SetActive(showDiamondBtn);
    const std::string price = std::to_string(GoodModel().DiamondCount);
    if (diamondTxt) diamondTxt->SetText(price);
    if (diamondTxtExp2) diamondTxtExp2->SetText(price);
    SetDiamondFromAndTo(diamondTransform.Get(), showDiamondBtn ? diamondIcon.Get() : diamondIcon2.Get());
}

void ContinueStayDialog::OnAdBtnClick()
{
    HandleAdButtonPressLogic(PressFrom::Self, [] {});
}

void ContinueStayDialog::OnDiamondBtnClick()
{
    HandleBuyButtonPressLogic(PressFrom::Self, [] {});
}

void ContinueStayDialog::OnPlayBtnClick()
{
    // Leaves CloseAction alone, so the caller does not take this as turning the offer down.
    Close(true);
}

void ContinueStayDialog::OnCloseButtonClick()
{
    TryCloseDlg();
}

void ContinueStayDialog::TryCloseDlg()
{
    // Once: a diamond flight on its way buys the moves, and the close would end the level under it.
    if (m_closing || hasBuy) return;
    m_closing = true;
    // A copy, so the running action stays valid even if it leads to data being replaced. It runs
    // before the close; for the level scene it asks for the fail dialog while this form is still
    // up.
    const std::function<void()> action = data ? data->CloseAction : nullptr;
    if (action) action();
    Close(true);
}

void ContinueStayDialog::OnClickGoBackLevel()
{
    if (Panel) Panel->SetActive(false);
    if (GoBackToLevel) GoBackToLevel->SetActive(true);
}

void ContinueStayDialog::OnClickGetMoreMove()
{
    if (Panel) Panel->SetActive(true);
    if (GoBackToLevel) GoBackToLevel->SetActive(false);
}

void ContinueStayDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    showStay2 = false;
    GetStepBaseDialog::OnClose(isShutdown, userData);
}

void ContinueStayDialog::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    GetStepBaseDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    // The balance is polled on each update, so a change made anywhere shows here without a
    // listener. The text is set only when the number differs from the one shown.
    if (const Quindle::UserProxy* user = Quindle::ProxyManager::Get<Quindle::UserProxy>();
        user && DiamondBalance)
        if (std::string shown = std::to_string(user->Diamond()); DiamondBalance->text != shown)
            DiamondBalance->SetText(std::move(shown));
}

} // namespace Pombrel::Game::Common
