// The life of a level: its start, the per-frame loop (input, hints, the no-move check, automatic play), the
// countdown of a timed level, every way it ends, and the reshuffle of a board without moves.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/StringEventCenter.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/levels/Match3Settings.h"
#include "game/match3/levels/PuzzleMatchManager.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"
#include "game/match3/scene/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

// Carries a level from loading to its result. OnSceneTransition stops the old routines and starts
// DelayStartGame, which leads through ResetLevelData and, perhaps after a goal dialog, to
// StartGame. Update then advances the pieces each frame and, while the procedure is Playing, reads
// input and runs the idle timers. CheckEndGame decides between a win and running out, and delayed
// routines open the matching dialog; Continue or LevelFail takes it from there. The procedure
// value guards these steps, so it must change in step with them.
const char* CandyGameScene::LevelResultName(LevelResult r)
{
    switch (r)
    {
    case CandyGameScene::LevelResult::Won:
        return "won";
    case CandyGameScene::LevelResult::OutOfMoves:
        return "out of moves";
    case CandyGameScene::LevelResult::Failed:
        return "failed";
    case CandyGameScene::LevelResult::None:
        break;
    }
    return "none";
}

// Static, so it outlives the reset of the level: LevelFail sets it and the next DoGoalAndGameGuide
// uses it up.
bool CandyGameScene::needShowNewGoalPopup = false;

// --- Start ---------------------------------------------------------------------------------------

void CandyGameScene::Start()
{
    m_started = true;
    // With this switch off, the scene stays idle until someone calls InitGameScene and
    // OnSceneTransition.
    if (!startOnSceneStart) return;
    InitGameScene();
    OnSceneTransition(true);
}

void CandyGameScene::InitGameScene()
{
    engine::Camera* camera = mainCamera ? mainCamera.Get() : engine::Camera::Main();
    if (!camera) return;
    camera->orthographicSize = MainCameraSize;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // On screens taller than 2:1 the view grows in height so that its width stays what it is at
    // 2:1. At 1080 x 2400 the ratio is 2.22 and the size is multiplied by 1.11. The width test
    // keeps a zero out of the division.
    if (w > 0 && h / w > 2) camera->orthographicSize = MainCameraSize * h / w * 0.5f;
}

void CandyGameScene::OnSceneTransition(bool active)
{
    isActiveScene = active;
    if (engine::Transform* root = rootObject.Get()) root->GetGameObject().SetActive(active);
    if (!active) return;
    // A full restart: whatever still runs for the old board ends here.
    StopAllRoutines();
    // Must come after StopAllRoutines, which would otherwise end the new start as well.
    StartRoutine(DelayStartGame());
}

engine::Routine CandyGameScene::DelayStartGame()
{
    co_await engine::WaitForEndOfFrame();
    // Done before the event goes out, so that listeners find the new level's state and not the old
    // one's.
    InitData();
    Quindle::StringEventCenter::Instance().Dispatch(Quindle::StringEventNames::GameSceneActive, nullptr,
                                                    nullptr);
    hasShowBallon = false;
}

void CandyGameScene::InitData()
{
    // A positive levelToLoad overrides the player's current level.
    currentSelectLevel = levelToLoad > 0 ? levelToLoad : PuzzleMatchManager::CurrentLevel();
    ResetLevelData();
}

// Puts all per-level state back to its start, then loads, builds and begins the level. Returns
// false when the level cannot be read or the board cannot be built; the procedure is then still
// NoStart, so Update takes no input.
bool CandyGameScene::ResetLevelData()
{
    SwitchProcedure(GameProcedure::NoStart);
    accSuggestedMatchTime = accCheckRegeneratingTime = accAutoTime = 0;
    consecutiveCascades = TotalSpawnMusicalNoteCnt = currentLimit = usePerform = movesUsed = 0;
    gameState.Reset();
    SkipRemainStepCount = 0;
    m_countdown.Stop();
    realLeftLimit = 0;
    drag = false;
    selectedTile.Reset();
    lastSelectedTile.Reset();
    lastOtherSelectedTile.Reset();
    HideSelection();
    needCreateCollectable = false;
    waitToCreateCollectable = 0;
    ClearFlag();
    operaType = OperationType::None;
    ClearSuggestedMatch();
    watchAdCountForMoreStepExp6 = currentContinueTimes = watchAdCountForMoreStep = 0;
    hasConsumedBooster = false;
    levelResult = LevelResult::None;
    openedForms.clear();
    updateTimer = updateEndTime = 0;
    needCheckFinish = hasHandleMatches = false;
    checkOnMoveEnd = true;
    usedRewardBoosters = 0;
    frameActionHelper.Clear();

    // Pieces still travelling on the old board have their tweens killed while the map can still
    // name them; clearing it first would leave those tweens running.
    for (auto& [id, path] : tilePathDic)
        if (Tile* t = path.tile.Get()) engine::DOKill(t->GetTransform());
    tilePathDic.clear();

    if (currentSelectLevel > 0 && (levelToLoad > 0 || !level))
    {
        LevelReadError error;
        if (!LoadLevel(currentSelectLevel, &error))
        {
            engine::Log::Error("CandyGameScene: level " + std::to_string(currentSelectLevel) +
                               " cannot be played: " + error.ToString());
            return false;
        }
    }
    // The hooks frame the build: this one runs with the level known but no new board yet,
    // onBoardBuilt once the pieces stand.
    if (onLevelLoaded) onLevelLoaded();
    if (!BuildBoard()) return false;
    if (onBoardBuilt) onBoardBuilt();

    MoreStepGoodIndex = MoreStepUseDiamondGoodIndex = AddStepCount = 0;
    if (currentSelectLevel > 0) Core::ThreeMatchLevelHelper::AddPlayTimes(currentSelectLevel);

    if (autoMatchEnabled)
    {
        // Set again here because ClearFlag above has wiped it.
        SetFlag(Flag::AutoMatch, true);
        engine::Time::SetTimeScale(5);
    }
    else
    {
        SetFlag(Flag::AutoMatch, false);
        // The time scale is global and outlasts a level, so ordinary play has to put it back after
        // an automatic run at 5.
        engine::Time::SetTimeScale(1);
    }
    DoGoalAndGameGuide();
    return true;
}

void CandyGameScene::DoGoalAndGameGuide()
{
    currentFailTimes = 0;
    if (!needShowNewGoalPopup)
    {
        StartGame();
        return;
    }
    // Cleared before the dialog opens, so a restart from within it does not ask for the dialog
    // again.
    needShowNewGoalPopup = false;
    OpenForm(LevelGoalDialogForm);
    // Until the goal dialog is wired in, nothing would ever press its play button.
    if (!onOpenForm) OnGoalDialogPlayClick();
}

void CandyGameScene::OnGoalDialogPlayClick()
{
    StartGame();
}

void CandyGameScene::StartGame()
{
    if (!level) return;
    // Limit and goal colours are filled in before the switch to Playing, as from then on Update
    // accepts moves.
    currentLimit = level->limit;
    UpdateLimitText();
    goalCandyColors.clear();
    for (const auto& goal : level->goals)
        if (goal && goal->Class() == GoalClass::CollectCandy)
            goalCandyColors.push_back(static_cast<const CollectCandyGoal*>(goal.get())->candyType);
    if (onGoalsChanged) onGoalsChanged();
    SwitchProcedure(GameProcedure::Playing);
    // Started after the switch to Playing, and the handle is kept so that EndGame can stop it.
    if (level->limitType == LimitType::Time) m_countdown = StartRoutine(Countdown());
}

// Takes a second off at the start of each round, not at its end. From 3 the display shows 2 at
// once, 1 after one second and 0 after two; CheckEndGame follows after the third.
engine::Routine CandyGameScene::Countdown()
{
    while (currentLimit > 0)
    {
        // The pause is looked at once a second, before the decrement, so paused time costs nothing
        // beyond the second already taken.
        co_await engine::WaitWhile(
            [this] { return GetFlag(Flag::OnCandyGuide) || CheckProcedure(GameProcedure::Pause); });
        --currentLimit;
        // Counts seconds in a timed level, where PerformMove counts moves in the other kind.
        ++usePerform;
        UpdateLimitText();
        co_await engine::WaitForSeconds(1.0);
    }
    CheckEndGame();
}

void CandyGameScene::UpdateLimitText()
{
    if (onLimitChanged) onLimitChanged();
}

// Switches only between Playing and Pause. A level that has not started or has ended is left
// alone, so unpausing cannot bring it back to life.
void CandyGameScene::PauseGame(bool pause)
{
    if (pause && CheckProcedure(GameProcedure::Playing))
        SwitchProcedure(GameProcedure::Pause);
    else if (!pause && CheckProcedure(GameProcedure::Pause))
        SwitchProcedure(GameProcedure::Playing);
}

// --- The frame -----------------------------------------------------------------------------------

void CandyGameScene::Update()
{
    if (!level || tiles.empty()) return;
    // These two run ahead of the Playing test, so queued actions and moving pieces carry on while
    // the level is paused, over or behind a popup.
    frameActionHelper.RunFrame();
    UpdateTileMove();

    if (!CheckProcedure(GameProcedure::Playing) || GetFlag(Flag::AwardBooster) || CurrentPopUpCount() > 0)
        return;

    if (GetFlag(Flag::OnBoosterMode))
        ClearSuggestedMatch();
    else
        HandleInput();

    const float dt = engine::Time::DeltaTime();
    // Both idle timers start over while the board is busy or in another mode, so they measure
    // unbroken quiet. This is also what lifts the parked no-move timer back to zero.
    if (GetFlag(Flag::OnCandyGuide) || GetFlag(Flag::OnBoosterMode) ||
        GetFlag(Flag::ExplodeColorBombWithBomb) || GetFlag(Flag::DropTile))
    {
        accSuggestedMatchTime = 0;
        accCheckRegeneratingTime = 0;
    }
    else
    {
        accSuggestedMatchTime += dt;
        accCheckRegeneratingTime += dt;
        if (accSuggestedMatchTime >= timeBetweenMatchSuggestions)
        {
            accSuggestedMatchTime = 0;
            HighlightRandomMatch(true, false);
        }
        if (accCheckRegeneratingTime >= timeBetweenCheckingRegeneration())
        {
            // Parked far below zero: the check runs once per idle period, until a move resets it.
            accCheckRegeneratingTime = -10000;
            HighlightRandomMatch(false, true);
        }
        // A press drops the hint even when it hits no piece, and the wait for the next begins
        // anew.
        if (engine::Input::GetMouseButtonDown(0)) ClearSuggestedMatch();
    }

    // Any of these states sends the timer back to zero, so automatic play acts only after
    // timeautoMatch seconds without them.
    if (GetFlag(Flag::OnBoosterMode) || GetFlag(Flag::StripedBombExplode) || GetFlag(Flag::DropTile) ||
        GetFlag(Flag::StartFlyTile) || GetFlag(Flag::ExpandCloud) || !GetFlag(Flag::AutoMatch))
        accAutoTime = 0;
    else
    {
        accAutoTime += dt;
        if (accAutoTime >= timeautoMatch)
        {
            accAutoTime = 0;
            FindMatchCandy();
        }
    }
}

int CandyGameScene::CurrentPopUpCount() const
{
    // With no openDialogCount hooked up, or in TestMode, the board counts as uncovered, so popups
    // do not hold up play.
    if (TestMode || !openDialogCount) return 0;
    return openDialogCount();
}

void CandyGameScene::OpenForm(int formId)
{
    engine::Log::Info("CandyGameScene opens form " + std::to_string(formId));
    // Noted even when no onOpenForm handler is bound; the list is emptied by ResetLevelData.
    openedForms.push_back(formId);
    if (onOpenForm) onOpenForm(formId);
}

void CandyGameScene::AnnounceLevelEnd(LevelResult result)
{
    // Stored before the callback, so a handler that reads levelResult sees the new value.
    levelResult = result;
    engine::Log::Info("CandyGameScene: level " + std::to_string(currentSelectLevel) + " " +
                      LevelResultName(result) + " after " + std::to_string(movesUsed) + " moves");
    if (onLevelEnd) onLevelEnd(result);
}

// --- The end -------------------------------------------------------------------------------------

bool CandyGameScene::GoalsComplete() const
{
    // No level means not complete, but a level with an empty goal list counts as complete, and so
    // does a null entry.
    if (!level) return false;
    return std::all_of(level->goals.begin(), level->goals.end(),
                       [this](const std::unique_ptr<CandyGoal>& g)
                       { return !g || g->IsComplete(gameState); });
}

void CandyGameScene::CheckEndGame()
{
    // The End test keeps a finished level from being finished twice. While pieces fall or matches
    // run the verdict waits, as the goals may still change.
    if (!level || Test_NoEndGame || GetFlag(Flag::AwardBooster) || CheckProcedure(GameProcedure::End) ||
        GetFlag(Flag::DropTile) || GetFlag(Flag::MatchCandy))
        return;
    // Must be set before the goals are asked, because they are judged from gameState.
    if (currentLimit == 0) gameState.consumeAllMoves = true;
    const bool complete = GoalsComplete();
    // The goals were judged just above, so a win on the last move stays a win. Limit 0 with goals
    // met leads to the win, limit 0 with goals open to the out-of-moves dialog, and limit 5 with
    // goals open to nothing.
    if (currentLimit == 0) EndGame();
    if (complete)
        GoalsCompleteDone();
    else if (CheckProcedure(GameProcedure::End))
        StartRoutine(OpenNoMovesOrTimePopupAsync());
}

void CandyGameScene::EndGame()
{
    SwitchProcedure(GameProcedure::End);
    m_countdown.Stop();
}

void CandyGameScene::GoalsCompleteDone()
{
    if (GetFlag(Flag::AutoMatch))
    {
        // Automatic play goes straight on with the next level.
        PuzzleMatchManager::SetCurrentLevel(currentSelectLevel + 1);
        SetFlag(Flag::StartFlyTile, false);
        if (levelToLoad > 0) levelToLoad = currentSelectLevel + 1;
        if (isActiveScene) OnSceneTransition(true);
        return;
    }
    EndGame();
    if (!TestMode)
    {
        // Raised only, never lowered, so replaying an early level leaves the record alone.
        if (PuzzleMatchManager::NoRepeatMaxCrossLevel() < currentSelectLevel)
            PuzzleMatchManager::SetNoRepeatMaxCrossLevel(currentSelectLevel);
        // Has to be read before OpenWinPopup moves the current level on; it is true when the level
        // just won was the player's current one.
        if (PuzzleMatchManager* manager = PuzzleMatchManager::Instance())
            manager->unlockedNextLevel = PuzzleMatchManager::CurrentLevel() == level->id;
    }
    // The remaining moves would turn into bonus candies first; that show comes with the level
    // screens, so the win dialog follows the usual delay.
    realLeftLimit = currentLimit;
    StartRoutine(OpenWinPopupAsync());
}

engine::Routine CandyGameScene::OpenWinPopupAsync()
{
    co_await engine::WaitForSeconds(endGamePopupDelay);
    OpenWinPopup();
}

void CandyGameScene::OpenWinPopup()
{
    currentFailTimes = 0;
    // When the next level is a bonus level, the stored current level stays where it is.
    if (!TestMode && !LevelConfigManager::NextLevelIsBonusLevel(currentSelectLevel))
        PuzzleMatchManager::SetCurrentLevel(currentSelectLevel + 1);
    // A fixed 3 is stored for a win, whatever is left of the limit.
    Core::Match3Settings::SetInt("level_stars_" + std::to_string(currentSelectLevel), 3);
    if (!TestMode) OpenForm(LevelSuccessDialogForm);
    AnnounceLevelEnd(LevelResult::Won);
}

engine::Routine CandyGameScene::OpenNoMovesOrTimePopupAsync()
{
    // The last move's matches have to be handled first; only then does the delay start.
    co_await engine::WaitUntil([this] { return hasHandleMatches; });
    co_await engine::WaitForSeconds(endGamePopupDelay + delayTime);
    // delayTime is extra waiting for this one occasion, so it is used up here.
    delayTime = 0;
    // Matches handled during the wait may have met the goals after all, so the win is checked once
    // more before the level counts as lost.
    if (GoalsComplete())
    {
        GoalsCompleteDone();
        co_return;
    }
    OpenNoMovesOrTimePopup();
}

void CandyGameScene::OpenNoMovesOrTimePopup()
{
    ++currentFailTimes;
    ++currentContinueTimes;
    if (!TestMode) OpenForm(ContinueStayDialogForm);
    AnnounceLevelEnd(LevelResult::OutOfMoves);
}

// Takes an ended level back into play. A timed level starts again with its full limit and a new
// countdown, and extraMove is not used; otherwise the moves are added to what is left, so 0 and 5
// give 5.
void CandyGameScene::Continue(int extraMove, bool /*fromGameOver*/)
{
    if (!level) return;
    levelResult = LevelResult::None;
    SwitchProcedure(GameProcedure::Playing);
    if (level->limitType == LimitType::Time)
    {
        currentLimit = level->limit;
        UpdateLimitText();
        m_countdown = StartRoutine(Countdown());
        return;
    }
    currentLimit += extraMove;
    // CheckEndGame set this when the limit hit zero; with moves in hand again it no longer holds.
    gameState.consumeAllMoves = false;
    UpdateLimitText();
}

// Counts the failure and restarts the level, this time with the goal dialog first.
void CandyGameScene::LevelFail()
{
    Core::ThreeMatchLevelHelper::AddFailTimes(currentSelectLevel);
    needShowNewGoalPopup = true;
    if (isActiveScene) OnSceneTransition(true);
}

// --- The stuck board -----------------------------------------------------------------------------

engine::Routine CandyGameScene::RegenerateLevel()
{
    // The board is untouched during this second, and the level is tested again after it because it
    // may have gone in the meantime.
    co_await engine::WaitForSeconds(1.0);
    if (!level) co_return;
    std::vector<int> plainCells;
    const int width = level->width;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < level->height; ++y)
        {
            Tile* piece = GetTile(x, y);
            const Candy* candy = piece ? piece->AsCandy() : nullptr;
            // Pieces that are no candies, and those behind a curtain, keep their places.
            if (!candy || IsTileCoverCurtain(x, y)) continue;
            // Names what the replacement must be, so a special comes back as a special: a vertical
            // striped candy is replaced by RandomVerticalStriped. An empty list marks a plain
            // candy, which gets an unrestricted new piece.
            std::vector<GeneratorType> kind;
            switch (piece->Kind())
            {
            case TileKind::StripedCandy:
                kind.push_back(static_cast<const StripedCandy*>(piece)->direction == StripeDirection::Vertical
                                   ? GeneratorType::RandomVerticalStriped
                                   : GeneratorType::RandomHorizontalStriped);
                break;
            case TileKind::WrappedCandy:
                kind.push_back(GeneratorType::RandomWrapped);
                break;
            case TileKind::ChangeableCandy:
                kind.push_back(GeneratorType::Changeable);
                break;
            case TileKind::FlyCandy:
                // Moves on to the next cell, not just out of the switch, so this piece stays as it
                // is.
                continue;
            default:
                break;
            }
            const std::size_t i = static_cast<std::size_t>(x + width * y);
            const bool plain = kind.empty();
            // The new piece takes the cell; the old one goes back to its pool.
            ReturnObject(piece);
            // The cell is emptied between the return of the old piece and the creation of the new
            // one, so it never refers to a pooled piece.
            tiles[i].Reset();
            CreateTile(x, y, true, plain ? nullptr : &kind);
            // Only cells free of vines, monsters and curtains qualify for the wrapped candy handed
            // out below.
            if (plain && !(i < vines.size() && vines[i]) && !(i < monsters.size() && monsters[i]) &&
                !(i < tileCurtainTag.size() && tileCurtainTag[i] != 0))
                plainCells.push_back(static_cast<int>(i));
        }
    // One of the plain cells, drawn at random, is replaced a second time by a wrapped candy. If no
    // cell qualified, the step is left out.
    if (!plainCells.empty())
    {
        const int i =
            plainCells[static_cast<std::size_t>(random.Range(0, static_cast<int>(plainCells.size())))];
        ReturnObjectIndex(i);
        tiles[static_cast<std::size_t>(i)].Reset();
        const std::vector<GeneratorType> wrapped{GeneratorType::RandomWrapped};
        CreateTile(i % width, i / width, true, &wrapped);
    }
    co_await engine::WaitForSeconds(0.1);
    // Lets HighlightRandomMatch run its no-move check again; until now the flag has kept a second
    // reshuffle from starting.
    SetFlag(Flag::RegeneratingBoard, false);
    // A shuffle can come out without a move as well; the no-move check must look again.
    accCheckRegeneratingTime = 0;
}

} // namespace Pombrel::Game::Scenes
