// The level files by number: the mapping of any level number onto an authored file (the installed level
// pack's highest level included), and reading a level by number or from one folder. The levels' manager
// (LevelConfigManager) installs the packs and says which one is in use while it lives; without it the
// built-in numbering holds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/match3/model/CandyLevelReader.h"

namespace Pombrel::Game::Common
{

// A server's answer naming a level pack.
struct QueryLevelConfigResult
{
    int config_version = 0;
    std::string md5;
    std::string link;
    bool is_new_version = false;
    int exp = 0;
};

// The level-pack record, kept as "grade_config.json" in the writable data folder; only `period_level_id`
// and `config_version` matter to the mapping.
struct LevelConfigData
{
    int config_version = 1;
    std::string md5;
    std::string link = "/game/cash/pendo/coin/inapp/grade_config";
    int period_level_id = 0;
    bool is_new_version = false;
    int exp = 0;

    LevelConfigData() = default;
    // The pack an answer names (`period_level_id` stays 0).
    explicit LevelConfigData(const QueryLevelConfigResult& result)
        : config_version(result.config_version), md5(result.md5), link(result.link),
          is_new_version(result.is_new_version), exp(result.exp)
    {
    }

    std::string ToJson() const;
    // Nothing, with the field at fault named in `error`, for a text that is not such a record.
    static std::optional<LevelConfigData> FromJson(std::string_view text, std::string* error);
};

// The pack in use, as the levels' manager holds it.
class LevelPack
{
public:
    virtual const LevelConfigData& Config() const = 0;
    // Levels are read in the testers' mode (the "TestLevelMode" setting picks their folder).
    virtual bool ReadsTestLevels() const = 0;
    virtual engine::Component& Owner() = 0;

protected:
    ~LevelPack() = default;
};

class LevelFiles
{
public:
    static constexpr const char* NormalFolder = "CandyLevels/Normal/";
    static constexpr const char* HardFolder = "CandyLevels/Hard/";
    static constexpr const char* BonusFolder = "CandyLevels/Bonus/";

    // Highest authored level used for mapping.
    static int LevelCircleIndex;
    // Levels above the highest cycle back to the level after this one.
    static int LevelCircleStartIndex;

    // The pack in use while its manager lives, or nothing. It is not handed down: the pack belongs to the
    // levels' manager, above the level screen's widgets and the boosters' dialog that read a level's file by
    // number.
    static LevelPack* Pack();
    // The levels' manager says which pack it holds when it wakes (nothing when it goes).
    static void UsePack(LevelPack* pack);

    // The remote pack's highest level when one is installed and remote levels are allowed.
    static int RealLevelCircleIndex();
    // The file number of a level number: 1..max map to themselves, higher numbers cycle over the
    // levels after LevelCircleStartIndex.
    static int GetMapLevel(int levelId, int maxLevel);
    static int GetMapLevel(int levelId) { return GetMapLevel(levelId, RealLevelCircleIndex()); }
    static int LevelVersion();
    // The resources path read for a level number under a pack record.
    static std::string LevelFilePath(int levelId, const LevelConfigData& config, bool testMode);
    // Reads the level's file anew on every call, under the pack in use, or with the built-in numbering when
    // there is none. A missing or malformed file is logged with its path and the JSON path of the fault, and
    // gives nothing.
    static std::unique_ptr<CandyLevel> LoadLevel(int levelId, LevelReadError* error = nullptr);
    static std::unique_ptr<CandyLevel> LoadLevel(int levelId, const LevelConfigData& config, bool testMode,
                                                 LevelReadError* error = nullptr);
    static bool NextLevelIsBonusLevel(int level);
    // The file of a level in one folder ("CandyLevels/Hard/" and the number), without the numbering.
    static std::unique_ptr<CandyLevel> LoadLevelFile(const std::string& folder, int levelId,
                                                     LevelReadError* error = nullptr);
};

} // namespace Pombrel::Game::Common
