// The match-3 scene controller: the board of the running level, its cell layers, flags and piece factory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "game/match3/levels/CandyGameState.h"
#include "game/match3/levels/CandyLevel.h"
#include "game/match3/pieces/ComboDetector.h"
#include "game/match3/pieces/ExplosionData.h"
#include "game/match3/pieces/LineMatchDetector.h"
#include "game/match3/pieces/Match.h"
#include "game/match3/pieces/ShapeMatchDetector.h"
#include "game/match3/pieces/Tile.h"
#include "game/match3/pieces/TilePool.h"
#include "game/match3/scene/BoardRandom.h"
#include "game/match3/scene/FrameActionQueue.h"
#include "game/match3/scene/WeightedCandyColor.h"
#include "game/match3/scene/WeightedGeneratorType.h"

namespace engine
{
class Camera;
class Transform;
} // namespace engine

namespace Pombrel::Game::Common
{
class Blank;
class Candy;
class CandyColorBomb;
struct LevelReadError;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

using Common::CandyColor;
using Common::CandyGameState;
using Common::CandyLevel;
using Common::CandyLevelTile;
using Common::ExplosionData;
using Common::GeneratorType;
using Common::Match;
using Common::SingleExplosionData;
using Common::SwapPriority;
using Common::Tile;

class CandyGameScene : public engine::Component
{
public:
    // The phase of a level.
    enum class GameProcedure : int
    {
        NoStart,
        Playing,
        Pause,
        End
    };

    // Names of the turn-engine flags, and the lists that hold back input, extra props, dropped
    // items and thrown goods while any of their flags is set.
    struct Flag
    {
        static constexpr const char* SwapTile = "SwapTile";
        static constexpr const char* DropTile = "DropTile";
        static constexpr const char* PendingDropTile = "PendingDropTile";
        static constexpr const char* MatchCandy = "MatchCandy";
        static constexpr const char* OnRoundPlay = "OnRoundPlay";
        static constexpr const char* FlyShoe = "FlyShoe";
        static constexpr const char* StartFlyTile = "StartFlyTile";
        static constexpr const char* FlyMusicalNote = "FlyMusicalNote";
        static constexpr const char* ExpandCloud = "ExpandCloud";
        static constexpr const char* ExplodeColorBombWithBomb = "ExplodeColorBombWithBomb";
        static constexpr const char* ExplodeColorBombWithCandy = "ExplodeColorBombWithCandy";
        static constexpr const char* AddBoardBooster = "AddBoardBooster";
        static constexpr const char* AwardBooster = "AwardBooster";
        static constexpr const char* QuitAward = "QuitAward";
        static constexpr const char* OnCandyGuide = "OnCandyGuide";
        static constexpr const char* CloudHasExploded = "CloudHasExploded";
        static constexpr const char* MonsterHasExploded = "MonsterHasExploded";
        static constexpr const char* OnBoosterMode = "OnBoosterMode";
        static constexpr const char* StripedBombExplode = "StripedBombExplode";
        static constexpr const char* HighlightingSuggestedMatch = "HighlightingSuggestedMatch";
        static constexpr const char* RegeneratingBoard = "RegeneratingBoard";
        static constexpr const char* MatchTileCreatingBooster = "MatchTileCreatingBooster";
        static constexpr const char* FlyCandyFlying = "FlyCandyFlying";
        static constexpr const char* AutoMatch = "AutoMatch";

        static const std::vector<std::string> BlockUserInputFlags;
        static const std::vector<std::string> BlockExtraPropFlags;
        static const std::vector<std::string> BlockDropItemFlags;
        static const std::vector<std::string> BlockSpawnGoodFlags;
    };

    // How a falling piece enters each cell of its path.
    enum class MoveDirection : int
    {
        Down,
        DownLeft,
        DownRight,
        Teleport
    };

    // The path of a falling piece: the cells it passes, played as one chain of move sequences that
    // starts after a delay and reports the piece's arrival.
    class TilePath
    {
    public:
        TilePath() = default;
        TilePath(Tile* tile, CandyGameScene* scene, std::function<void(Tile*)> completeCallback);

        // Lists emptied, not started, not finished; the delay, duration and callback stay.
        void Reset();
        // Once a frame: builds and starts the animation of a path that has not started.
        void UpdateTime(float deltaTime);
        // Builds the animation from step `index` on (-1 arms the path and hides a new piece).
        void SetIndex(int index, engine::Sequence* sequence, float delay);
        // Builds the steps appended since the animation was last built, behind the playing ones.
        void CheckAppendingAnim();
        // The local position a move towards a world point of the path aims at.
        engine::Vector3 GetLocalPath(engine::Vector3 point) const;
        // The duration of step `index` with its direction.
        float StepDuration(int index) const;
        // The sum of every step's duration.
        float TotalDuration() const;

        engine::Ref<Tile> tile;
        engine::Ref<engine::Transform> root;
        std::vector<engine::Vector3> path;
        std::vector<MoveDirection> directions;
        float delay = 0;
        bool isNewTile = false;
        bool isFinish = false;
        std::int64_t FinishTimeStamp = 0;
        int currentIndex = -1;
        float currentTime = 0;
        float currentDuration = 0;
        std::function<void(Tile*)> completeCallback;

    private:
        void Finish();
        void OnSequenceComplete();
        void AppendStep(engine::Sequence& sequence, int index);

        CandyGameScene* m_scene = nullptr;
        // The move sequences still to play, the playing one first.
        std::vector<engine::Sequence> m_queue;
    };

    // A swap that would match or set off a combo; `tileA` is the piece that moves into the matching
    // cell.
    struct Swap
    {
        engine::Ref<Tile> tileA;
        engine::Ref<Tile> tileB;
        // The pieces it would match with (none for a combo).
        std::vector<engine::Ref<Tile>> matchTileList;
        SwapPriority priority = SwapPriority::NormalSwap;
    };

    // How a level ended, for the screens that follow and for reports.
    enum class LevelResult : int
    {
        None,
        Won,
        OutOfMoves,
        Failed
    };

    // Generator types queued for a generator cell to hold back combos.
    struct InhibitionComboInfo
    {
        int generatorIndex = 0;
        std::vector<GeneratorType> generatorTypeQueue;
        int generatorTypeIndex = 0;
    };

    // The live scene, or nothing.
    static CandyGameScene* Instance();

    // Fixed settings of the board.
    static constexpr int goalCreateExtraRate = 30;
    static constexpr float timeBetweenMatchSuggestions = 3.5f;
    float timeBetweenCheckingRegeneration() const { return TestMode ? 3.5f : 0.8f; }
    static constexpr float timeBetweenRewardedCandiesCreation = 0.15f;
    static constexpr float timeBetweenRewardedCandiesExplosion = 0.5f;
    static constexpr float timeAfterAwardBoosterExplosion = 1.0f;
    static constexpr float endGamePopupDelay = 0.75f;
    static constexpr float timeExtraCoinFlyTime = 1.0f;
    static constexpr float dragSwapDuration = 0.08f;
    static constexpr float fallingSpeed = 10.8f;
    static constexpr float fallingAcceleratedSpeed = 2.16f;
    static constexpr float moveLeftOrRightTimeMultiple = 1.4f;
    static constexpr float teleportTimeMultiple = 0.8f;
    static constexpr float moveGoalSpeed = 12;
    static constexpr float moveGoalSpeedExp = 10;
    static constexpr float moveGoalRandom = 0.15f;
    static constexpr float timeautoMatch = 1.0f;
    static constexpr float MainCameraSize = 11;
    static constexpr int FrameBudget = 10;
    // Form ids of the screens a level opens.
    static constexpr int ContinueStayDialogForm = 10399;
    static constexpr int LevelFailDialogForm = 10304;
    static constexpr int LevelSuccessDialogForm = 10308;
    static constexpr int LevelGoalDialogForm = 10302;
    // The next level start shows the goal dialog first (set by a failure).
    static bool needShowNewGoalPopup;
    static const char* LevelResultName(LevelResult result);

    // --- Procedure -------------------------------------------------------------------------------
    void SwitchProcedure(GameProcedure procedure);
    bool CheckProcedure(GameProcedure procedure) const { return gameProcedure == procedure; }
    bool IsBonusLevel() const;
    // Moves left (-1 on a timed level); the moves left at the win while they are being spent.
    int GetMoveCount() const;

    // --- Flags -----------------------------------------------------------------------------------
    void SetFlag(const std::string& name, bool value) { flagDict[name] = value ? 1 : 0; }
    bool GetFlag(const std::string& name) const;
    int GetFlagCount(const std::string& name) const;
    bool GetFlags(const std::vector<std::string>& names) const;
    void AddFlagCount(const std::string& name) { ++flagDict[name]; }
    void MinusFlagCount(const std::string& name);
    void ClearFlag() { flagDict.clear(); }

    // --- Board queries (x the column from the left, y the row from the top) ----------------------
    bool CheckBoardX(int x) const { return level && x >= 0 && x < level->width; }
    bool CheckBoardY(int y) const { return level && y >= 0 && y < level->height; }
    // x + width * y for a cell on the board and inside the piece list, else -1.
    int GetTileIndex(int x, int y) const;
    Tile* GetTile(int x, int y) const;
    Tile* GetTileAt(int index) const;
    Tile* GetCachedTile(int x, int y) const;
    CandyLevelTile* GetCandyLevelTile(int x, int y) const;
    // False only on a monster-covered cell; true for every other cell and off the board.
    bool CanMatchTile(int x, int y) const;
    // The candy at the cell when it may take part in lines there.
    Common::Candy* GetCandy(int x, int y) const;
    Common::Candy* GetSameColorCandy(int x, int y, CandyColor color) const;
    void AddCandyToMatchIfSameColor(Match& match, int x, int y, CandyColor color) const;
    // A cover or a top cover on the cell's record.
    bool IsCoveredTile(int x, int y) const;
    bool IsTileCoverCurtain(int index) const;
    bool IsTileCoverCurtain(int x, int y) const;
    // Off the board, or a hole (a cell without record).
    bool IsEmpty(int x, int y) const;
    bool IsCollector(int x, int y) const;
    // A vine or monster cover piece on the cell.
    bool IsTileCover(int x, int y) const;
    static bool IsNormalCandy(const Tile* tile);
    static bool IsSpecialCandy(const Tile* tile);
    engine::Vector2 CellWorldPosition(int x, int y) const;

    // --- Level and board set-up ------------------------------------------------------------------
    // Loads a level by number through the level manager. A level that cannot be read is logged
    // and leaves the scene without a level (false).
    bool LoadLevel(int levelNumber, Common::LevelReadError* error = nullptr);
    void SetLevel(std::unique_ptr<CandyLevel> newLevel) { level = std::move(newLevel); }
    // Builds the board of `level` from scratch: counters and flags reset, every pool recalled,
    // pieces created cell by cell, ready-made lines among random candies removed, pieces placed
    // at the cell centres, then the element, blank and cover layers and the curtain tags.
    bool BuildBoard();

    // --- Matches ---------------------------------------------------------------------------------
    // Every detector over one snapshot, merged in the order T, L, horizontal, vertical,
    // horizontal-3, vertical-3 (squares are counted only); later matches sharing a piece drop out.
    std::vector<Match> DetectAllMatches() const;
    // Appends each match unless a match already kept shares a piece with it.
    static void AddMatches(std::vector<Match>& matches, std::vector<Match>&& matchesToAdd);

    // --- Piece factory ---------------------------------------------------------------------------
    // The piece a level cell starts with (none for a hole or an empty cell), registered on the cell.
    Tile* CreateTileFromLevel(const CandyLevelTile* levelTile, int x, int y);
    // A piece for a cell from generator types and weights (a random candy when none are given).
    Tile* CreateTile(int x, int y, bool runtime, const std::vector<GeneratorType>* generatorTypes = nullptr,
                     const std::vector<float>* generatorTypesWeighting = nullptr,
                     const std::vector<bool>* generatorTypesWeightingSpecial = nullptr);
    // A piece of one generator type; colour-chosen types avoid making a line with the two
    // pieces to the left and the two above.
    Tile* CreateTileByGenetorType(int x, int y, bool runtime, int generatorTypeNum);
    // For a goal-kind generator: enough of the goal's blocks are on the board or collected.
    bool CheckGeneratorTileCreateNum(const Common::CandyGoal& goal) const;
    // The next colour of a changeable candy.
    CandyColor GetRandomColor(int x, int y, CandyColor oldColor, bool runtime);
    CandyColor GetRandomCandyColor();
    CandyColor GetCurrentSceneCandyColor();
    CandyColor GetMaxNumColor(int& colorNum) const;
    // The set-up line remover over the randomly coloured candies.
    void ChangeRandomSprite();
    std::vector<CandyColor> GetRuleOutColor(const Tile* tile) const;
    Tile* ChangeRandomTileColorWhenCanEliminate(Tile* firstTile, Tile* secondTile, Tile* currentTile,
                                                const std::vector<CandyColor>& ruleOutColors);
    // Both are candies that may take part in lines, of one colour.
    static bool CheckColorSame(const Tile* first, const Tile* second);
    // Puts a new piece on a cell: its cell, name, look, position and slot.
    void OnCreateTile(Tile* tile, int x, int y);
    // Gives a piece back to its pool; its slot in `tiles` is left as it is.
    void ReturnObject(Tile* tile);
    void ReturnObjectIndex(int index);
    void RemoveFromTiles(Tile* tile);
    // Moves left or seconds left.
    void ResetMove(int moves) { currentLimit = moves; }

    // --- Level start, the frame loop and the level end -------------------------------------------
    // Fits the board camera to tall screens.
    void InitGameScene();
    // Shows or hides the level; showing it restarts the level from its data.
    void OnSceneTransition(bool active);
    // The level to play, then the full reset and the start.
    void InitData();
    // Everything of the level anew: counters, flags, paths, the board from `level` (loaded by
    // number first unless a level was handed over), the play counter and the camera.
    bool ResetLevelData();
    void DoGoalAndGameGuide();
    // The goal dialog's play button.
    void OnGoalDialogPlayClick();
    // Moves or seconds, the goals shown, the procedure Playing.
    void StartGame();
    // Ends the level when its goals are met or its limit is used up.
    void CheckEndGame();
    void EndGame();
    void GoalsCompleteDone();
    void OpenWinPopup();
    void OpenNoMovesOrTimePopup();
    // More moves (or a fresh clock) after the level ran out.
    void Continue(int extraMove, bool fromGameOver);
    // The fail dialog's way out: counts the failure and restarts the level.
    void LevelFail();
    void PauseGame(bool pause);
    void UpdateLimitText();
    // Opens a screen by its form id; until the forms are wired in the request is announced to the
    // listeners of `onOpenForm` and kept in `openedForms`.
    void OpenForm(int formId);
    int CurrentPopUpCount() const;
    // The board was rebuilt this many times; work that outlives a board checks it.
    unsigned BoardSerial() const { return m_boardSerial; }

    // --- Input and swaps -------------------------------------------------------------------------
    // The piece under a screen point: a piece on its cell beats the cell's blank marker.
    Tile* GetRaycastTile(engine::Vector2 screenPoint) const;
    Tile* GetRaycastTile() const;
    void HandleInput();
    void HandleInputSwap(Tile* hitTile, bool isDrag);
    void HandleBlankInputSwapInner(Common::Blank* blank, int blankIdx, bool isDrag);
    void HandleInputClick();
    // Books one player move.
    void PerformMove();
    // Stores a piece (or nothing) at a cell of the board list; off the board nothing happens.
    void SetTile(Tile* tile, int x, int y);
    void RecordBoosterUse(Tile* tile);
    // One step of automatic play: every piece that may go is exploded, then the board falls.
    void FindMatchCandy();
    // Two cells side by side or one above the other with no border between them.
    bool AreOpenNeighbours(int x1, int y1, int x2, int y2) const;

    // --- Matching --------------------------------------------------------------------------------
    bool HasMatch(int x, int y, std::vector<engine::Ref<Tile>>& tiles, SwapPriority& priority) const;
    bool HasHorizontalMatch(int x, int y, std::vector<engine::Ref<Tile>>& tiles,
                            SwapPriority& priority) const;
    bool HasVerticalMatch(int x, int y, std::vector<engine::Ref<Tile>>& tiles, SwapPriority& priority) const;
    // One line through (x, y), along the rows or the columns, with the lines that cross it.
    bool HasLineMatch(int x, int y, bool vertical, std::vector<engine::Ref<Tile>>& tiles, SwapPriority& priority) const;
    // Resolves every match on the board; true when any was found.
    bool HandleMatches(bool isPlayerMatch, bool fromUpdate, bool hasGravity);
    void OnCreateCachedTile(Tile* tile, int x, int y);
    Tile* CreateHorizontalStripedTile(int x, int y, CandyColor color, bool isCachedTile, bool isPlayerMatch);
    Tile* CreateVerticalStripedTile(int x, int y, CandyColor color, bool isCachedTile, bool isPlayerMatch);
    Tile* CreateWrappedTile(int x, int y, CandyColor color, bool isCachedTile, bool isPlayerMatch);
    Tile* CreateFlyTile(int x, int y, bool isCachedTile, bool isPlayerMatch);
    Tile* CreateColorBomb(int x, int y, bool isCachedTile, bool isPlayerMatch);
    // The special candy grows out of the matched pieces; `finish` runs when it stands.
    void TileSpawnAnimation(Tile* special, const Match& match, std::function<void()> finish);
    bool CanExplodeTile(const Tile* tile) const;
    void ChangeChangeableCandy();
    std::vector<Common::Candy*> GetNormalCandyList(int limitLine) const;
    const Common::ComboDetector& GetComboDetector() const { return comboDetector; }

    // --- Gravity ---------------------------------------------------------------------------------
    void ApplyGravity();
    int GetMoveDownIndex(int x, int y, bool checkTileEmpty) const;
    bool ApplyGravityInternal(int round);
    bool CreateTilesInternal(int round);
    void UpdatePlayingTilePath();
    void UpdateTileMove();
    void OnTileMoveEnd(Tile* tile);
    void OnTileGravityEnd(bool terminus);
    void OnTileDataGravityEnd();
    bool IsTeleportFrom(int x, int y) const;
    bool IsTeleportTo(int x, int y) const;
    // Some piece is still on its way down.
    bool AnyTileFalling() const;
    const TilePath* FindTilePath(const Tile* tile) const;

    // --- Possible swaps, hints and the stuck board -----------------------------------------------
    std::vector<Swap> DetectPossibleSwaps();
    const Swap* GetBestSwap(const std::vector<Swap>& swapList);
    void HighlightRandomMatch(bool highlightMatch, bool mayRegenerateOrFail);
    void ClearSuggestedMatch();

    // --- Explosions ------------------------------------------------------------------------------
    void ExplodeTiles(const ExplosionData& data);
    void ExplodeTileNonRecursive(const ExplosionData& data);
    void ExplodeSingleTile(const SingleExplosionData& data);
    bool ExplodeColorBomb(Tile* tile);
    void BuzzRootObject(float duration);
    bool HasFloor(const Tile* tile) const;
    bool CouldExtendFloor(const Tile* tile) const;
    static bool IsEmptyBlock(const CandyLevelTile* levelTile);
    // One hit on the cover of a cell, or on the monsters beside an uncovered cell.
    void DestroyCovers(int x, int y);
    // One hit on the element under a cell's piece.
    void DestroyElements(int x, int y);
    // The end of a destroyed piece: it leaves the board for its pool.
    void TargetAction(Tile* tile, bool onlyDestroySelf);

    // --- State -----------------------------------------------------------------------------------
    bool isActiveScene = false;
    std::unique_ptr<CandyLevel> level;
    int currentSelectLevel = 0;
    CandyGameState gameState;
    GameProcedure gameProcedure = GameProcedure::NoStart;
    int currentLimit = 0;
    int usePerform = 0;
    int realLeftLimit = 0;
    int currentFailTimes = 0;
    int currentContinueTimes = 0;
    int watchAdCountForMoreStep = 0;
    int watchAdCountForMoreStepExp6 = 0;
    int MoreStepGoodIndex = 0;
    int MoreStepUseDiamondGoodIndex = 0;
    int AddStepCount = 0;
    std::unordered_map<std::string, int> flagDict;

    float tileW = 1.28f;
    float tileH = 1.28f;
    float horizontalSpacing = 0;
    float verticalSpacing = 0;
    float uiTileSize = 115;
    bool initUiTileSize = false;
    // Vertical centre of the board; the world origin's row when unset.
    engine::Ref<engine::Transform> boardCenter;

    // One entry per cell at x + y * width; empty entries have nothing of that kind.
    std::vector<engine::Vector2> tilePositions;
    std::vector<engine::Ref<Tile>> tiles;
    std::vector<engine::Ref<Tile>> cachedTiles;
    std::vector<engine::Ref<Tile>> ices, ices2, ices3;
    std::vector<engine::Ref<Tile>> floor;
    std::vector<engine::Ref<Tile>> lawn, lawn2, cotton;
    std::vector<engine::Ref<Tile>> vines, monsters;
    std::vector<int> tileCurtainTag;
    std::vector<engine::Ref<Common::Blank>> blanks;

    // Candies that took a random colour during set-up.
    std::vector<engine::Ref<Tile>> randomTile;
    std::vector<Common::CollectableType> remainCollectables;
    bool needCreateCollectable = false;
    int waitToCreateCollectable = 0;
    std::vector<int> extraCoinTileList;
    std::vector<CandyColor> goalCandyColors;

    Common::HorizontalMatchDetector horizontalMatchDetector;
    Common::VerticalMatchDetector verticalMatchDetector;
    Common::TshapedMatchDetector tShapedMatchDetector;
    Common::LshapedMatchDetector lShapedMatchDetector;
    Common::OshapedMatchDetector oshapedMatchDetector;
    Common::Horizontal3MatchDetector horizontal3MatchDetector;
    Common::Vertical3MatchDetector vertical3MatchDetector;

    float accSuggestedMatchTime = 0;
    float accCheckRegeneratingTime = 0;
    float accAutoTime = 0;
    float accTime = 0;
    float delayTime = 0;

    // Keyed by the piece's instance id.
    std::unordered_map<std::int64_t, TilePath> tilePathDic;
    std::unordered_map<std::int64_t, float> tileAnimTimeDic;
    std::unordered_map<int, int> flyingDstIndexDict;
    std::unordered_map<int, InhibitionComboInfo> inhibitionDict;
    int inhibitionMoves = 0;

    int BaseCoin = 0;
    std::string LevelType = "normal";
    int LeftBooster = 0;
    int SkipRemainStepCount = 0;
    int consecutiveCascades = 0;
    Common::OperationType operaType = Common::OperationType::None;
    bool hasConsumedBooster = false;
    bool checkOnMoveEnd = true;
    bool hasHandleMatches = false;
    bool needCheckFinish = false;
    bool showAgain = false;
    int CurrentFlyingMusicalNoteCount = 0;
    int TotalSpawnMusicalNoteCnt = 0;
    // The cell whose centre lies nearest the world origin.
    engine::Vector2Int zeroPoint;
    bool CanChangeChangeableCandy = false;
    bool CanExpendCloud = false;

    bool TestMode = false;
    bool Test_Loop = true;
    bool Test_NoEndGame = false;

    engine::Ref<Common::TilePool> tilePool;
    Core::BoardRandom random;

    // --- Turn-loop state -------------------------------------------------------------------------
    engine::Ref<Tile> selectedTile;
    bool drag = false;
    // The selection marker, placed on the selected piece while one is selected.
    engine::Ref<engine::Transform> selectedTileFx;
    engine::Ref<Tile> lastSelectedTile;
    int lastSelectedTileX = -1;
    int lastSelectedTileY = -1;
    CandyColor lastSelectedCandyColor = CandyColor::Blue;
    engine::Ref<Tile> lastOtherSelectedTile;
    int lastOtherSelectedTileX = -1;
    int lastOtherSelectedTileY = -1;
    CandyColor lastOtherSelectedCandyColor = CandyColor::Blue;
    Common::ComboDetector comboDetector;
    FrameActionQueue frameActionHelper{FrameBudget};
    std::vector<engine::Ref<Tile>> suggestedMatch;
    engine::Ref<engine::Camera> mainCamera;
    // The board's root; fall targets are measured from it.
    engine::Ref<engine::Transform> rootObject;
    std::shared_ptr<const engine::AnimationCurve> tileDropCurve;
    float updateTimer = 0;
    float updateEndTime = 0;
    bool hasShowBallon = false;
    // The level to load by number on the next reset; 0 keeps the level that was handed over.
    int levelToLoad = 0;
    // Automatic play of the whole board (a test aid): every second all pieces explode.
    bool autoMatchEnabled = false;
    LevelResult levelResult = LevelResult::None;
    std::vector<int> openedForms;
    // Moves the player made in this level.
    int movesUsed = 0;

    // Listeners the board view and the level screens hang on; each may be empty.
    // The level is loaded and its board about to be built (the view places the board here).
    std::function<void()> onLevelLoaded;
    std::function<void()> onBoardBuilt;
    std::function<void()> onLimitChanged;
    std::function<void()> onGoalsChanged;
    std::function<void(int formId)> onOpenForm;
    // How many forms the dialog group has open; the loop holds still while any is. Nothing counts
    // as open until the forms are wired in.
    std::function<int()> openDialogCount;
    std::function<void(LevelResult)> onLevelEnd;
    std::function<void(const Tile&)> onTileExploded;
    std::function<void(int x, int y, bool vertical)> onLineEffect;
    std::function<void(const Common::Candy&, engine::Vector3 from)> onColorBombTarget;
    std::function<void(bool shown)> onHintChanged;
    std::function<void(const std::string& path)> onOpenPopup;
    std::function<void(const Tile&)> onTileLanded;
    // After three or more cascades: 0 for three, up to 5 for eight or more.
    std::function<void(int type)> onCompliment;
    // Special candies set off by a player's swap or tap that a reward had placed.
    int usedRewardBoosters = 0;
    // Start the level by itself when the scene object starts (the runner's scene); tests build
    // their boards by hand.
    bool startOnSceneStart = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine DelayStartGame();
    engine::Routine Countdown();
    engine::Routine OpenWinPopupAsync();
    engine::Routine OpenNoMovesOrTimePopupAsync();
    engine::Routine RegenerateLevel();
    engine::Routine GravityRoutine();
    engine::Routine DelayExplodeColorBomb(engine::Ref<Tile> tile);
    void FindExplodeTileRecursive(Tile* tile, std::vector<Tile*>& exploded);
    // Index of a piece in a board list, or -1.
    int IndexOf(const std::vector<engine::Ref<Tile>>& list, const Tile* tile) const;
    TilePath& PathFor(Tile* tile);
    void SwapTweens(Tile* moving, Tile* other, engine::Vector3 movingTo, engine::Vector3 otherTo,
                    std::function<void()> arrived);
    void InvalidSwap(Tile* moving, engine::Vector3 movingHome, engine::Vector3 towards, Tile* other,
                     engine::Vector3 otherHome);
    // The selection marker glides to `towards` and hides there.
    void MoveSelectionFx(engine::Vector3 towards);
    // A swap that stands (with a neighbour or into an empty cell): the marker follows `towards`, the
    // turn resolves once `move` arrives, and the move is booked.
    void FinishSwap(engine::Tween& move, engine::Vector3 towards, Tile* selected,
                    std::shared_ptr<Common::Combo> combo);
    void ShowSelection(Tile* tile);
    void HideSelection();
    void SetSortingOrder(Tile* tile, int order);
    // After a combo: a combo that started nothing still closes the move through a fall.
    void CloseTurnIfIdle();
    Tile* SpawnSpecial(Core::ObjectPool* pool, const char* what, int x, int y, bool isCachedTile);
    std::string NewExplosionId();
    void AnnounceLevelEnd(LevelResult result);
    bool GoalsComplete() const;
    void SetNewCandyProtected(Tile* tile, bool value);

    // A piece from a pool, or nothing (logged once per missing pool kind).
    Tile* Spawn(Core::ObjectPool* pool, const char* what);
    // The level's colours with their weights.
    std::vector<Common::WeightedCandyColor> LevelColors() const;
    bool IsUncompletedCandyGoalColor(CandyColor color, int& count) const;
    Tile* SpawnCandy(CandyColor color);
    int CountMovableBlocksOnBoard(std::initializer_list<Common::MovableBlockType> kinds) const;
    Tile* TakeRemainCollectable();

    std::vector<std::string> m_loggedMissingPools;
    unsigned m_boardSerial = 0;
    std::vector<std::int64_t> m_pathKeys;
    std::uint64_t m_explosionSerial = 0;
    engine::RoutineHandle m_countdown;
    bool m_gravityRunning = false;
    // Board operations may wait on this frame's tweens; the per-frame loop runs only after start.
    bool m_started = false;
};

} // namespace Pombrel::Game::Scenes
