// The scene controller: its parts, the live instance, the build of a board and the life of a level (its
// start, the per-frame loop, the countdown of a timed level and every way it ends).
#include "game/match3/scene/CandyGameScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/time/Time.h"
#include "game/core/CoroutineHelper.h"
#include "game/core/StringEventCenter.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/LevelFiles.h"
#include "game/match3/model/LevelSessionStats.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/pieces/MatchGrid.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"
#include "game/ui/BackKey.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// The static lives inside the function, so it is constructed on first use and does not depend on
// the order in which other files' globals are set up.
engine::Ref<CandyGameScene>& LiveScene()
{
    static engine::Ref<CandyGameScene> instance;
    return instance;
}
} // namespace

// The parts reach one another through m_turn, whose fields are filled by position: a new entry
// must stand at the same place here and in its type. Members are constructed in the order the
// class declares them, not the order of this list, so a part's constructor may keep m_turn but
// must not call parts that are not constructed yet.
CandyGameScene::CandyGameScene()
    : m_turn{board, flags,   counters,    factory,     gravity,   matches, explosions,        input, boosters,
             hints, flights, blockerHits, goalTargets, spawned,   bonus,   inhabitants,       props, popups,
             goods, floors,  combos,      guide,       listeners, random,  frameActionHelper, *this, *this},
      factory(m_turn), gravity(m_turn), matches(m_turn), explosions(m_turn), input(m_turn), boosters(m_turn),
      hints(m_turn), flights(m_turn), blockerHits(m_turn), goalTargets(m_turn), bonus(m_turn), props(m_turn),
      goods(m_turn), floors(m_turn), combos(m_turn), guide(m_turn), spawned(m_turn), inhabitants(m_turn)
{
}

// Null before a scene has awoken and after the live one is destroyed, so callers have to test it.
CandyGameScene* CandyGameScene::Instance()
{
    return LiveScene().Get();
}

void CandyGameScene::ReadCells(Common::MatchGrid& grid) const
{
    grid.Read(board);
}

// Null when the scene has no tile pool.
Common::Tile* CandyGameScene::SpawnColorBomb()
{
    TilePool* pools = factory.tilePool.Get();
    return pools ? factory.Spawn(pools->colorBombPool.Get(), "colour bomb") : nullptr;
}

// None leaves the switch and shares the last return with any value outside the enum.
const char* CandyGameScene::LevelResultName(LevelResult r)
{
    switch (r)
    {
    case LevelResult::Won:
        return "won";
    case LevelResult::OutOfMoves:
        return "out of moves";
    case LevelResult::Failed:
        return "failed";
    case LevelResult::None:
        break;
    }
    return "none";
}

// Static so that it outlasts the reset of a level: LevelFail sets it, the restarted level's
// DoGoalAndGameGuide reads and clears it.
bool CandyGameScene::needShowNewGoalPopup = false;

void CandyGameScene::DelayAction(float duration, std::function<void()> action)
{
    if (!action) return;
    const engine::Ref<CandyGameScene> self(this);
    // The action belongs to the board of this moment. If it is queued at serial 4 and BuildBoard
    // moves on to 5 before the delay is over, the numbers differ and the action is dropped instead
    // of touching the new board's tiles.
    const unsigned serial = m_boardSerial;
    Quindle::CoroutineHelper::Instance()->DoActionDelay(duration,
                                                        [self, serial, action = std::move(action)]
                                                        {
                                                            if (self && self->BoardSerial() == serial)
                                                                action();
                                                        });
}

// The scene that awakes last becomes the live one, even while an older one still exists. OnDestroy
// takes account of that.
void CandyGameScene::Awake()
{
    LiveScene() = engine::Ref<CandyGameScene>(this);
    SetLive(this);
    SetPlaying(this);
    // A pool that was assigned beforehand is kept. Otherwise it is looked up among the children,
    // inactive ones included, and BuildBoard refuses to run if none is found.
    if (!factory.tilePool) factory.tilePool = GetGameObject().GetComponentInChildren<TilePool>(true);
    // The back key with nothing open over the board asks whether to quit, as the corner's quit does; not
    // while the level ends or its moves are turned into specials.
    const engine::Ref<CandyGameScene> self(this);
    m_backKey = Quindle::BackKey::Instance()->SetScreenBack(
        [self]
        {
            if (self && self->CheckProcedure(GameProcedure::Playing) && self->CurrentPopUpCount() == 0 &&
                !self->GetFlag(Flag::AwardBooster))
                self->OpenQuitGameDialog();
        });
}

void CandyGameScene::OnDestroy()
{
    // The handle from Awake removes just this scene's handler. HasInstance is asked first because
    // the back key object may already be gone at shutdown.
    if (Quindle::BackKey::HasInstance()) Quindle::BackKey::Instance()->RemoveScreenBack(m_backKey);
    // The goals-first request is for this scene's next game; a level entered later from the world has
    // shown its goal dialog already.
    needShowNewGoalPopup = false;
    // If a newer scene has taken over in the meantime, its registration must stay, so the live
    // pointers are cleared only by the scene they name.
    if (Instance() == this)
    {
        LiveScene().Reset();
        SetLive(nullptr);
        SetPlaying(nullptr);
    }
}

// --- Procedure -----------------------------------------------------------------------------------

void CandyGameScene::SwitchProcedure(GameProcedure procedure)
{
    // Each reset asks for the phase the level is already in; only a real step is worth a line.
    if (procedure == gameProcedure) return;
    engine::Log::Info("CandyGameScene procedure " + std::to_string(static_cast<int>(gameProcedure)) + " -> " +
                      std::to_string(static_cast<int>(procedure)));
    gameProcedure = procedure;
}

bool CandyGameScene::IsBonusLevel() const
{
    return board.level && board.level->levelType == Common::LevelType::Bonus;
}

// The moves to display, or -1 for a timed level. Once the counter is used up it falls back on
// realLeftLimit, which GoalsCompleteDone stores at the win: if 5 moves were left and the bonus has
// spent them, this still gives 5.
int CandyGameScene::GetMoveCount() const
{
    if (board.level && board.level->limitType == LimitType::Time) return -1;
    const int moves = counters.moves.Left() < 1 ? counters.realLeftLimit : counters.moves.Left();
    return std::max(0, moves);
}

// --- The board -----------------------------------------------------------------------------------

bool CandyGameScene::LoadLevel(int levelNumber, LevelReadError* error)
{
    // The number is stored even if reading fails, so that messages about the failure can name the
    // level. In that case board.level is left null.
    currentSelectLevel = levelNumber;
    board.level = levelFolder.empty() ? LevelFiles::LoadLevel(levelNumber, error)
                                      : LevelFiles::LoadLevelFile(levelFolder, levelNumber, error);
    return board.level != nullptr;
}

// Turns the loaded level into tiles. It needs a level and a tile pool and returns false without
// changing anything when one is missing. The listeners are not told here; ResetLevelData does that
// around the call.
bool CandyGameScene::BuildBoard()
{
    if (!board.level)
    {
        engine::Log::Error("CandyGameScene: no level to build a board from");
        return false;
    }
    if (!factory.tilePool)
    {
        engine::Log::Error("CandyGameScene: no tile pool");
        return false;
    }
    // From here on, actions queued by DelayAction for the previous board no longer run.
    ++m_boardSerial;
    gameProcedure = GameProcedure::NoStart;
    hints.accSuggestedMatchTime = hints.accCheckRegeneratingTime = accAutoTime = 0;
    matches.consecutiveCascades = 0;
    counters.ResetForBoard();
    flags.Clear();
    input.operaType = OperationType::None;
    // Paths, flights and goal positions refer to the old board's tiles and cells, so they are
    // emptied before the factory lays out the new ones.
    gravity.ClearPaths();
    flights.Clear();
    goods.Reset();
    goalTargets.needBoneCansGoalPos.clear();
    goalTargets.needToteBagBlockGoalPos.clear();
    factory.BuildBoard();
    return true;
}

// --- Start ---------------------------------------------------------------------------------------

void CandyGameScene::Start()
{
    m_started = true;
    // With startOnSceneStart off nothing is loaded here, and whoever owns the scene starts it by
    // hand.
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
    // On screens taller than 2 to 1 the size grows with the ratio, which keeps the visible width
    // constant. At 1080 by 2400 the ratio is 2.22 and the size 1.11 times the usual one.
    if (w > 0 && h / w > 2) camera->orthographicSize = MainCameraSize * h / w * 0.5f;
}

// With true this restarts the level from scratch; with false it hides the board's root and leaves
// the routines as they are.
void CandyGameScene::OnSceneTransition(bool active)
{
    isActiveScene = active;
    if (engine::Transform* root = board.rootObject.Get()) root->GetGameObject().SetActive(active);
    if (!active) return;
    // A full restart: whatever still runs for the old board ends here.
    StopAllRoutines();
    StartRoutine(DelayStartGame());
}

engine::Routine CandyGameScene::DelayStartGame()
{
    // A restart can be asked for in the middle of a frame. Waiting for its end lets the rest of
    // that frame finish with the old board before it is replaced.
    co_await engine::WaitForEndOfFrame();
    InitData();
    Quindle::StringEventCenter::Instance().Dispatch(Quindle::StringEventNames::GameSceneActive, nullptr,
                                                    nullptr);
    counters.hasShowBallon = false;
    if (listeners.onDismissBallon) listeners.onDismissBallon();
}

// A positive levelToLoad takes precedence over the player's stored current level.
void CandyGameScene::InitData()
{
    currentSelectLevel = levelToLoad > 0 ? levelToLoad : PuzzleMatchManager::CurrentLevel();
    ResetLevelData();
}

// The order matters: old state is cleared, the level is read, onLevelLoaded lets the view place
// the board's centre, the tiles are built, and onBoardBuilt lets the view draw around them.
// Returns false if the level cannot be read or built, and the procedure then stays at NoStart.
bool CandyGameScene::ResetLevelData()
{
    SwitchProcedure(GameProcedure::NoStart);
    hints.accSuggestedMatchTime = hints.accCheckRegeneratingTime = accAutoTime = 0;
    matches.consecutiveCascades = 0;
    counters.ResetForLevel();
    // A countdown left from the last attempt would go on taking seconds from the new level's
    // counter.
    m_countdown.Stop();
    input.Reset();
    combos.Reset();
    bonus.Reset();
    goods.Reset();
    props.Reset();
    inhabitants.OnMove();
    boosters.DisableBoosterMode();
    guide.Reset();
    boosters.usedBoosters = 0;
    factory.needCreateCollectable = false;
    factory.waitToCreateCollectable = 0;
    flags.Clear();
    input.operaType = OperationType::None;
    hints.ClearSuggestedMatch();
    levelResult = LevelResult::None;
    openedForms.clear();
    input.checkOnMoveEnd = true;
    frameActionHelper.Clear();
    gravity.Reset();

    // With a number of 0 or less nothing is read, and a level already placed in board.level is
    // used as it is.
    if (currentSelectLevel > 0 && (levelToLoad > 0 || !board.level))
    {
        LevelReadError error;
        if (!LoadLevel(currentSelectLevel, &error))
        {
            engine::Log::Error("CandyGameScene: level " + std::to_string(currentSelectLevel) +
                               " cannot be played: " + error.ToString());
            if (listeners.onLevelUnreadable) listeners.onLevelUnreadable(error.ToString());
            return false;
        }
    }
    if (listeners.onLevelLoaded) listeners.onLevelLoaded();
    if (!BuildBoard()) return false;
    floors.UpdateFloorGameState();
    if (listeners.onBoardBuilt) listeners.onBoardBuilt();

    counters.MoreStepGoodIndex = counters.MoreStepUseDiamondGoodIndex = counters.AddStepCount = 0;
    // Counted after the build, so a level that could not be read or built does not count as
    // played.
    if (currentSelectLevel > 0) Core::ThreeMatchLevelHelper::AddPlayTimes(currentSelectLevel);

    // Automatic play runs at five times the speed. The other branch has to set 1 again because the
    // time scale is global and outlives the level.
    if (autoMatchEnabled)
    {
        SetFlag(Flag::AutoMatch, true);
        engine::Time::SetTimeScale(5);
    }
    else
    {
        SetFlag(Flag::AutoMatch, false);
        engine::Time::SetTimeScale(1);
    }
    DoGoalAndGameGuide();
    return true;
}

// Either starts play at once or opens the goal dialog and leaves the start to its play button,
// which ends in OnGoalDialogPlayClick.
void CandyGameScene::DoGoalAndGameGuide()
{
    counters.currentFailTimes = 0;
    if (!needShowNewGoalPopup)
    {
        // The guide goes first because StartGame looks at the OnCandyGuide flag to decide whether
        // the chosen boosters are placed right away.
        if (!autoMatchEnabled) guide.Try2GuidePlay();
        StartGame();
        return;
    }
    needShowNewGoalPopup = false;
    // A bonus level opens its own dialog before play.
    OpenForm(Core::ThreeMatchLevelHelper::GoalDialogFor(currentSelectLevel));
    // Without the level's forms (a board under test) nothing would ever press the dialog's play button.
    if (!listeners.onOpenForm) OnGoalDialogPlayClick();
}

void CandyGameScene::OnGoalDialogPlayClick()
{
    if (!autoMatchEnabled) guide.Try2GuidePlay();
    StartGame();
}

// Turns a built board into a running game. Update ignores input until the procedure becomes
// Playing here.
void CandyGameScene::StartGame()
{
    const CandyLevel* level = board.level.get();
    if (!level) return;
    combos.CalculatePromoteComboWeight();
    // One counter serves both kinds of level: it holds moves, or on a timed level the seconds
    // left.
    counters.moves.Set(level->limit);
    if (!TestMode) LevelSessionStats::LevelStart(currentSelectLevel, level->levelType, level->limit);
    factory.goalCandyColors.clear();
    // Empty goal entries are skipped. The class check is what makes the static_cast valid, so it
    // must stay in front of it.
    for (const auto& goal : level->goals)
        if (goal && goal->Class() == GoalClass::CollectCandy)
            factory.goalCandyColors.push_back(static_cast<const CollectCandyGoal*>(goal.get())->candyType);
    if (listeners.onGoalsChanged) listeners.onGoalsChanged();
    SwitchProcedure(GameProcedure::Playing);
    if (level->limitType == LimitType::Time) m_countdown = StartRoutine(Countdown());
    // The board boosters chosen before the level go onto the board once it is quiet (after the goal
    // showcase and the tutorial, when they run).
    if (!GetFlag(Flag::OnCandyGuide)) props.CheeckAndShowExtra(0);
}

// Takes one from the counter and then waits a second, so a limit of 3 shows 2, 1 and 0 for a
// second each before the end is checked.
engine::Routine CandyGameScene::Countdown()
{
    while (counters.moves.Left() > 0)
    {
        // Guide and pause are looked at once per turn of the loop, so a pause holds back the next
        // second, not the one already running.
        co_await engine::WaitWhile(
            [this] { return GetFlag(Flag::OnCandyGuide) || CheckProcedure(GameProcedure::Pause); });
        counters.moves.Spend();
        ++counters.usePerform;
        co_await engine::WaitForSeconds(1.0);
    }
    CheckEndGame();
}

// Switches between Playing and Pause and nothing else. Closing a dialog after the level has ended
// therefore cannot bring it back to Playing.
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
    if (!board.level || board.tiles.empty()) return;
    // Queued actions and falling tiles go on during a pause, under a dialog and after the end, so
    // the board can settle. Input, hints and automatic play below need a level in play with no
    // dialog open.
    frameActionHelper.RunFrame();
    gravity.UpdateTileMove();
    if (!CheckProcedure(GameProcedure::Playing) || GetFlag(Flag::AwardBooster) || CurrentPopUpCount() > 0)
        return;

    if (GetFlag(Flag::OnBoosterMode))
    {
        // While a booster is being aimed a tap means its target, so the hint goes and normal
        // swapping gets no input.
        hints.ClearSuggestedMatch();
        boosters.HandleBoosterInput();
    }
    else
        input.HandleInput();

    const float dt = engine::Time::DeltaTime();
    hints.Tick(dt);

    // Any of these flags sets the timer back to zero instead of holding it, so an automatic move
    // needs a full timeautoMatch of quiet before it is made.
    if (GetFlag(Flag::OnBoosterMode) || GetFlag(Flag::StripedBombExplode) || GetFlag(Flag::DropTile) ||
        GetFlag(Flag::StartFlyTile) || GetFlag(Flag::ExpandCloud) || !GetFlag(Flag::AutoMatch))
        accAutoTime = 0;
    else
    {
        accAutoTime += dt;
        if (accAutoTime >= timeautoMatch)
        {
            accAutoTime = 0;
            input.FindMatchCandy();
        }
    }
}

// Without the hook, or in test mode, there are no dialogs to count, and 0 keeps Update from being
// blocked.
int CandyGameScene::CurrentPopUpCount() const
{
    if (TestMode || !listeners.openDialogCount) return 0;
    return listeners.openDialogCount();
}

void CandyGameScene::OpenForm(Quindle::UIFormType form)
{
    const int formId = Quindle::ToInt(form);
    engine::Log::Info("CandyGameScene opens form " + std::to_string(formId));
    // The form is recorded even when no listener opens it, so openedForms tells what the level has
    // asked for since its last reset.
    openedForms.push_back(formId);
    if (listeners.onOpenForm) listeners.onOpenForm(form);
}

void CandyGameScene::OnBackButtonClick()
{
    if (CheckProcedure(GameProcedure::End)) return;
    // The flag passed on says whether this attempt has run out of moves or time: the count rises
    // in OpenNoMovesOrTimePopup and returns to 0 at a new start or a win.
    if (listeners.onLeaveToWorld) listeners.onLeaveToWorld(counters.currentFailTimes > 0);
}

void CandyGameScene::OpenQuitGameDialog()
{
    OpenForm(Quindle::UIFormType::QuitGameDialog);
}

void CandyGameScene::AnnounceLevelEnd(LevelResult result)
{
    // The result is stored before the listener is called, so a handler that reads levelResult sees
    // the new value. A level can be announced more than once, as when it runs out of moves, is
    // continued and then won.
    levelResult = result;
    engine::Log::Info("CandyGameScene: level " + std::to_string(currentSelectLevel) + " " +
                      LevelResultName(result) + " after " + std::to_string(counters.movesUsed) + " moves");
    if (listeners.onLevelEnd) listeners.onLevelEnd(result);
}

// --- The end -------------------------------------------------------------------------------------

void CandyGameScene::CheckEndGame()
{
    // Nothing is decided while pieces still match or fall, since they can yet complete a goal. The
    // End check keeps a finished level from being ended a second time.
    if (!board.level || Test_NoEndGame || GetFlag(Flag::AwardBooster) || CheckProcedure(GameProcedure::End) ||
        GetFlag(Flag::DropTile) || GetFlag(Flag::MatchCandy))
        return;
    if (counters.moves.Left() == 0) counters.gameState.consumeAllMoves = true;
    const bool complete = counters.GoalsComplete(*board.level);
    if (counters.moves.Left() == 0) EndGame();
    // With goals met and 4 moves left, GoalsCompleteDone ends the level itself. With 0 moves and
    // goals open, EndGame has just set End and the popup routine starts. With moves left and goals
    // open, neither branch applies and play goes on.
    if (complete)
        GoalsCompleteDone();
    else if (CheckProcedure(GameProcedure::End))
        StartRoutine(OpenNoMovesOrTimePopupAsync());
}

// Harmless to repeat: CheckEndGame may have called it just before GoalsCompleteDone does.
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
        // The record only rises, so winning an old level again does not lower it.
        if (PuzzleMatchManager::NoRepeatMaxCrossLevel() < currentSelectLevel)
            PuzzleMatchManager::SetNoRepeatMaxCrossLevel(currentSelectLevel);
        // Compared now because OpenWinPopup moves the current level on, after which the won level
        // would no longer match.
        if (PuzzleMatchManager* manager = PuzzleMatchManager::Instance())
            manager->unlockedNextLevel = PuzzleMatchManager::CurrentLevel() == board.level->id;
    }
    // Stored before the bonus spends the counter; GetMoveCount falls back on it.
    counters.realLeftLimit = counters.moves.Left();
    // A level of moves spends the ones left on special candies first; a timed one just waits a moment.
    if (board.level->limitType == LimitType::Moves)
        bonus.AwardSpecialCandies();
    else
        StartRoutine(OpenWinPopupAsync());
}

engine::Routine CandyGameScene::OpenWinPopupAsync()
{
    co_await engine::WaitForSeconds(endGamePopupDelay);
    OpenWinPopup();
}

void CandyGameScene::OpenWinPopup()
{
    counters.currentFailTimes = 0;
    // When a bonus level comes next, the current level is left where it is instead of being moved
    // on by one.
    if (!TestMode && !LevelFiles::NextLevelIsBonusLevel(currentSelectLevel))
        PuzzleMatchManager::SetCurrentLevel(currentSelectLevel + 1);
    Core::Match3Settings::SetInt("level_stars_" + std::to_string(currentSelectLevel), 3);
    if (!TestMode) OpenForm(Quindle::UIFormType::LevelSuccessDialog);
    AnnounceLevelEnd(LevelResult::Won);
}

// Leaves the board time to settle before it tells the player that the level is lost.
engine::Routine CandyGameScene::OpenNoMovesOrTimePopupAsync()
{
    co_await engine::WaitUntil([this] { return gravity.hasHandleMatches; });
    co_await engine::WaitForSeconds(endGamePopupDelay + delayTime);
    // delayTime is an extra wait for one popup; clearing it keeps the next one at the normal
    // delay.
    delayTime = 0;
    // The goals are tested again, as matches that finished during the wait may have met them. The
    // level then counts as won even though no moves are left.
    if (board.level && counters.GoalsComplete(*board.level))
    {
        GoalsCompleteDone();
        co_return;
    }
    OpenNoMovesOrTimePopup();
}

void CandyGameScene::OpenNoMovesOrTimePopup()
{
    ++counters.currentFailTimes;
    ++counters.currentContinueTimes;
    if (!TestMode) OpenForm(Quindle::UIFormType::ContinueStayDialog);
    AnnounceLevelEnd(LevelResult::OutOfMoves);
}

// Resumes a level that ran out. A timed one gets its whole limit again and does not use extraMove;
// one with moves gets extraMove on top of what is left, so 0 and 5 make 5.
void CandyGameScene::Continue(int extraMove, bool /*fromGameOver*/)
{
    const CandyLevel* level = board.level.get();
    if (!level) return;
    levelResult = LevelResult::None;
    SwitchProcedure(GameProcedure::Playing);
    if (level->limitType == LimitType::Time)
    {
        counters.moves.Set(level->limit);
        // EndGame stopped the old countdown, so the refilled clock needs a new one.
        m_countdown = StartRoutine(Countdown());
        return;
    }
    counters.moves.Add(extraMove);
    counters.gameState.consumeAllMoves = false;
}

void CandyGameScene::PlayAddStepsAndBoosterAnimation(std::vector<CandyBoosterType> boosterTypes, int steps,
                                                     std::function<void()> completion, bool showMask)
{
    ThreeMatchSoundManager::PlaySound("huodedaoju");
    // A listener takes over the boosters, the steps and the duty to call completion. Without one
    // the boosters are added to the inventory here and completion is called at once.
    if (listeners.onAddStepsAndBoosters)
    {
        listeners.onAddStepsAndBoosters(boosterTypes, steps, showMask, std::move(completion));
        return;
    }
    for (const CandyBoosterType type : boosterTypes)
        BoosterInventory::AddBooster(type, 1, "more_step", true);
    if (completion) completion();
}

// Records the failure and restarts the same scene with the goal dialog first. In an inactive scene
// the request stays set until its next start.
void CandyGameScene::LevelFail()
{
    Core::ThreeMatchLevelHelper::AddFailTimes(currentSelectLevel);
    needShowNewGoalPopup = true;
    if (isActiveScene) OnSceneTransition(true);
}

} // namespace Pombrel::Game::Scenes
