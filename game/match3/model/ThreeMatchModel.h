// The stored match-3 level records: free gifts taken per level, the difficulty records, the hard-level reward
// and the bonus level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/match3/model/LevelDynamicStrategyData.h"
#include "game/match3/model/LevelStrategyPredictData.h"

namespace Pombrel::Game::Common
{

// Whether the free (advert) gift of each booster and of extra moves was already taken on a level.
struct ThreeMatchLevelModel
{
    int level = 0;
    bool hasGotFreeLollipop = false;
    bool hasGotFreeBomb = false;
    bool hasGotFreeSwitch = false;
    bool hasGotFreeColorBomb = false;
    bool hasGotFreeExtraStep = false;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("level", self.level);
        visit("hasGotFreeLollipop", self.hasGotFreeLollipop);
        visit("hasGotFreeBomb", self.hasGotFreeBomb);
        visit("hasGotFreeSwitch", self.hasGotFreeSwitch);
        visit("hasGotFreeColorBomb", self.hasGotFreeColorBomb);
        visit("hasGotFreeExtraStep", self.hasGotFreeExtraStep);
    }
};

// The reward of the last hard level, drawn once per hard level.
struct HardLevelReward
{
    int hardLevel = 0;
    int hardLevelCoinReward = 0;
    int hardLevelDiamondReward = 0;
    bool hasFreeGot = false;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("hardLevel", self.hardLevel);
        visit("hardLevelCoinReward", self.hardLevelCoinReward);
        visit("hardLevelDiamondReward", self.hardLevelDiamondReward);
        visit("hasFreeGot", self.hasFreeGot);
    }
};

// Switches the bonus level on and bounds it.
struct BonusConfig
{
    bool enable = false;
    int version = 0;
    std::optional<std::string> md5;
    std::optional<std::string> url;
    int max_support_level = 0;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("enable", self.enable);
        visit("version", self.version);
        visit("md5", self.md5);
        visit("url", self.url);
        visit("max_support_level", self.max_support_level);
    }
};

// Stored under "ThreeMatchProxy". Records that may be absent are optional.
struct ThreeMatchModel
{
    std::optional<std::vector<ThreeMatchLevelModel>> levelList = std::vector<ThreeMatchLevelModel>{};
    std::optional<LevelDynamicStrategyData> levelDynamicStrategy;
    int userPower = -1;
    int userPowerV3 = -1;
    int userLayer = 0;
    std::optional<LevelStrategyPredictData> levelStrategyPredictData;
    std::optional<LevelStrategyResult> levelStrategyResult;
    std::optional<HardLevelReward> hardLevelReward;
    int bonusLevelId = -1;
    std::optional<BonusConfig> bonusConfig;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("levelList", self.levelList);
        visit("levelDynamicStrategy", self.levelDynamicStrategy);
        visit("userPower", self.userPower);
        visit("userPowerV3", self.userPowerV3);
        visit("userLayer", self.userLayer);
        visit("levelStrategyPredictData", self.levelStrategyPredictData);
        visit("levelStrategyResult", self.levelStrategyResult);
        visit("hardLevelReward", self.hardLevelReward);
        visit("bonusLevelId", self.bonusLevelId);
        visit("bonusConfig", self.bonusConfig);
    }
};

} // namespace Pombrel::Game::Common
