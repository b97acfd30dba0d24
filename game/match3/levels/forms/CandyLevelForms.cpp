// Which form each of the level scene's screens is, and what it is opened with.
#include "game/match3/levels/forms/CandyLevelForms.h"

#include "framework/ui/UIGroup.h"
#include "framework/ui/UIManager.h"
#include "game/core/UIServices.h"
#include "game/localization/GameText.h"
#include "game/match3/boosters/forms/BuyBoosterDialog.h"
#include "game/match3/levels/LevelSessionReport.h"
#include "game/match3/levels/forms/ContinueStayDialog.h"
#include "game/match3/levels/forms/LevelFailDialog.h"
#include "game/match3/levels/forms/LevelGoalDialog.h"
#include "game/match3/levels/forms/LevelSuccessDialog.h"
#include "game/match3/levels/forms/QuitGameDialog.h"
#include "game/match3/model/LevelSessionStats.h"
#include "game/match3/model/LevelTutorial.h"
#include "game/match3/model/LivesPort.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"
#include "game/ui/MessageManager.h"
#include "game/ui/SceneTransition.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/UIComponentExtend.h"

namespace Pombrel::Game::Common
{

using Quindle::UIFormType;
using Scenes::CandyGameScene;

namespace
{
void OpenWith(UIFormType form, framework::UserData data)
{
    if (framework::UIManager* ui = Quindle::UIServices::Get().ui)
        Quindle::UIComponentExtend::OpenUIForm(*ui, form, std::move(data), true);
}

void OpenFailDialog(int level)
{
    LevelFailDialogData data;
    data.levelNum = level;
    OpenWith(UIFormType::LevelFailDialog, framework::UserData(data));
}
} // namespace

void CandyLevelForms::Attach(CandyGameScene& scene)
{
    const engine::Ref<CandyGameScene> self(&scene);
    scene.listeners.onOpenForm = [self](UIFormType form)
    {
        if (self) Open(*self.Get(), form);
    };
    scene.listeners.openDialogCount = [] { return OpenDialogCount(); };
    scene.listeners.onLeaveToWorld = [](bool)
    { Quindle::SceneTransition::Instance()->PerformTransition("Scene.SuccessScene", 0.1f); };
    // Once the goals have been shown, the level's tutorial (when it has one) before play goes on.
    scene.listeners.onLevelGuide = [self](std::function<void(bool)> ended)
    {
        const CandyLevel* level = self ? self->board.level.get() : nullptr;
        const LevelTutorial& tutorials = LevelTutorial::Get();
        if (!level || !tutorials.show)
        {
            if (ended) ended(false);
            return;
        }
        tutorials.show(level->levelType, self->currentSelectLevel, level->guideID,
                       [ended](bool shown)
                       {
                           if (ended) ended(shown);
                       });
    };
    // A level that cannot be read is never played as an empty board: the player is told and taken back.
    scene.listeners.onLevelUnreadable = [](const std::string&)
    {
        Quindle::MessageManager::Instance().Toast(Quindle::GameText::Get(Quindle::TextId{59037}));
        LevelSuccessDialog::OnCollectItemGoalDlgCloseClick();
    };
}

int CandyLevelForms::WinDiamonds(const CandyGameScene& scene)
{
    const int coins =
        CandyGameState::Read(scene.counters.gameState.collectedDroppableBlocks, DroppableBlockType::Coin);
    return Core::ThreeMatchLevelHelper::CoinsToDiamonds(coins);
}

void CandyLevelForms::Open(CandyGameScene& scene, UIFormType form)
{
    const int level = scene.currentSelectLevel;
    const engine::Ref<CandyGameScene> self(&scene);
    switch (form)
    {
    case UIFormType::LevelGoalDialog:
    case UIFormType::BonusLevelDialog:
    {
        // A restart inside the level: the goals again, and Play starts the board that is already built.
        LevelGoalDialogData data;
        data.levelNum = level;
        data.source = "restart";
        data.sourceType = 2;
        data.playAction = [self]
        {
            if (self) self->OnGoalDialogPlayClick();
        };
        data.closeAction = [] { LevelSuccessDialog::OnCollectItemGoalDlgCloseClick(); };
        OpenWith(form, framework::UserData(std::move(data)));
        return;
    }
    case UIFormType::LevelSuccessDialog:
    {
        const int diamonds = WinDiamonds(scene);
        LevelSessionStats::leftLimit = scene.counters.realLeftLimit;
        LevelSessionReport::ReportLevelEnd(1, diamonds);
        // The bonus flag is the level's own: the first levels' win shows the finger on its button.
        const bool bonus = scene.IsBonusLevel();
        LevelSuccessDialog::OpenLevelSuccessPopup(
            level, static_cast<int>(bonus ? LevelType::Bonus : LevelType::Normal),
            scene.counters.realLeftLimit, 0, diamonds, 0, bonus);
        return;
    }
    case UIFormType::QuitGameDialog:
    {
        Quindle::QuitGameDialogData data;
        data.levelNum = level;
        data.levelType = static_cast<int>(scene.IsBonusLevel() ? LevelType::Bonus : LevelType::Normal);
        // Leaving a level loses it, as the dialog's heart says.
        data.ConfirmBlock = [self]
        {
            if (LivesPort* lives = LivesPort::Get()) lives->CheckThreeMatchGameFail();
            LevelSessionReport::ReportLevelEnd(2, 0);
            if (self) self->OnBackButtonClick();
        };
        OpenWith(form, framework::UserData(std::move(data)));
        return;
    }
    case UIFormType::ContinueStayDialog:
    {
        ContinueStayData data;
        data.buttonShow = ContinueStayData::ButtonShow::AdOrDiamondButton;
        data.pageStatus = ContinueStayData::PageStatus::AddStep;
        data.showBottomCard = true;
        // Turning the offer down is losing the level: the fail dialog says so and offers another try.
        data.CloseAction = [level] { OpenFailDialog(level); };
        OpenWith(form, framework::UserData(std::move(data)));
        return;
    }
    case UIFormType::LevelFailDialog:
        OpenFailDialog(level);
        return;
    case UIFormType::BuyBoosterDialog:
    {
        BuyBoosterDialogData data;
        data.levelNum = level;
        data.boosterType = scene.boosters.wantedBooster;
        data.OpenFrom = OpenBuyBoosterDialogSource::CandyGameBoard;
        const CandyBoosterType bought = data.boosterType;
        data.successAction = [self, bought]
        {
            // The bought booster flies onto its button while the board holds still.
            if (self) self->boosters.PlayAddBoosterAnimation({bought}, {});
        };
        OpenWith(form, framework::UserData(std::move(data)));
        return;
    }
    default:
        OpenWith(form, {});
        return;
    }
}

int CandyLevelForms::OpenDialogCount()
{
    framework::UIManager* ui = Quindle::UIServices::Get().ui;
    if (!ui) return 0;
    int count = 0;
    for (framework::UIFormLogic* form : ui->GetAllLoadedUIForms())
    {
        const int id = Quindle::UGuiForm::FormIdOfAssetName(form->UIFormAssetName());
        const Quindle::DRUIForm* row = Quindle::UIComponentExtend::GetFormRow(id);
        if (!row || id == Quindle::ToInt(UIFormType::GlobalToast)) continue;
        if (Quindle::UIComponentExtend::GroupNameOf(*row).rfind("Dialog", 0) == 0) ++count;
    }
    // The cover of a scene change holds the board too.
    if (Quindle::UIComponentExtend::HasUIForm(*ui, UIFormType::UILaunchCandy)) ++count;
    return count;
}

} // namespace Pombrel::Game::Common
