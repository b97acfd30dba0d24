// Maps any level number onto an authored level file and loads it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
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

    // --- Level packs ----------------------------------------------------------------------------
    static constexpr const char* ConfigFileName = "grade_config.json";
    static constexpr const char* PackFileName = "CandyLevels.zip";
    // Download attempts before the routine gives up until it is started again.
    static constexpr int MaxDownloadAttempts = 6;

    // Reads "grade_config.json" into `localConfig` when it exists; a broken one is logged and left aside.
    void InitLocal();
    // Writes `localConfig` to "grade_config.json" (the whole file replaced at once).
    bool SaveConfig() const;
    // Removes the folder of the installed pack (named by its MD5), with everything in it.
    void DeleteInstalledPack() const;
    // Unpacks the downloaded archive into the folder named by its MD5; `done` hears whether it all went.
    static bool UnzipLevelConfig(std::function<void(bool ok, const std::string& md5)> done = {});
    // Authoring: packs `sourceFolder` into the archive and records its MD5 in "grade_config.json".
    static bool ZipLevelConfig(const std::string& sourceFolder);
    // Fetches the pending pack, checks its MD5, unpacks it and only then records it as installed; a
    // failure keeps the old pack and tries again after 5, 10, 15... seconds, up to MaxDownloadAttempts.
    engine::RoutineHandle StartDownloadLevelPack();
    bool PackInstalled() const { return m_packInstalled; }
    bool Downloading() const { return m_download.IsRunning(); }
    // Where an answer's relative link is fetched from (nothing is fetched while it is empty).
    std::string serverBase;
    // The writable data folder; the game's own when empty.
    std::string writablePath;
    std::string WritablePath() const;
    // Whether the device can reach a network; a loopback address needs none.
    std::function<bool()> hasNetwork;

    LevelConfigData localConfig;
    LevelConfigData pendingConfig;
    bool TestMode = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine DownloadLevelPack();
    std::optional<std::string> PackUrl(const std::string& link) const;
    // True for an address of this device itself (127.0.0.1 or localhost).
    static bool IsLoopback(const std::string& url);

    bool m_packInstalled = false;
    engine::RoutineHandle m_download;
};

// Asks a server which level pack is current; `got` is set once an answer has been handed over.
class LevelConfigInfo : public engine::Component
{
public:
    bool got = false;
    QueryLevelConfigResult info;

    // Starts waiting for the answer.
    void GetInfo();
    // An answer arrived.
    void SetInfo(QueryLevelConfigResult answer);
    bool Waiting() const { return m_waiting; }

private:
    engine::Routine Query();
    bool m_waiting = false;
    float m_waitTime = 5;
};

} // namespace Pombrel::Game::Common
