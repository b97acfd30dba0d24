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
#include "engine/math/Vector.h"
#include "game/match3/levels/CandyGameState.h"
#include "game/match3/levels/CandyLevel.h"
#include "game/match3/pieces/LineMatchDetector.h"
#include "game/match3/pieces/Match.h"
#include "game/match3/pieces/ShapeMatchDetector.h"
#include "game/match3/pieces/Tile.h"
#include "game/match3/pieces/TilePool.h"
#include "game/match3/scene/BoardRandom.h"
#include "game/match3/scene/WeightedCandyColor.h"
#include "game/match3/scene/WeightedGeneratorType.h"

namespace Pombrel::Game::Common
{
class Blank;
class Candy;
struct LevelReadError;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

using Common::CandyColor;
using Common::CandyGameState;
using Common::CandyLevel;
using Common::CandyLevelTile;
using Common::GeneratorType;
using Common::Match;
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

    // A falling piece's path.
    struct TilePath
    {
        engine::Ref<Tile> tile;
        engine::Ref<engine::Transform> root;
        std::vector<engine::Vector3> path;
        std::vector<engine::Vector2Int> directions;
        float delay = 0;
        bool isNewTile = false;
        bool isFinish = false;
        std::int64_t FinishTimeStamp = 0;
        int currentIndex = 0;
        float currentTime = 0;
        float currentDuration = 0;
        std::function<void(Tile*)> completeCallback;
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

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A piece from a pool, or nothing (logged once per missing pool kind).
    Tile* Spawn(Core::ObjectPool* pool, const char* what);
    // The level's colours with their weights.
    std::vector<Common::WeightedCandyColor> LevelColors() const;
    bool IsUncompletedCandyGoalColor(CandyColor color, int& count) const;
    Tile* SpawnCandy(CandyColor color);
    int CountMovableBlocksOnBoard(std::initializer_list<Common::MovableBlockType> kinds) const;
    Tile* TakeRemainCollectable();

    std::vector<std::string> m_loggedMissingPools;
};

} // namespace Pombrel::Game::Scenes
