// Adapts levels to the player: a power score moved by wins, counted losses, boosters and bought moves,
// against per-level thresholds (hard mode, moves added or taken, difficulty marks); its third version applies
// a result chosen from a prediction table to the next levels. Everything lives in the match-3 level model and
// is saved with it; without an installed strategy every answer is the neutral one and levels play as
// authored.
#pragma once

#include <optional>

#include "game/core/Singleton.h"
#include "game/match3/model/LevelDynamicStrategyData.h"
#include "game/match3/model/LevelStrategyPredictData.h"

namespace Pombrel::Game::Common
{

class ThreeMatchProxy;

class LevelStrategyManager : public Quindle::Singleton<LevelStrategyManager>
{
public:
    // The memo of the move count a level first showed, per pack version and (unmapped) level.
    static constexpr const char* ShownStepsKeyPrefix = "shown_steps_in_level_";
    // With 1 the memo is read past and the moves are computed anew every start.
    static constexpr const char* RecomputeStepsKey = "levelStrateygToggle";

    // Installs a strategy; the first one with a user configuration gives the player its starting power.
    void UpdateDynamicStrategy(std::optional<LevelDynamicStrategyData> data);

    bool IsDynamicStrategyEnable() const;
    bool IsDynamicStrategyV2Enable() const;
    bool IsDynamicStrategyV3Enable() const;
    int UserPower() const;

    // Under V2 with a user configuration and a power already set: the power moved by `add`, held within
    // [power_min, power_max].
    void AddUserPower(int add);
    void UpdateUserPowerOnLevelSuccess();
    // The loss counts once the level's stored fail count reached its entry's `fail_time`.
    void UpdateUserPowerOnLevelFail(int mappingLevel, int failTimes);
    // The first booster of a level (not in the scene's test mode).
    void UpdateUserPowerOnUseItem();
    // The first extra moves bought in a level.
    void UpdateUserPowerOnAddStep();

    // The hard threshold of a mapped level under V2 with a power set; -1 otherwise.
    int GetLevelHardNum(int mappingLevel) const;
    // True plays the level in hard mode.
    bool GetLevelMode(int mappingLevel, bool useTestLevelMode) const;
    // The difficulty mark: below 1 normal, 1 hard, above 1 super hard.
    int GetPosition(int mappingLevel) const;
    bool ShowNext(int mappingLevel) const;

    // The move limit to play a level with (called once when it starts): the authored limit with the
    // strategy's change, unless the level is a tutorial level; a level keeps the count it first showed for
    // the same pack version. `strategyStepsOffset` receives the change the strategy names.
    int GetRealSteps(int originSteps, int mapLevel, int level, int guideId, int& strategyStepsOffset) const;
    static int GetStrategyStepsOffset(int mapLevel);

    // At the end of every non-bonus level under V3: the result the predictions give for how it ended.
    void CalculateResult(int status, int purchaseBooster, int leftMoves);

    // Board tweaks of the V3 result.
    bool UsePromoteCombo() const;
    double PromoteHighRate() const;
    int PromoteType() const;
    bool UseInhibitionCombo() const;
    int InhibitionComboMoves() const;
    int InhibitionComboPercent() const;

private:
    static ThreeMatchProxy* Proxy();
    // The stored V3 result, or null.
    static const LevelStrategyResult* StoredResult();
    static const LevelDynamicStrategyData* Strategy();
};

} // namespace Pombrel::Game::Common
