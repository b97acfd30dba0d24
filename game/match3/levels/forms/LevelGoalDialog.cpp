// The goal dialog: the level's goals, the board boosters, Play and Close.
#include "game/match3/levels/forms/LevelGoalDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ObjectExtensions.h"
#include "game/core/UIServices.h"
#include "game/localization/GameText.h"
#include "game/match3/boosters/BoardBoosterBtn.h"
#include "game/match3/hud/GoalIcon.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/FormDelayExtensions.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/LevelFormLayout.h"

namespace Pombrel::Game::Common
{

// Presents a level about to be played and passes the player's answer to the opener's callbacks.
// Initialisation records where the movable parts rest; opening puts them back, clears the old goal
// icons and loads the level into the title, goal row and panel height. Play stores the chosen
// boosters in the static booster inventory before it runs the opener's action, so the level can
// pick them up. Opening also writes state outside the dialog: the manager's last selected level
// and the scene's showAgain flag.
void LevelGoalDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    if (warningArea)
        if (auto* r = warningArea->GetComponent<engine::ui::RectTransform>())
            waringPos = r->GetAnchoredPosition();
    if (TargetContain)
        if (auto* r = TargetContain->GetComponent<engine::ui::RectTransform>())
            targetContainPos = r->GetAnchoredPosition();
}

void LevelGoalDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    const auto* d = framework::UserDataAs<LevelGoalDialogData>(userData);
    // Without matching data the dialog opens on a default record: level 0 and no callbacks.
    data = d ? std::optional(*d) : std::optional(LevelGoalDialogData{});
    m_playing = false;
    // The icons of an earlier opening go at once, inactive ones too.
    if (engine::Transform* group = goalGroup.Get())
        Quindle::ObjectExtensions::DestroyAllChildrenImmediate(*group);
    // Must follow the clearing above, because it adds goal icons and removes none.
    LoadLevelData(data->levelNum);
    if (TargetContain)
    {
        if (auto* r = TargetContain->GetComponent<engine::ui::RectTransform>())
            r->SetAnchoredPosition(targetContainPos);
        TargetContain->SetActive(true);
    }
    if (TitleContentObj) TitleContentObj->SetActive(true);
    if (panel) panel->SetLocalPosition({0, 0, 0});
    Quindle::AnalyticsEvents::RecordMatch3Entrance(data->sourceType, "show");
}

void LevelGoalDialog::SetPanelHeight(float height)
{
    if (!panelRectTran) return;
    // Changes the height and keeps the width. A height of 322 gives 322 * 3.3 = 1062.6 units, and
    // 344 gives 1135.2.
    if (auto* r = panelRectTran->GetGameObject().GetComponent<engine::ui::RectTransform>())
        r->SetSizeDelta({r->GetSizeDelta().x, height * PanelUnitsPerHeight});
}

void LevelGoalDialog::LoadLevelData(int levelNum)
{
    currentLevel = levelNum;
    // The level shown is the one the boosters, offers and the level scene go by.
    if (PuzzleMatchManager* manager = PuzzleMatchManager::Instance()) manager->lastSelectedLevel = levelNum;
    // The result may be null; the goal row then stays empty and the level counts as not bonus.
    CurrentLevelData = LevelConfigManager::LoadLevel(levelNum);
    if (CurrentLevelData && goalGroup)
    {
        for (const auto& goal : CurrentLevelData->goals)
            if (goal) GoalIcon::Create(goalGroup->GetGameObject(), 170).Fill(goal.get(), levelNum);
        // Arranging comes after the loop, once the icons to be placed exist.
        LevelFormLayout::ArrangeRow(*goalGroup, 190);
    }
    if (levelText)
        levelText->SetText(Quindle::GameText::Get(Quindle::TextId{20051}) + " " + std::to_string(levelNum));
    if (warningArea)
    {
        if (auto* r = warningArea->GetComponent<engine::ui::RectTransform>())
            r->SetAnchoredPosition(waringPos);
        warningArea->SetActive(false);
    }
    // The normal height is set first, and the showAgain branch below replaces it with the taller
    // one.
    SetPanelHeight(GetDialogHeight(false));
    if (Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
        scene && scene->counters.showAgain)
    {
        if (warningArea) warningArea->SetActive(false);
        SetPanelHeight(GetDialogHeight(true));
        // The flag works for one opening: cleared here, it leaves the next one at the normal
        // height.
        scene->counters.showAgain = false;
    }
    const bool bonus = CurrentLevelData && CurrentLevelData->levelType == LevelType::Bonus;
    if (boosterArea) boosterArea->SetActive(!bonus);
    // Runs after lastSelectedLevel has been set, so the buttons refresh against the level now
    // shown.
    for (auto& button : boardBoosters)
        if (button) button->RefreshStatus();
}

std::vector<CandyBoosterType> LevelGoalDialog::ChosenBoardBoosters(bool bonusLevel)
{
    std::vector<CandyBoosterType> chosen;
    if (bonusLevel || !BoosterInventory::IsBoardBoosterUnlocked()) return chosen;
    // A booster must be both switched on and in stock. With horizontal and colour bombs in use and
    // counts of 2 and 0, the result holds just the horizontal one.
    for (CandyBoosterType type : {CandyBoosterType::BoardHorizontalBomb, CandyBoosterType::BoardRoundBomb,
                                  CandyBoosterType::BoardColorBomb})
        if (BoosterInventory::IsBoosterInUse(type) && BoosterInventory::GetBoosterCount(type) > 0)
            chosen.push_back(type);
    return chosen;
}

void LevelGoalDialog::OnPlayButtonPressed()
{
    if (m_playing) return;
    // Set before the one-frame wait, so a second press during that frame does not queue a second
    // Play.
    m_playing = true;
    // The press is answered a frame later, once the buttons have shown it.
    Quindle::FormDelayExtensions::WaitFramesThen(*this, 1, [this] { Play(); });
}

void LevelGoalDialog::Play()
{
    // A copy, so the callback and source type stay usable whatever the action or the close does to
    // the dialog.
    const LevelGoalDialogData d = data.value_or(LevelGoalDialogData{});
    // What the buttons chose goes with the level; the five extra moves of a running timer too.
    const bool bonus = CurrentLevelData && CurrentLevelData->levelType == LevelType::Bonus;
    // Has to be stored before playAction runs, since that action sets the level going.
    BoosterInventory::selectedBoardBoosters = ChosenBoardBoosters(bonus);
    // Assigned in both cases, so a gift left pending earlier is withdrawn when the timer has run
    // out or the level is a bonus one.
    BoosterInventory::pendingFiveStepGift =
        !bonus && BoosterInventory::GetBoosterLeftSeconds(CandyBoosterType::Step5) > 0;
    if (d.playAction) d.playAction();
    if (framework::UIManager* ui = Quindle::UIServices::Get().ui)
        Quindle::UIComponentExtend::CloseUIForm(*ui, *this);
    Quindle::AnalyticsEvents::RecordMatch3Entrance(d.sourceType, "play");
}

void LevelGoalDialog::OnCloseButtonPressed()
{
    const LevelGoalDialogData d = data.value_or(LevelGoalDialogData{});
    if (framework::UIManager* ui = Quindle::UIServices::Get().ui)
        Quindle::UIComponentExtend::CloseUIForm(*ui, *this);
    // Runs after the close request, whereas Play runs its action before it.
    if (d.closeAction) d.closeAction();
    Quindle::AnalyticsEvents::RecordMatch3Entrance(d.sourceType, "cancel");
}

} // namespace Pombrel::Game::Common
