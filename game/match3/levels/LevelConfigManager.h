// Maps any level number onto an authored level file and loads it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/match3/levels/CandyLevelReader.h"

namespace Pombrel::Game::Common
{

// The level-pack record; only `period_level_id` and `config_version` matter to the mapping.
struct LevelConfigData
{
    int config_version = 1;
    std::string md5;
    std::string link = "/game/cash/pendo/coin/inapp/grade_config";
    int period_level_id = 0;
    bool is_new_version = false;
    int exp = 0;
};

class LevelConfigManager : public engine::Component
{
public:
    static constexpr const char* NormalFolder = "CandyLevels/Normal/";
    static constexpr const char* HardFolder = "CandyLevels/Hard/";
    static constexpr const char* BonusFolder = "CandyLevels/Bonus/";

    // Highest authored level used for mapping.
    static int LevelCircleIndex;
    // Levels above the highest cycle back to the level after this one.
    static int LevelCircleStartIndex;

    static LevelConfigManager* Instance();
    // The remote pack's highest level when one is installed and remote levels are allowed.
    static int RealLevelCircleIndex();
    // The file number of a level number: 1..max map to themselves, higher numbers cycle over the
    // levels after LevelCircleStartIndex.
    static int GetMapLevel(int levelId, int maxLevel);
    static int GetMapLevel(int levelId) { return GetMapLevel(levelId, RealLevelCircleIndex()); }
    static std::string GetLevelCircleIndex() { return std::to_string(RealLevelCircleIndex()); }
    static void SetMaxCycleLevelIndex(int index) { LevelCircleIndex = index; }
    static int LevelVersion();

    // Reads the level's file anew on every call. A missing or malformed file is logged with its
    // path and the JSON path of the fault, and gives nothing.
    std::unique_ptr<CandyLevel> LoadCandyLevelConfig(int levelId, LevelReadError* error = nullptr) const;
    // The resources path LoadCandyLevelConfig reads for a level number.
    std::string LevelFilePath(int levelId) const { return LevelFilePath(levelId, localConfig, TestMode); }
    static std::string LevelFilePath(int levelId, const LevelConfigData& config, bool testMode);
    // Loads through the live manager, or with the built-in numbering when there is none.
    static std::unique_ptr<CandyLevel> LoadLevel(int levelId, LevelReadError* error = nullptr);
    static bool NextLevelIsBonusLevel(int level);
    // The file of a level in one folder ("CandyLevels/Hard/" and the number), without the numbering.
    static std::unique_ptr<CandyLevel> LoadLevelFile(const std::string& folder, int levelId,
                                                     LevelReadError* error = nullptr);

    LevelConfigData localConfig;
    LevelConfigData pendingConfig;
    bool TestMode = false;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Pombrel::Game::Common
