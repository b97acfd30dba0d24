// The match-3 level records' proxy.
#include "game/match3/model/ThreeMatchProxy.h"

#include <array>

#include "engine/core/Random.h"
#include "game/match3/model/LevelFiles.h"

namespace Pombrel::Game::Common
{

namespace
{
// Loads one ThreeMatchModel when built, answers questions from it and hands the whole model to
// SaveLive after changes. Per-level gift flags go through two lookups: FindLevel reads without
// creating, while GetOrCreateLevel appends a missing record. FreeBoosterFlag turns a booster type
// into the field to read or set, and gives null for a type without one. The installed difficulty
// strategy feeds StrategyPosition, which in turn decides the coins of the hard-level reward.
bool ThreeMatchLevelModel::*FreeBoosterFlag(CandyBoosterType type)
{
    switch (type)
    {
    case CandyBoosterType::Lollipop:
        return &ThreeMatchLevelModel::hasGotFreeLollipop;
    case CandyBoosterType::Bomb:
        return &ThreeMatchLevelModel::hasGotFreeBomb;
    case CandyBoosterType::Switch:
        return &ThreeMatchLevelModel::hasGotFreeSwitch;
    case CandyBoosterType::ColorBomb:
        return &ThreeMatchLevelModel::hasGotFreeColorBomb;
    default:
        return nullptr;
    }
}
} // namespace

ThreeMatchProxy::ThreeMatchProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    if (auto stored = ReadModel<ThreeMatchModel>(ProxyName()))
    {
        m_model = std::move(*stored);
    }
    else
    {
        // With nothing to read, the model starts from its defaults, an empty level list and powers
        // of -1, and is stored straight away.
        m_model = ThreeMatchModel{};
        Save();
    }
}

void ThreeMatchProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

// The pointer leads into the level list, so a later append may leave it dangling.
const ThreeMatchLevelModel* ThreeMatchProxy::FindLevel(int level) const
{
    if (!m_model.levelList) return nullptr;
    for (const auto& entry : *m_model.levelList)
        if (entry.level == level) return &entry;
    return nullptr;
}

// The reference points into the vector and may dangle after the next append. The save in here runs
// before the caller touches the record, so a caller that sets a field must save again, as both
// GotFree methods do.
ThreeMatchLevelModel& ThreeMatchProxy::GetOrCreateLevel(int level)
{
    if (!m_model.levelList)
    {
        m_model.levelList.emplace();
        Save();
    }
    for (auto& entry : *m_model.levelList)
        if (entry.level == level) return entry;
    ThreeMatchLevelModel& added = m_model.levelList->emplace_back();
    added.level = level;
    Save();
    return added;
}

bool ThreeMatchProxy::HasGotFreeBooster(int level, CandyBoosterType type) const
{
    const auto flag = FreeBoosterFlag(type);
    const ThreeMatchLevelModel* entry = FindLevel(level);
    // Both null checks must come before the member-pointer read; a level without a record reads as
    // not taken.
    return flag && entry && entry->*flag;
}

void ThreeMatchProxy::GotFreeBooster(int level, CandyBoosterType type)
{
    ThreeMatchLevelModel& entry = GetOrCreateLevel(level);
    if (const auto flag = FreeBoosterFlag(type)) entry.*flag = true;
    Save();
}

bool ThreeMatchProxy::HasGotFreeExtraStep(int level) const
{
    const ThreeMatchLevelModel* entry = FindLevel(level);
    return entry && entry->hasGotFreeExtraStep;
}

void ThreeMatchProxy::GotFreeExtraStep(int level)
{
    GetOrCreateLevel(level).hasGotFreeExtraStep = true;
    Save();
}

// An empty value removes the strategy, so StrategyPosition falls back to 0. A reward already drawn
// for the current hard level keeps its amounts.
void ThreeMatchProxy::SetLevelDynamicStrategy(std::optional<LevelDynamicStrategyData> data)
{
    m_model.levelDynamicStrategy = std::move(data);
    Save();
}

void ThreeMatchProxy::SetUserPower(int value)
{
    m_model.userPower = value;
    Save();
}

void ThreeMatchProxy::SetUserPowerV3(int value)
{
    m_model.userPowerV3 = value;
    Save();
}

void ThreeMatchProxy::SetLevelStrategyPredictData(std::optional<LevelStrategyPredictData> data)
{
    m_model.levelStrategyPredictData = std::move(data);
    Save();
}

void ThreeMatchProxy::SetLevelStrategyResult(std::optional<LevelStrategyResult> result)
{
    m_model.levelStrategyResult = std::move(result);
    Save();
}

void ThreeMatchProxy::SetUserLayer(int layer)
{
    m_model.userLayer = layer;
    Save();
}

void ThreeMatchProxy::SetBonusLevelId(int id)
{
    m_model.bonusLevelId = id;
    Save();
}

void ThreeMatchProxy::SetBonusConfig(std::optional<BonusConfig> config)
{
    m_model.bonusConfig = std::move(config);
    Save();
}

int ThreeMatchProxy::StrategyPosition(int mappingLevel) const
{
    const auto& strategy = m_model.levelDynamicStrategy;
    if (!strategy || !strategy->enable) return 0;
    const DynamicStrategyLevelConfig* entry = strategy->FindLevel(mappingLevel);
    return entry ? entry->position : 0;
}

const HardLevelReward& ThreeMatchProxy::UpdateHardLevelDataAndGet(int level)
{
    if (!m_model.hardLevelReward) m_model.hardLevelReward.emplace();
    HardLevelReward& reward = *m_model.hardLevelReward;
    // Only the last level asked for is remembered: asking for 12, then 15, then 12 again draws
    // three times.
    if (level != reward.hardLevel)
    {
        reward.hardLevel = level;
        // The coins follow the level's difficulty mark (the hard-level reward group always picks this
        // rule over a plain draw of coins).
        const int position = StrategyPosition(LevelFiles::GetMapLevel(level));
        // Position 0 gives 0 coins, 1 gives 100, and 2 or more gives 150.
        reward.hardLevelCoinReward = position < 1 ? 0 : position == 1 ? 100 : 150;
        static constexpr std::array<int, 3> kDiamonds{40, 45, 50};
        // The index must stay within 0 to 2, the bounds of the array.
        reward.hardLevelDiamondReward = kDiamonds[static_cast<std::size_t>(engine::Random::Range(0, 3))];
        Save();
    }
    return reward;
}

void ThreeMatchProxy::SetHardLevelRewardHasFreeGot()
{
    // Until a reward record exists there is nothing to mark, and no save runs.
    if (!m_model.hardLevelReward) return;
    m_model.hardLevelReward->hasFreeGot = true;
    Save();
}

} // namespace Pombrel::Game::Common
