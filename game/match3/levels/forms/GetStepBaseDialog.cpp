// Paying for more moves and handing them to the level.
#include "game/match3/levels/forms/GetStepBaseDialog.h"

#include "game/core/ProxyManager.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/model/LevelSessionStats.h"
#include "game/match3/model/LevelStrategyManager.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/widgets/TrailEffectUI.h"

namespace Pombrel::Game::Common
{

// Takes the payment for more moves and hands the moves and boosters to the level. An advert pays
// out from its reward callback, diamonds from the callback of the spend, and both end in
// OnRewardExtraStep. These callbacks can run long after the press, so they hold references and
// test them first. The offer is a single static model shared by every user of this base; it
// outlives the form, which lets the payout read its boosters after the form has been closed.
GetMoreStepGoodsModel& GetStepBaseDialog::GoodModel()
{
    static GetMoreStepGoodsModel model;
    return model;
}

void GetStepBaseDialog::SetGameScene(Scenes::CandyGameScene* scene)
{
    candyGameScene = scene;
}

void GetStepBaseDialog::SetDiamondFromAndTo(engine::Transform* from, engine::Transform* to)
{
    diamondFrom = from;
    diamondTo = to;
}

void GetStepBaseDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    const PuzzleMatchManager* manager = PuzzleMatchManager::Instance();
    // A last selected level above 0 is used as it is, so 12 gives level 12; with 0, or with no
    // manager, the current level is used.
    level = manager && manager->lastSelectedLevel > 0 ? manager->lastSelectedLevel
                                                      : PuzzleMatchManager::CurrentLevel();
    const auto file = LevelConfigManager::LoadLevel(level);
    // A level that could not be loaded is labelled normal.
    levelType = file && file->levelType == LevelType::Bonus ? "bonus_level" : "normal_level";
    candyGameScene = Scenes::CandyGameScene::Instance();
    // The number of the payout this form could bring: 1 in a level with no added moves yet, 3
    // after two payouts. Without a scene it is 1.
    RecordContent = (candyGameScene ? candyGameScene->counters.AddStepCount : 0) + 1;
    extraStepForDiamond = GoodModel().StepCount;
    hasBuy = false;
}

void GetStepBaseDialog::HandleAdButtonPressLogic(PressFrom pressFrom, std::function<void()> onSuccess)
{
    Scenes::ThreeMatchSoundManager::PlaySound("Button");
    // The form may be gone when the advert ends; the callback then returns without giving
    // anything.
    const engine::Ref<GetStepBaseDialog> self(this);
    Quindle::CPAdManager::Instance()->ShowRewardedAD(
        AdPlacement, nullptr, nullptr, nullptr,
        [self, pressFrom, onSuccess](const std::string&, const sdk::ads::Reward&)
        {
            if (!self) return;
            if (Scenes::CandyGameScene* scene = self->candyGameScene.Get())
                ++scene->counters.watchAdCountForMoreStepExp6;
            self->OnRewardExtraStep("ad", pressFrom == PressFrom::Self, 0);
            if (onSuccess) onSuccess();
        },
        nullptr);
}

void GetStepBaseDialog::HandleBuyButtonPressLogic(PressFrom pressFrom, std::function<void()> onSuccess)
{
    Scenes::ThreeMatchSoundManager::PlaySound("Button");
    // Read once at the press, so the amount tested now, tested again on arrival and spent is the
    // same even if the shared offer changes during the flight.
    const int price = GoodModel().DiamondCount;
    const Quindle::UserProxy* user = Quindle::ProxyManager::Get<Quindle::UserProxy>();
    if (!user || user->Diamond() < price || hasBuy) return;
    const engine::Ref<GetStepBaseDialog> self(this);
    PayDiamondAnim(
        [self, price, pressFrom, onSuccess]
        {
            // The moves are given only for diamonds that are still there to take.
            if (!self || !Quindle::Rewards::CanPay(Quindle::Currency::Diamonds, price)) return;
            Quindle::Rewards::TrySpend(
                Quindle::Currency::Diamonds, price, Quindle::DiamondTransferType::Undefine,
                [self, price, pressFrom]
                {
                    if (self) self->OnRewardExtraStep("diamond", pressFrom == PressFrom::Self, price);
                });
            if (onSuccess) onSuccess();
        });
}

void GetStepBaseDialog::PayDiamondAnim(std::function<void()> completion)
{
    if (hasBuy) return;
    // Set before the flight starts: from here on another diamond press returns early, and so does
    // the continue dialog's TryCloseDlg.
    hasBuy = true;
    // The diamonds leave the counter for the offer; the moves and the price change hands together when they
    // arrive (a game killed in between has paid nothing and lost nothing).
    Quindle::TrailEffectUI::Instance()->ShowDiamond(diamondFrom.Get(), diamondTo.Get(), true,
                                                    std::move(completion), true);
}

void GetStepBaseDialog::OnRewardExtraStep(const std::string& source, bool closeSelf, int /*diamondCount*/)
{
    // True when the press came from the form's own button. The shared offer and the scene remain
    // in use after the close.
    if (closeSelf)
    {
        hasBuy = false;
        Close(true);
    }
    const int steps = GetExtraStep(source);
    if (Scenes::CandyGameScene* scene = candyGameScene.Get())
    {
        // The first moves bought in a level count for the difficulty.
        if (scene->counters.AddStepCount == 0) LevelStrategyManager::Instance().UpdateUserPowerOnAddStep();
        LevelSessionStats::CountExtraSteps(steps);
        // Play continues from the animation's callback. It holds the scene and the number of steps
        // rather than the dialog, which may already be closed by then.
        const engine::Ref<Scenes::CandyGameScene> sceneRef(scene);
        scene->PlayAddStepsAndBoosterAnimation(
            GoodModel().BoosterTypes, steps,
            [sceneRef, steps]
            {
                if (sceneRef) sceneRef->Continue(steps, true);
            },
            true);
        // These counters choose the next offer: after an advert and then a diamond payout,
        // MoreStepGoodIndex is 2 and MoreStepUseDiamondGoodIndex is 1. AddStepCount must go up
        // only after the test for 0 above, or the first payout would not be recognised.
        ++scene->counters.MoreStepGoodIndex;
        ++scene->counters.AddStepCount;
        if (source == "diamond") ++scene->counters.MoreStepUseDiamondGoodIndex;
    }
}

} // namespace Pombrel::Game::Common
