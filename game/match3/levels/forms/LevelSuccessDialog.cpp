// The won level's dialog: its amounts, the count-up, the advert that raises the reward, the flights that
// credit it and the way on.
#include "game/match3/levels/forms/LevelSuccessDialog.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/text/Decimal.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/core/CoroutineHelper.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/match3/levels/forms/LevelGoalDialog.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"
#include "game/services/ExperimentSwitches.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/SceneTransition.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/widgets/TrailEffectUI.h"

namespace Pombrel::Game::Common
{

using Quindle::ProxyManager;

namespace
{
// Takes a won level from its results to the way on. The static opener packs the amounts and two
// follow-up callbacks into the data; opening shows them, counts up extra diamonds and ends in the
// Continue status. Adverts raise the pending amounts, and leaving credits them once, flies the
// icons, closes the dialog and runs a follow-up. While icons fly, OnUpdate subtracts the held
// amounts from the balances it shows. The Next follow-up works through a static queue of activity
// actions before it offers the next level.
void OpenForm(Quindle::UIFormType form, framework::UserData data)
{
    if (framework::UIManager* ui = Quindle::UIServices::Get().ui)
        Quindle::UIComponentExtend::OpenUIForm(*ui, form, std::move(data), true);
}

void ReturnToWorld()
{
    Quindle::SceneTransition::Instance()->PerformTransition("Scene.SuccessScene", 0.1f);
}

std::string Plus(int n)
{
    std::string text = "+";
    text += std::to_string(n);
    return text;
}
} // namespace

// The queue is made on first use and shared by the whole class. OnOpen empties it, so actions for
// a win must be queued after its dialog has opened.
std::deque<std::function<void()>>& LevelSuccessDialog::CheckActivityQueue()
{
    static std::deque<std::function<void()>> queue;
    return queue;
}

void LevelSuccessDialog::OpenLevelSuccessPopup(int levelId, int levelType, int leftStep, int resultCoin,
                                               int resultDiamond, int extraRewardDiamond, bool bonusLevel)
{
    LevelSuccessDialogData d;
    d.levelNum = levelId;
    d.levelType = static_cast<LevelType>(levelType);
    d.LeftStep = leftStep;
    // RewardCoinCount may be raised by an advert later, while baseCoinCount keeps the level's own
    // figure.
    d.RewardCoinCount = d.baseCoinCount = resultCoin;
    d.RewardDiamondCount = resultDiamond;
    d.extraRewardDiamondCount = extraRewardDiamond;
    d.bonusLevel = bonusLevel;
    // The ids are captured by value, so the callbacks do not depend on this call or on the dialog
    // still being there.
    d.NextCloseAction = [levelId, levelType] { DoNextAction(levelId, levelType); };
    d.BackCloseAction = [levelId, levelType] { DoBackAction(levelId, levelType); };
    OpenForm(Quindle::UIFormType::LevelSuccessDialog, framework::UserData(std::move(d)));
}

void LevelSuccessDialog::DoNextAction(int levelId, int /*levelType*/)
{
    MoveQueueNext(levelId, true);
}

// Takes at most one action per call, so an action has to call this again for the chain to go on.
// With two actions queued, the third call finds the queue empty and opens the next level or
// returns to the world.
void LevelSuccessDialog::MoveQueueNext(int levelID, bool ClickPlayBtn)
{
    auto& queue = CheckActivityQueue();
    if (queue.empty())
    {
        if (ClickPlayBtn)
            ToNextLevel(levelID);
        else
            ReturnToWorld();
        return;
    }
    // Taken out before it runs, so an action that calls MoveQueueNext again does not find itself
    // at the front.
    std::function<void()> next = std::move(queue.front());
    queue.pop_front();
    if (next) next();
}

void LevelSuccessDialog::DoBackAction(int, int)
{
    ReturnToWorld();
}

void LevelSuccessDialog::OnCollectItemGoalDlgCloseClick()
{
    ReturnToWorld();
}

// The id passed in is ignored: the manager's current level decides what is offered next.
void LevelSuccessDialog::ToNextLevel(int /*levelId*/)
{
    LevelGoalDialogData d;
    d.levelNum = PuzzleMatchManager::CurrentLevel();
    d.source = "next";
    d.sourceType = 3;
    d.playAction = []
    {
        // Looked up when Play is pressed, not when the data is built, as the scene may have gone
        // in between.
        Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
        if (!scene) return;
        // A level opened by number goes on with the next one.
        if (scene->levelToLoad > 0) scene->levelToLoad = PuzzleMatchManager::CurrentLevel();
        scene->OnSceneTransition(true);
    };
    d.closeAction = [] { OnCollectItemGoalDlgCloseClick(); };
    if (PuzzleMatchManager* manager = PuzzleMatchManager::Instance()) manager->lastSelectedLevel = d.levelNum;
    // The two arguments may be evaluated in either order. That is harmless here, because levelNum
    // is a plain int and keeps its value when d is moved from.
    OpenForm(Core::ThreeMatchLevelHelper::GoalDialogFor(d.levelNum), framework::UserData(std::move(d)));
}

// Expects an angle from 0 to 360 and folds the far side onto the near one, so the zones lie evenly
// around zero. 350 becomes 10 and gives 1.5, 335 becomes 25 and gives 1.2, and 180 stays 180 and
// gives 1.0.
float LevelSuccessDialog::DoubledMultipe(float angle)
{
    const float a = angle <= 30 ? angle : 360 - angle;
    if (a <= 6.6f) return 2.0f;
    if (a <= 19) return 1.5f;
    if (a <= 30) return 1.2f;
    return 1.0f;
}

// Uses the same folding and zone limits as DoubledMultipe, so the two must change together. An
// angle of 350 folds to 10 and gives 25.
int LevelSuccessDialog::GetSpinDiamond(float angle)
{
    const float a = angle <= 30 ? angle : 360 - angle;
    if (a <= 6.6f) return 50;
    if (a <= 19) return 25;
    if (a <= 30) return 15;
    return 0;
}

int LevelSuccessDialog::MultipliedDiamonds(int base, int extra, float multi)
{
    // Halves go to the even number; an advert never pays less than the level already gave.
    const double raised = std::nearbyint(static_cast<double>(base + extra) * multi);
    // For 3 + 2 diamonds at 1.5 the product 7.5 rounds to 8; for 2 + 1 the product 4.5 rounds to
    // 4. The maximum guards against a multiplier below 1.
    return std::max(base + extra, static_cast<int>(raised));
}

bool LevelSuccessDialog::NeedGuide() const
{
    // The data is tested first because it is empty until the dialog has been opened. EndStep uses
    // the same limit of level 4.
    return data && data->levelNum < 4;
}

void LevelSuccessDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    const auto* d = framework::UserDataAs<LevelSuccessDialogData>(userData);
    data = d ? std::optional(*d) : std::optional(LevelSuccessDialogData{});
    // A flag left over from an earlier win would make CreditReward skip this one's payout.
    HasGotLevelReward = false;
    // Amounts still held from an interrupted flight would keep the shown balances too low.
    m_heldDiamonds = m_heldCoins = 0;
    isClosing = false;
    adGet = false;
    CheckActivityQueue().clear();
    rewardDiamondNum = data->RewardDiamondCount;
    ShowAmounts();
    if (Finger) Finger->SetActive(false);
    if (MoreButton) MoreButton->SetActive(true);
    UpdateActivityUIOnOpen();
    PlayStars();
    Scenes::ThreeMatchSoundManager::PlaySound("welldone");
    if (data->extraRewardDiamondCount > 0 && GetGameObject().ActiveInHierarchy())
    {
        // Hides the button areas during the count. The leave buttons also test the status, so the
        // dialog cannot be left until EndStep sets Continue.
        SwitchStatus(Status::Empty, false);
        StartRoutine(CountUp(data->extraRewardDiamondCount));
    }
    else
        EndStep(false);
}

void LevelSuccessDialog::ShowAmounts()
{
    // The two layouts exclude each other: without diamonds the large coin text is used, otherwise
    // the diamond text with the small coin text beside it.
    const bool onlyCoin = data->RewardDiamondCount < 1;
    if (OnlyCoinContain) OnlyCoinContain->SetActive(onlyCoin);
    if (CoinAndDiamondContain) CoinAndDiamondContain->SetActive(!onlyCoin);
    if (onlyCoin)
    {
        if (CoinText) CoinText->SetText(Plus(data->RewardCoinCount));
    }
    else
    {
        if (DiamondText) DiamondText->SetText(Plus(data->RewardDiamondCount));
        if (LittleCoinText) LittleCoinText->SetText(Plus(data->RewardCoinCount));
        // A win that pays no coins shows no "+0" beside its diamonds.
        const bool coins = data->RewardCoinCount > 0;
        if (MidCoinImage) MidCoinImage->GetGameObject().SetActive(coins);
        if (LittleCoinText) LittleCoinText->GetGameObject().SetActive(coins);
    }
}

void LevelSuccessDialog::PlayStars()
{
    // The stars drop in one after another, each with a little overshoot.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::Transform* star = stars[i].Get())
        {
            star->SetLocalScale({0, 0, 1});
            // Stops a drop left from an earlier opening, which would fight the new one over the
            // same scale.
            engine::Tweens::Kill(*star);
            // The delays are 0.25, 0.45 and 0.65 seconds for the first three stars, so the third
            // comes to rest one second in.
            engine::DOScale(*star, 1.0f, 0.35f)
                .SetDelay(0.25f + 0.2f * static_cast<float>(i))
                .SetEase(engine::Ease::OutBack)
                .SetTarget(*star);
        }
}

void LevelSuccessDialog::UpdateActivityUIOnOpen()
{
    if (valueBar) valueBar->SetActive(true);
}

engine::Routine LevelSuccessDialog::CountUp(int extra)
{
    co_await engine::WaitForSeconds(0.7);
    // Larger amounts tick faster to keep the wait short: 5 diamonds take 5 * 0.15 = 0.75 seconds,
    // 12 take 1.2 and 20 take 1.4.
    const double step = extra > 15 ? 0.07 : extra > 10 ? 0.1 : 0.15;
    if (MovesAddParticle) MovesAddParticle->SetActive(true);
    if (DiamondText)
    {
        engine::Transform& t = DiamondText->GetTransform();
        engine::Sequence s = engine::Tweens::Sequence();
        s.Append(engine::DOScale(t, 1.4f, 0.1f)).Append(engine::DOScale(t, 1.0f, 0.15f)).SetTarget(t);
    }
    const int from = rewardDiamondNum;
    // The pending reward gets its full value before the loop, so it never depends on how far the
    // text has counted. With 10 diamonds and 3 extra the text runs 11, 12, 13 while the reward is
    // already 13.
    rewardDiamondNum = data->RewardDiamondCount + extra;
    for (int n = from; n < rewardDiamondNum; ++n)
    {
        // Tested again in each round, because the text may have gone while the routine was
        // waiting.
        if (DiamondText) DiamondText->SetText(Plus(n + 1));
        co_await engine::WaitForSeconds(step);
    }
    if (DiamondText) DiamondText->SetText(Plus(rewardDiamondNum));
    co_await engine::WaitForSeconds(0.5);
    if (MovesAddParticle) MovesAddParticle->SetActive(false);
    EndStep(true);
}

// Both the count-up and an opening without extra diamonds end here. Bonus levels and levels from 4
// on get their buttons at once; earlier levels may fade them in and get the pointing finger half a
// second later.
void LevelSuccessDialog::EndStep(bool animate)
{
    if (data->bonusLevel || data->levelNum >= 4)
    {
        SwitchStatus(Status::Continue, false);
        return;
    }
    SwitchStatus(Status::Continue, animate);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(ShowFingerLater());
}

engine::Routine LevelSuccessDialog::ShowFingerLater()
{
    co_await engine::WaitForSeconds(0.5);
    if (Finger) Finger->SetActive(true);
}

// Shows the one button area that belongs to the status and hides the other two; Empty hides all
// three. The stored status is also what the leave buttons check before they act.
void LevelSuccessDialog::SwitchStatus(Status next, bool animate)
{
    status = next;
    const auto show = [](const engine::Ref<engine::GameObject>& go, bool on)
    {
        if (go) go->SetActive(on);
    };
    switch (next)
    {
    case Status::Empty:
        show(ContinueArea, false);
        show(DiamondAdBtnArea, false);
        show(CoinAdBtnArea, false);
        break;
    case Status::CoinAd:
        if (TitleImage) TitleImage->GetGameObject().SetActive(true);
        show(ContinueArea, false);
        show(DiamondAdBtnArea, false);
        show(CoinAdBtnArea, true);
        if (CoinAdText) CoinAdText->SetText(Quindle::GameText::Get(Quindle::TextId{10017}) + "  x2");
        break;
    case Status::DiamondAd:
        if (TitleImage) TitleImage->GetGameObject().SetActive(true);
        show(DiamondAdBtnArea, true);
        show(ContinueArea, false);
        show(CoinAdBtnArea, false);
        break;
    case Status::Continue:
        show(ContinueArea, true);
        show(NextButton, true);
        show(DiamondAdBtnArea, false);
        show(CoinAdBtnArea, false);
        if (animate && ContinueArea)
        {
            const std::vector<engine::ui::Graphic*> graphics =
                ContinueArea->GetComponentsInChildren<engine::ui::Graphic>();
            for (engine::ui::Graphic* g : graphics)
            {
                // Each graphic fades back to its own alpha, so a half-transparent one does not end
                // up opaque.
                const float target = g->color.a;
                g->color.a = 0;
                engine::DOFade(*g, target, 0.3f).SetTarget(*g);
            }
        }
        // Called last, when the areas are already switched and any fade has started.
        OnSwitchToContinue();
        break;
    }
}

void LevelSuccessDialog::CreditReward()
{
    if (HasGotLevelReward) return;
    // Set before paying, so a second call pays nothing.
    HasGotLevelReward = true;
    // Credited and saved before anything flies: a game killed during the flight keeps the reward.
    if (rewardDiamondNum > 0) Quindle::Rewards::Give("reward.level_win", rewardDiamondNum);
    if (data->RewardCoinCount > 0)
        Quindle::Rewards::Give(Quindle::Rewards::CashRow, data->RewardCoinCount,
                               Quindle::CoinTransferType::CandyGame);
}

void LevelSuccessDialog::FlyReward(std::function<void()> done)
{
    const int diamonds = rewardDiamondNum;
    const int coins = data->RewardCoinCount;
    // Credit and holding back happen within the same call, so no OnUpdate falls between them to
    // show the full balance before the icons fly.
    CreditReward();
    // The balances hold back what is in the air and count it up as the icons land.
    m_heldDiamonds = std::max(0, diamonds);
    m_heldCoins = std::max(0, coins);
    const engine::Ref<LevelSuccessDialog> self(this);
    // One count each for diamonds and coins. A kind with nothing to fly counts down at once, so
    // done still runs exactly once; with neither to fly it runs before this method returns.
    auto left = std::make_shared<int>(2);
    auto landed = [left, done]
    {
        if (--*left == 0 && done) done();
    };
    const int icons = Quindle::TrailEffectUI::KindOf(Quindle::TrailAnimationType::NotConsume).icons;
    // Gives the amount still in the air after the icon with zero-based index `arrived` has landed.
    // With 10 diamonds and 5 icons, index 0 leaves 8 and index 4 leaves 0. Multiplying before
    // dividing keeps small totals from rounding to nothing, and the trail kind must have at least
    // one icon.
    const auto countUp = [icons](int total, int arrived) { return total - total * (arrived + 1) / icons; };
    Quindle::TrailEffectUI* trails = Quindle::TrailEffectUI::Instance();
    if (diamonds > 0)
        trails->ShowDiamond(
            MidDiamondImage.Get(), GetTransform().Find("Panel/LeftBar/DiamondCurrentCell/Diamond"), false,
            [self, landed]
            {
                // Releases whatever is still held, whichever icon was last reported.
                if (self) self->m_heldDiamonds = 0;
                // Outside the test on purpose: the follow-up must run even if the dialog has gone,
                // or the player would be left without a way on.
                landed();
            },
            false,
            [self, diamonds, countUp](int arrived)
            {
                if (self) self->m_heldDiamonds = std::max(0, countUp(diamonds, arrived));
            });
    else
        landed();
    // The coins start from the picture that is on screen, which depends on the layout ShowAmounts
    // chose.
    engine::Transform* coinFrom =
        OnlyCoinContain && OnlyCoinContain->ActiveSelf() ? CoinBigImage.Get() : MidCoinImage.Get();
    if (coins > 0)
        trails->ShowCoin(
            coinFrom, GetTransform().Find("Panel/LeftBar/CoinCurrentCell/Coin"), false,
            [self, landed]
            {
                if (self) self->m_heldCoins = 0;
                landed();
            },
            true,
            [self, coins, countUp](int arrived)
            {
                if (self) self->m_heldCoins = std::max(0, countUp(coins, arrived));
            });
    else
        landed();
}

void LevelSuccessDialog::OnClickNextBtn()
{
    // Accepts a press only in the Continue status and before leaving has begun; isClosing, set
    // next, shuts out both leave buttons during the flight.
    if (status != Status::Continue || isClosing || m_weekendMultiplyAni) return;
    isClosing = true;
    // Copied out of the data, so it can still be called after the dialog has closed.
    const std::function<void()> next = data->NextCloseAction;
    // With the reward already credited there is nothing to fly, so the dialog closes and moves on
    // directly.
    if (HasGotLevelReward)
    {
        Close(true);
        if (next) next();
        return;
    }
    BeforeCoinAndDiamondAnim();
    const engine::Ref<LevelSuccessDialog> self(this);
    FlyReward(
        [self, next]
        {
            // A short moment on the filled counters, then on.
            Quindle::CoroutineHelper::Instance()->DoActionDelay(0.1f,
                                                                [self, next]
                                                                {
                                                                    // The dialog may vanish during the delay; closing is
                                                                    // then skipped, but the follow-up still runs.
                                                                    if (self) self->Close(true);
                                                                    if (next) next();
                                                                });
        });
}

void LevelSuccessDialog::BackToDressUp()
{
    if (status != Status::Continue || isClosing || m_weekendMultiplyAni) return;
    // Beyond the checks shared with OnClickNextBtn, either the continue area or the tap area must
    // be showing.
    if (!(ContinueArea && ContinueArea->ActiveSelf()) && !(TapToGetArea && TapToGetArea->ActiveSelf()))
        return;
    if (Finger) Finger->SetActive(false);
    isClosing = true;
    const std::function<void()> back = data->BackCloseAction;
    if (HasGotLevelReward)
    {
        Close(true);
        if (back) back();
        return;
    }
    BeforeCoinAndDiamondAnim();
    const engine::Ref<LevelSuccessDialog> self(this);
    // The same flight and short delay as for Next, ending in the follow-up that returns to the
    // world without touching the activity queue.
    FlyReward(
        [self, back]
        {
            Quindle::CoroutineHelper::Instance()->DoActionDelay(0.1f,
                                                                [self, back]
                                                                {
                                                                    if (self) self->Close(true);
                                                                    if (back) back();
                                                                });
        });
}

void LevelSuccessDialog::ClickDoubleBtn()
{
    if (m_weekendMultiplyAni || adGet || isClosing) return;
    // Freezes the angle at the press. The multiplier is worked out when the advert pays, and by
    // then currentAngle may have moved on.
    clickAdAngle = currentAngle;
    const engine::Ref<LevelSuccessDialog> self(this);
    Quindle::CPAdManager::Instance()->ShowRewardedAD(
        "zest_level_get_double_R", nullptr, nullptr, nullptr,
        [self](const std::string&, const sdk::ads::Reward&)
        {
            if (!self) return;
            const float multi = DoubledMultipe(self->clickAdAngle);
            // The experiment group decides what the advert multiplies: diamonds for Ref, otherwise
            // coins, in which case the combined layout is hidden as well.
            if (Quindle::ExperimentSwitches::Instance().PassLevelRewardGroup() == Quindle::SwitchGroup::Ref)
                self->AddValueMulti(true, multi, true);
            else
            {
                self->AddValueMulti(true, multi, false);
                if (self->CoinAndDiamondContain) self->CoinAndDiamondContain->SetActive(false);
            }
        },
        nullptr);
}

void LevelSuccessDialog::ClickNormalBtn()
{
    if (m_weekendMultiplyAni) return;
    // A multiplier of 1 leaves the level's diamonds plus the extra ones, and the false flag keeps
    // the advert button available.
    AddValueMulti(false, 1, true);
}

void LevelSuccessDialog::AddValueMulti(bool advert, float multi, bool isDiamond)
{
    adGet = advert;
    if (isDiamond)
    {
        // Starts from the level's own figures and not from the pending amount, so a repeated call
        // does not multiply an already raised reward.
        rewardDiamondNum = MultipliedDiamonds(data->RewardDiamondCount, data->extraRewardDiamondCount, multi);
        if (DiamondText) DiamondText->SetText(Plus(rewardDiamondNum));
    }
    else
    {
        // Coins are raised in place, so CreditReward reads the new figure. At 1.5, 25 coins make
        // 37.5 and round to 38.
        data->RewardCoinCount =
            std::max(data->RewardCoinCount,
                     static_cast<int>(std::nearbyint(static_cast<double>(data->RewardCoinCount) * multi)));
        // Both coin texts are written, so it does not matter which layout is showing.
        if (CoinText) CoinText->SetText(Plus(data->RewardCoinCount));
        if (LittleCoinText) LittleCoinText->SetText(Plus(data->RewardCoinCount));
    }
    // One advert per win.
    if (MoreButton) MoreButton->SetActive(!adGet);
    SwitchStatus(Status::Continue, false);
}

void LevelSuccessDialog::OnCoinAdBtnClick()
{
    const engine::Ref<LevelSuccessDialog> self(this);
    Quindle::CPAdManager::Instance()->ShowRewardedAD(
        "zest_bonus_coin_R", nullptr, nullptr, nullptr,
        [self](const std::string&, const sdk::ads::Reward&)
        {
            if (!self) return;
            // Doubled in the data itself, where FlyReward and CreditReward read it when the player
            // leaves.
            self->data->RewardCoinCount *= 2;
            if (self->CoinText) self->CoinText->SetText(Plus(self->data->RewardCoinCount));
            self->SwitchStatus(Status::Continue, false);
        },
        nullptr);
}

void LevelSuccessDialog::OnCoinNormalBtnClick()
{
    SwitchStatus(Status::Continue, false);
}

void LevelSuccessDialog::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    BaseDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    // The credit is already in the balance, so the part in the air is taken off: 120 diamonds with
    // 20 held show 100. The text is set only when it differs, which spares needless updates each
    // frame.
    if (const Quindle::UserProxy* user = ProxyManager::Get<Quindle::UserProxy>(); user && DiamondBalance)
        if (std::string shown = std::to_string(std::max(0, user->Diamond() - m_heldDiamonds));
            DiamondBalance->text != shown)
            DiamondBalance->SetText(std::move(shown));
    if (const Quindle::ItemProxy* items = ProxyManager::Get<Quindle::ItemProxy>(); items && CoinBalance)
    {
        engine::Decimal cash = items->ItemDecimalCount(1) - engine::Decimal(m_heldCoins);
        // Stops the display going below zero, for instance when cash is spent while coins are
        // still held.
        if (cash < engine::Decimal(0)) cash = engine::Decimal(0);
        // Compares the formatted text and not the number, as two amounts may format alike.
        if (std::string shown = Quindle::MathTool::TranslateDecimalNum(cash); CoinBalance->text != shown)
            CoinBalance->SetText(std::move(shown));
    }
}

} // namespace Pombrel::Game::Common
