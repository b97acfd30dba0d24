// Maps any level number onto an authored level file and loads it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/match3/model/LevelFiles.h"

namespace Pombrel::Game::Common
{

// The level packs: the one installed, its download and unpacking. The level files by number are read through
// LevelFiles (which this manager tells the pack in use); the numbering and loading below answer the same.
class LevelConfigManager : public engine::Component, public LevelPack
{
public:
    static constexpr const char* NormalFolder = LevelFiles::NormalFolder;
    static constexpr const char* HardFolder = LevelFiles::HardFolder;
    static constexpr const char* BonusFolder = LevelFiles::BonusFolder;

    // Highest authored level used for mapping.
    static inline int& LevelCircleIndex = LevelFiles::LevelCircleIndex;
    // Levels above the highest cycle back to the level after this one.
    static inline int& LevelCircleStartIndex = LevelFiles::LevelCircleStartIndex;

    static LevelConfigManager* Instance();
    // The remote pack's highest level when one is installed and remote levels are allowed.
    static int RealLevelCircleIndex() { return LevelFiles::RealLevelCircleIndex(); }
    // The file number of a level number: 1..max map to themselves, higher numbers cycle over the
    // levels after LevelCircleStartIndex.
    static int GetMapLevel(int levelId, int maxLevel) { return LevelFiles::GetMapLevel(levelId, maxLevel); }
    static int GetMapLevel(int levelId) { return LevelFiles::GetMapLevel(levelId); }
    static std::string GetLevelCircleIndex() { return std::to_string(RealLevelCircleIndex()); }
    static void SetMaxCycleLevelIndex(int index) { LevelCircleIndex = index; }
    static int LevelVersion() { return LevelFiles::LevelVersion(); }

    // Reads the level's file anew on every call. A missing or malformed file is logged with its
    // path and the JSON path of the fault, and gives nothing.
    std::unique_ptr<CandyLevel> LoadCandyLevelConfig(int levelId, LevelReadError* error = nullptr) const
    {
        return LevelFiles::LoadLevel(levelId, localConfig, TestMode, error);
    }
    // The resources path LoadCandyLevelConfig reads for a level number.
    std::string LevelFilePath(int levelId) const { return LevelFilePath(levelId, localConfig, TestMode); }
    static std::string LevelFilePath(int levelId, const LevelConfigData& config, bool testMode)
    {
        return LevelFiles::LevelFilePath(levelId, config, testMode);
    }
    // Loads through the live manager, or with the built-in numbering when there is none.
    static std::unique_ptr<CandyLevel> LoadLevel(int levelId, LevelReadError* error = nullptr)
    {
        return LevelFiles::LoadLevel(levelId, error);
    }
    static bool NextLevelIsBonusLevel(int level) { return LevelFiles::NextLevelIsBonusLevel(level); }
    // The file of a level in one folder ("CandyLevels/Hard/" and the number), without the numbering.
    static std::unique_ptr<CandyLevel> LoadLevelFile(const std::string& folder, int levelId,
                                                     LevelReadError* error = nullptr)
    {
        return LevelFiles::LoadLevelFile(folder, levelId, error);
    }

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

    // The pack this manager holds, as the level files read it.
    const LevelConfigData& Config() const override { return localConfig; }
    bool ReadsTestLevels() const override { return TestMode; }
    engine::Component& Owner() override { return *this; }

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
