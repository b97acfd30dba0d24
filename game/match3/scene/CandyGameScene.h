// The match-3 scene controller, the entry point of the running level. Its state lives in its parts, one job
// each (listed first below); the scene itself runs the level's life from set-up to the end, answers the board
// that pieces, combos and blockers are handed (Board) and the calls screens make of it by handing each to the
// part that does it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/core/UIFormType.h"
#include "game/match3/model/CandyBoosterType.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/scene/TurnContext.h"

namespace engine
{
class Camera;
}

namespace Pombrel::Game::Common
{
struct LevelReadError;
}

namespace Pombrel::Game::Scenes
{

using Common::ExplosionData;
using Common::SingleExplosionData;

class CandyGameScene final : public engine::Component, public Board
{
    // Built first, so that each part can be handed it; it only names the parts, built after it.
    TurnContext m_turn;

public:
    using GameProcedure = Scenes::GameProcedure;
    using Flag = Scenes::Flag;
    using LevelResult = Scenes::LevelResult;
    using MoveDirection = Scenes::MoveDirection;
    using TilePath = Scenes::TilePath;
    using Swap = Scenes::Swap;

    CandyGameScene();

    // --- The parts -------------------------------------------------------------------------------
    // Each part is handed the turn's context (the parts and the level's life below), never the scene.
    CandyBoard board;             // the cells, their pieces and layers, and what a cell allows
    TurnFlags flags;              // the flags that serialise the turn engine
    LevelCounters counters;       // what the goals count; moves, continues and offers used
    TileFactory factory;          // the board from the level, new pieces, and pieces back to pools
    BoardGravity gravity;         // falls and refills, and closing the move once all has landed
    MatchHandler matches;         // lines, the matches on the board and the specials they earn
    ExplosionResolver explosions; // what an explosion catches and does to each cell and its layers
    BoardInput input;             // touches, swaps and taps, and booking a move
    BoosterMode boosters;         // the player's boosters armed and aimed at the board
    HintFinder hints;             // possible swaps, the hint, the stuck board
    FlyCandyFlights flights;      // fly candies in the air and where they land
    BlockerHits blockerHits;      // blockers hit on their cells and beside an explosion
    GoalTargets goalTargets;      // where a removed piece goes: a curtain, the goal panel or its pool
    MoveBonus bonus;              // a won level's moves left turned into specials and coins
    BoardProps props;             // board boosters and gifts dropped onto candies
    GoodsThrows goods;            // notes and shoes thrown onto candies by blockers
    FloorSpread floors;           // floor that explosions and swaps spread
    ComboTuning combos;           // new candies' colours leaning for or against combos
    LevelStartGuide guide;        // the goals shown and the tutorial handed over before play
    SceneListeners listeners;     // what the board view and the level screens hear
    Core::BoardRandom random;

    // --- The scene's settings --------------------------------------------------------------------
    static CandyGameScene* Instance();
    static constexpr float MainCameraSize = 11;
    // The next level start shows the goal dialog first (set by a failure).
    static bool needShowNewGoalPopup;
    static const char* LevelResultName(LevelResult result);

    // --- The level's life ------------------------------------------------------------------------
    void SwitchProcedure(GameProcedure procedure);
    bool CheckProcedure(GameProcedure procedure) const override { return gameProcedure == procedure; }
    bool IsBonusLevel() const override;
    // Loads a level by number through the level manager. A level that cannot be read is logged and
    // leaves the scene without a level (false).
    bool LoadLevel(int levelNumber, Common::LevelReadError* error = nullptr);
    void SetLevel(std::unique_ptr<Common::CandyLevel> newLevel) { board.level = std::move(newLevel); }
    // Builds the board of the level from scratch: counters, flags, falls and hints reset, then the
    // factory's set-up.
    bool BuildBoard();
    // Shows or hides the level; showing it restarts the level from its data.
    void OnSceneTransition(bool active);
    // Everything of the level anew: counters, flags, paths, the board from the level (loaded by number
    // first unless a level was handed over), the play counter and the camera.
    bool ResetLevelData();
    // The goal dialog's play button.
    void OnGoalDialogPlayClick();
    // Ends the level when its goals are met or its limit is used up.
    void CheckEndGame() override;
    void EndGame() override;
    // More moves (or a fresh clock) after the level ran out.
    void Continue(int extraMove, bool fromGameOver);
    // Moves and boosters granted during the level fly onto the bar, then `completion` runs; without a level
    // screen the boosters go to the stock at once.
    void PlayAddStepsAndBoosterAnimation(std::vector<Common::CandyBoosterType> boosterTypes, int steps,
                                         std::function<void()> completion, bool showMask);
    // The way out of a level: straight to the world (unless the level has already ended), or first the quit
    // dialog, whose confirmation counts the level as failed and then leaves the same way. The back key opens
    // the dialog while the level is in play.
    void OnBackButtonClick();
    void OpenQuitGameDialog();
    // Opens a screen by its form id: the listener of `onOpenForm` opens the form (the level's forms answer it
    // in the game); the id is kept in `openedForms` for reports.
    void OpenForm(Quindle::UIFormType form) override;
    int CurrentPopUpCount() const override;
    // The board was rebuilt this many times; work that outlives a board checks it.
    unsigned BoardSerial() const override { return m_boardSerial; }

    // --- Entry points, answered by the parts -----------------------------------------------------
    // Flags.
    void SetFlag(Flag flag, bool value) override { flags.Set(flag, value); }
    bool GetFlag(Flag flag) const override { return flags.Get(flag); }
    int GetFlagCount(Flag flag) const { return flags.Count(flag); }
    bool GetFlags(FlagMask list) const { return flags.Any(list); }
    void AddFlagCount(Flag flag) override { flags.Add(flag); }
    // The board.
    int GetTileIndex(int x, int y) const override { return board.GetTileIndex(x, y); }
    Common::Tile* GetTile(int x, int y) const override { return board.GetTile(x, y); }
    Common::CandyLevelTile* GetCandyLevelTile(int x, int y) const override
    {
        return board.GetCandyLevelTile(x, y);
    }
    bool CanMatchTile(int x, int y) const override { return board.CanMatchTile(x, y); }
    bool IsCoveredTile(int x, int y) const override { return board.IsCoveredTile(x, y); }
    bool IsTileCoverCurtain(int index) const override { return board.IsTileCoverCurtain(index); }
    bool IsTileCoverCurtain(int x, int y) const override { return board.IsTileCoverCurtain(x, y); }
    bool IsEmpty(int x, int y) const override { return board.IsEmpty(x, y); }
    bool HasFloor(const Common::Tile* tile) const override { return board.HasFloor(tile); }
    static bool IsNormalCandy(const Common::Tile* tile) { return CandyBoard::IsNormalCandy(tile); }
    static bool IsSpecialCandy(const Common::Tile* tile) { return CandyBoard::IsSpecialCandy(tile); }
    CandyColor GetMaxNumColor(int& colorNum) const override { return board.GetMaxNumColor(colorNum); }
    void RemoveFromTiles(Common::Tile* tile) override { board.RemoveFromTiles(tile); }
    // The tile factory.
    Common::Tile* CreateTile(int x, int y, bool runtime,
                             const std::vector<GeneratorType>* generatorTypes = nullptr,
                             const std::vector<float>* weights = nullptr,
                             const std::vector<bool>* special = nullptr)
    {
        return factory.CreateTile(x, y, runtime, generatorTypes, weights, special);
    }
    void ReturnObject(Common::Tile* tile) override { factory.ReturnObject(tile); }
    void ReturnObjectIndex(int index) { factory.ReturnObjectIndex(index); }
    // Gravity.
    void ApplyGravity() override { gravity.ApplyGravity(); }
    bool AnyTileFalling() const { return gravity.AnyTileFalling(); }
    // Explosions.
    void ExplodeTiles(const ExplosionData& data) override { explosions.ExplodeTiles(data); }
    bool CanExplodeTile(const Common::Tile* tile) const override { return explosions.CanExplodeTile(tile); }
    void TargetAction(Common::Tile* tile, bool onlyDestroySelf) override
    {
        explosions.TargetAction(tile, onlyDestroySelf);
    }
    // Hints.
    const std::vector<Swap>& DetectPossibleSwaps() { return hints.DetectPossibleSwaps(); }

    // --- The scene's own state -------------------------------------------------------------------
    bool isActiveScene = false;
    int currentSelectLevel = 0;
    // The level to load by number on the next reset; 0 keeps the level that was handed over.
    int levelToLoad = 0;
    // Where levelToLoad is read from: a folder of level files by number; empty for the normal levels by the
    // game's numbering.
    std::string levelFolder;
    LevelResult levelResult = LevelResult::None;
    std::vector<int> openedForms;
    bool TestMode = false;
    bool Test_Loop = true;
    bool Test_NoEndGame = false;
    // Automatic play of the whole board (a test aid): every second all pieces explode.
    bool autoMatchEnabled = false;
    // Start the level by itself when the scene object starts (the runner's scene); tests build their
    // boards by hand.
    bool startOnSceneStart = false;
    engine::Ref<engine::Camera> mainCamera;
    // The level screen's canvas: overlays of the level (tutorial tips) go under it.
    engine::Ref<engine::Transform> hudRoot;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using InhibitionComboInfo = Scenes::InhibitionComboInfo;

    // The parts that only the other parts reach, through the turn's context.
    SpawnedGoods spawned;         // lawn, cotton and clouds that spread round their blockers
    BoardInhabitants inhabitants; // monsters that walk after a move
    ScenePopups popups;           // popups over the board, each with its own darkening panel
    FrameActionQueue frameActionHelper{FrameBudget};

    // The scene's own timings.
    static constexpr float endGamePopupDelay = 0.75f;
    static constexpr float moveGoalSpeed = 12;
    static constexpr float moveGoalSpeedExp = 10;
    static constexpr float moveGoalRandom = 0.15f;
    static constexpr float timeautoMatch = 1.0f;
    static constexpr int FrameBudget = 10;

    // The steps of the level's life that the scene takes itself, or that its parts take through the turn's
    // context (LevelLife).
    // Moves left (-1 on a timed level); the moves left at the win while they are being spent.
    int GetMoveCount() const;
    // Fits the board camera to tall screens.
    void InitGameScene();
    // The level to play, then the full reset and the start.
    void InitData();
    void DoGoalAndGameGuide();
    // Moves or seconds, the goals shown, the procedure Playing.
    void StartGame();
    void GoalsCompleteDone();
    void OpenWinPopup() override;
    void OpenNoMovesOrTimePopup();
    // The fail dialog's way out: counts the failure and restarts the level.
    void LevelFail();
    void PauseGame(bool pause);
    // Records how the level ended and tells the listeners.
    void AnnounceLevelEnd(LevelResult result) override;
    // Runs `action` once after `duration` seconds, on the helper that outlives pooled pieces, unless this
    // scene is gone or its board has been built anew by then.
    void DelayAction(float duration, std::function<void()> action) override;

    GameProcedure gameProcedure = GameProcedure::NoStart;
    // Extra seconds before the out-of-moves dialog or the last goal check.
    float delayTime = 0;
    // The automatic play's clock.
    float accAutoTime = 0;

    // The rest of the board as the pieces and blockers reach it, through the Board they are handed only.
    void ExplodeTileNonRecursive(const ExplosionData& data) override
    {
        explosions.ExplodeTileNonRecursive(data);
    }
    void BuzzRootObject(float duration) override { explosions.BuzzRootObject(duration); }
    // Shows one of the board's short effects (nothing without a view).
    void ShowEffect(BoardEffect effect, engine::Vector3 at, engine::Vector3 to = {}) override
    {
        if (listeners.onEffect) listeners.onEffect(effect, at, to);
    }
    void MinusFlagCount(Flag flag) override { flags.Minus(flag); }
    bool CheckBoardX(int x) const override { return board.CheckBoardX(x); }
    bool CheckBoardY(int y) const override { return board.CheckBoardY(y); }
    Common::Tile* GetCachedTile(int x, int y) const override { return board.GetCachedTile(x, y); }
    Common::Candy* GetCandy(int x, int y) const override { return board.GetCandy(x, y); }
    bool CouldExtendFloor(const Common::Tile* tile) const override { return board.CouldExtendFloor(tile); }
    Common::Tile* CreateHorizontalStripedTile(int x, int y, CandyColor c, bool cached,
                                              bool isPlayerMatch) override
    {
        return factory.CreateHorizontalStripedTile(x, y, c, cached, isPlayerMatch);
    }
    Common::Tile* CreateVerticalStripedTile(int x, int y, CandyColor c, bool cached,
                                            bool isPlayerMatch) override
    {
        return factory.CreateVerticalStripedTile(x, y, c, cached, isPlayerMatch);
    }
    Common::Tile* CreateWrappedTile(int x, int y, CandyColor c, bool cached, bool isPlayerMatch) override
    {
        return factory.CreateWrappedTile(x, y, c, cached, isPlayerMatch);
    }
    Common::Tile* CreateFlyTile(int x, int y, bool cached, bool isPlayerMatch) override
    {
        return factory.CreateFlyTile(x, y, cached, isPlayerMatch);
    }
    void CreateLawn(int startX, int startY, int endX, int endY, float centerX, float centerY) override
    {
        spawned.CreateLawn(startX, startY, endX, endY, centerX, centerY);
    }
    void CreateCotton(int startX, int startY, int endX, int endY, float centerX, float centerY) override
    {
        spawned.CreateCotton(startX, startY, endX, endY, centerX, centerY);
    }
    Common::CandyLevel* Level() const override { return board.level.get(); }
    Common::Tile* GetTileAt(int index) const override { return board.GetTileAt(index); }
    engine::Vector2 CellWorldPosition(int x, int y) const override { return board.CellWorldPosition(x, y); }
    engine::Vector2 CellPitch() const override
    {
        return {board.tileW + board.horizontalSpacing, board.tileH + board.verticalSpacing};
    }
    engine::Vector2Int ZeroPoint() const override { return board.zeroPoint; }
    std::vector<engine::Ref<Common::Tile>>& Pieces() override { return board.tiles; }
    CandyBoard& Cells() override { return board; }
    const CandyBoard& Cells() const override { return board; }
    void ReadCells(Common::MatchGrid& grid) const override;
    Common::TilePool* Pools() const override { return factory.tilePool.Get(); }
    Common::Tile* Spawn(Core::ObjectPool* pool, const char* what) override
    {
        return factory.Spawn(pool, what);
    }
    Common::Tile* SpawnColorBomb() override;
    Common::Tile* ReplaceTile(Common::Tile* tile, GeneratorType type) override
    {
        return factory.ReplaceTile(tile, type);
    }
    Common::Tile* PlaceLayerPiece(const Common::BlockerKind& kind, int x, int y) override
    {
        return factory.PlaceLayerPiece(kind, x, y);
    }
    Core::BoardRandom& Random() override { return random; }
    LevelCounters& Counters() override { return counters; }
    const LevelCounters& Counters() const override { return counters; }
    SceneListeners& Listeners() override { return listeners; }
    Common::ComboDetector& Combos() override { return matches.comboDetector; }
    void ApplyGravityLater() override { gravity.ApplyGravityLater(); }
    std::string NewExplosionId() override { return explosions.NewExplosionId(); }
    void TargetActionWithoutAnim(Common::Tile* tile) override { explosions.TargetActionWithoutAnim(tile); }
    void StopCloudSpread() override { explosions.CanExpendCloud = false; }
    void SetEndDelay(float seconds) override { delayTime = seconds; }
    int GoalFor(const Common::Tile& tile) const override { return goalTargets.GoalFor(tile); }
    int GoalFor(Common::ElementType element) const override { return goalTargets.GoalFor(element); }
    int GoalFor(Common::CoverType cover) const override { return goalTargets.GoalFor(cover); }
    int GoalFor(Common::ObstacleType obstacle) const override { return goalTargets.GoalFor(obstacle); }
    int GoalFor(Common::SpecialBlockType block) const override { return goalTargets.GoalFor(block); }
    bool GoalComplete(int goal) const override { return goalTargets.GoalComplete(goal); }
    void FlyToGoal(int goal, const std::string& sprite, engine::Vector3 from,
                   GoalFlightStyle style = GoalFlightStyle::Piece) const override
    {
        goalTargets.FlyToGoal(goal, sprite, from, style);
    }
    void TargetLayerAction(Common::Tile* piece, Common::CoverType cover) override
    {
        goalTargets.TargetLayerAction(piece, cover);
    }
    void TargetLayerAction(Common::Tile* piece, Common::ElementType element) override
    {
        goalTargets.TargetLayerAction(piece, element);
    }
    std::vector<engine::Vector3>& BoneGoalStarts() override { return goalTargets.needBoneCansGoalPos; }
    std::vector<engine::Vector3>& ToteBagGoalStarts() override { return goalTargets.needToteBagBlockGoalPos; }
    bool SpawnMusicalNotes(Common::Tile& phonograph, int spawnCount) override
    {
        return goods.SpawnMusicalNotes(phonograph, spawnCount);
    }
    void SpawnMultiShoesAsync(Common::Tile& shoeBox) override { goods.SpawnMultiShoesAsync(shoeBox); }
    void SendFlyer(engine::Vector3 from, engine::Vector2Int dst, FlyMovement::MovementType type,
                   FlyMovement::FindBestPos chooser, FlyMovement::EndAction land) override
    {
        flights.Send(from, dst, type, std::move(chooser), std::move(land));
    }
    engine::Vector2Int FindBestFlyingDst() override { return flights.FindBestFlyingDst(); }
    engine::Vector2Int FindBestFlyingDstForWrapped(bool floorEffect) override
    {
        return flights.FindBestFlyingDstForWrapped(floorEffect);
    }
    engine::Vector2Int FindBestFlyingDstForHorizontalStriped(bool floorEffect) override
    {
        return flights.FindBestFlyingDstForHorizontalStriped(floorEffect);
    }
    engine::Vector2Int FindBestFlyingDstForVerticalStriped(bool floorEffect) override
    {
        return flights.FindBestFlyingDstForVerticalStriped(floorEffect);
    }

    // The rest of the level's life as the parts reach it, through the turn's context only.
    engine::RoutineHandle RunRoutine(engine::Routine routine) override
    {
        return StartRoutine(std::move(routine));
    }
    engine::Component& Owner() override { return *this; }
    bool InTestMode() const override { return TestMode; }
    int LevelNumber() const override { return currentSelectLevel; }
    LevelResult Result() const override { return levelResult; }
    engine::Camera* BoardCamera() const override { return mainCamera.Get(); }

    engine::Routine DelayStartGame();
    engine::Routine Countdown();
    engine::Routine OpenWinPopupAsync();
    engine::Routine OpenNoMovesOrTimePopupAsync();

    unsigned m_boardSerial = 0;
    engine::RoutineHandle m_countdown;
    int m_backKey = 0; // the level's own back, given to the back key while the scene lives
    // Board operations may wait on this frame's tweens; the per-frame loop runs only after start.
    bool m_started = false;
};

} // namespace Pombrel::Game::Scenes
