// The match-3 level records' proxy: free gifts taken per level, difficulty records, the hard-level reward and
// the bonus level.
#pragma once

#include <string>

#include "game/core/BaseProxy.h"
#include "game/match3/model/CandyBoosterType.h"
#include "game/match3/model/ThreeMatchModel.h"

namespace Pombrel::Game::Common
{

// Every change saves at once (the saver merges bursts); reads never save.
class ThreeMatchProxy final : public Quindle::BaseProxy
{
public:
    static constexpr const char* RegistryName = "ThreeMatchProxy";

    explicit ThreeMatchProxy(std::string proxyName = RegistryName);

    void OnRegister() override {}
    void Save() override;

    const ThreeMatchModel& Model() const { return m_model; }

    // The first record of the level, appended (and saved) when there is none.
    ThreeMatchLevelModel& GetOrCreateLevel(int level);

    // The free gift of an in-level booster (Lollipop, Bomb, Switch, ColorBomb); any other type reads
    // false and sets nothing, though the save still runs.
    bool HasGotFreeBooster(int level, CandyBoosterType type) const;
    void GotFreeBooster(int level, CandyBoosterType type);
    bool HasGotFreeExtraStep(int level) const;
    void GotFreeExtraStep(int level);

    void SetLevelDynamicStrategy(std::optional<LevelDynamicStrategyData> data);
    void SetUserPower(int value);
    void SetUserPowerV3(int value);
    void SetLevelStrategyPredictData(std::optional<LevelStrategyPredictData> data);
    void SetLevelStrategyResult(std::optional<LevelStrategyResult> result);
    void SetUserLayer(int layer);
    void SetBonusLevelId(int id);
    void SetBonusConfig(std::optional<BonusConfig> config);

    // The reward of a hard level: drawn (and saved) the first time that level asks, then the same
    // amounts until another level asks.
    const HardLevelReward& UpdateHardLevelDataAndGet(int level);
    void SetHardLevelRewardHasFreeGot();

    // The difficulty mark of a mapped level under the installed strategy: 0 without one.
    int StrategyPosition(int mappingLevel) const;

private:
    const ThreeMatchLevelModel* FindLevel(int level) const;

    ThreeMatchModel m_model;
};

} // namespace Pombrel::Game::Common
