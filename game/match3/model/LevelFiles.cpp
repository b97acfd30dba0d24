// Level number mapping and level loading.
#include "game/match3/model/LevelFiles.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/JsonParse.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/model/LevelLife.h"
#include "game/match3/model/Match3Settings.h"

namespace Pombrel::Game::Common
{

namespace
{
// Turns a level number into a file path and reads that file, under the rules of whichever pack is
// in use. LoadLevel picks the pack record and the mode, LevelFilePath maps the number and chooses
// the folder, and LoadFrom reads the file and logs a failure. The pack in use sits in one static
// slot that UsePack fills; without one, a default record applies and the mapping falls back to
// LevelCircleIndex. The record is also written to and read from JSON here, and FromJson refuses a
// highest level that the mapping could not cycle over.
struct InUse
{
    // Pack() tests this reference before it hands out the raw pointer below, so a pack whose owner
    // is gone reads as no pack.
    engine::Ref<engine::Component> owner;
    LevelPack* pack = nullptr;
};

// The slot is a local static, built on the first call, so it does not depend on the order in which
// other files' statics are set up.
InUse& PackInUse()
{
    static InUse inUse;
    return inUse;
}
} // namespace

LevelPack* LevelFiles::Pack()
{
    const InUse& inUse = PackInUse();
    return inUse.owner ? inUse.pack : nullptr;
}

void LevelFiles::UsePack(LevelPack* pack)
{
    InUse& inUse = PackInUse();
    // Owner and pack change together. A null pack clears both, and a null pack must not reach
    // Owner().
    inUse.owner = pack ? engine::Ref<engine::Component>(&pack->Owner()) : engine::Ref<engine::Component>();
    inUse.pack = pack;
}

// With these two values the cycle covers levels 320 to 1100, which is 1100 - 319 = 781 files.
int LevelFiles::LevelCircleIndex = 1100;
int LevelFiles::LevelCircleStartIndex = 319;

namespace
{
// The highest level of the mapping under a pack record: the pack's own when it names one and remote levels
// are allowed. The loader and every report map a level number through this one rule.
int CycleIndexOf(const LevelConfigData& config)
{
    // The setting counts as 1 when it is not stored, so the pack's own highest level applies
    // unless a value of 0 or less was saved.
    if (config.period_level_id > 0 && Core::Match3Settings::GetInt("AllowRemoteLevel", 1) > 0)
        return config.period_level_id;
    return LevelFiles::LevelCircleIndex;
}
} // namespace

int LevelFiles::RealLevelCircleIndex()
{
    const LevelPack* pack = Pack();
    return pack ? CycleIndexOf(pack->Config()) : LevelCircleIndex;
}

int LevelFiles::GetMapLevel(int levelId, int maxLevel)
{
    // A highest level at or below the cycle start has no cycle; those numbers stay on the last
    // authored level rather than dividing by nothing.
    if (maxLevel < 1) return levelId;
    const int start = LevelCircleStartIndex;
    if (levelId > maxLevel)
    {
        const int d = maxLevel - start;
        if (d <= 0) return maxLevel;
        // With a highest level of 1100 and a start of 319, d is 781. Level 1101 gives remainder 1
        // and file 320; level 1881 gives remainder 0, which stands for the end of the cycle, so
        // 781 + 319 = 1100; level 1882 is back at 320.
        const int r = (levelId - maxLevel) % d;
        return (r != 0 ? r : d) + start;
    }
    // Up to the highest level the remainder is the number itself, except at maxLevel, where it is
    // 0 and is turned back into maxLevel. Level 0 takes the same way and also ends on maxLevel.
    const int r = levelId % maxLevel;
    return r != 0 ? r : maxLevel;
}

int LevelFiles::LevelVersion()
{
    // A missing pack gives 0 while a default record starts at 1.
    // LevelStrategyManager::GetRealSteps builds its memo key from this number.
    const LevelPack* pack = Pack();
    return pack ? pack->Config().config_version : 0;
}

std::string LevelFiles::LevelFilePath(int levelId, const LevelConfigData& config, bool testMode)
{
    const int max = CycleIndexOf(config);
    const Scenes::LevelLife* playing = Scenes::LevelLife::Playing();
    // This asks the level in play, not the `testMode` argument: on a test board the number is used
    // as the file number, without the cycle.
    if (!(playing && playing->InTestMode())) levelId = GetMapLevel(levelId, max);
    std::string folder = NormalFolder;
    if (testMode)
    {
        // 0 keeps the normal folder and 1 takes the hard one. Any other value reads normal level
        // 1, whatever number was asked for.
        const int mode = Core::Match3Settings::GetInt("TestLevelMode", 0);
        if (mode == 1)
            folder = HardFolder;
        else if (mode != 0)
            return std::string(NormalFolder) + "1";
    }
    return folder + std::to_string(levelId);
}

namespace
{
std::unique_ptr<CandyLevel> LoadFrom(const std::string& path, int levelId, LevelReadError* error)
{
    LevelReadError local;
    // The local error stands in when the caller passes none, so the log line below can give the
    // reason either way. The level number in it is the one asked for, before mapping.
    LevelReadError& e = error ? *error : local;
    auto level = CandyLevelReader::Load(path, &e);
    if (!level) engine::Log::Error("Level " + std::to_string(levelId) + " cannot be loaded: " + e.ToString());
    return level;
}
} // namespace

std::unique_ptr<CandyLevel> LevelFiles::LoadLevel(int levelId, LevelReadError* error)
{
    if (const LevelPack* pack = Pack())
        return LoadLevel(levelId, pack->Config(), pack->ReadsTestLevels(), error);
    return LoadFrom(LevelFilePath(levelId, LevelConfigData{}, false), levelId, error);
}

std::unique_ptr<CandyLevel> LevelFiles::LoadLevel(int levelId, const LevelConfigData& config, bool testMode,
                                                  LevelReadError* error)
{
    return LoadFrom(LevelFilePath(levelId, config, testMode), levelId, error);
}

std::unique_ptr<CandyLevel> LevelFiles::LoadLevelFile(const std::string& folder, int levelId,
                                                      LevelReadError* error)
{
    // The number is appended directly, so `folder` has to end with a slash.
    return LoadFrom(folder + std::to_string(levelId), levelId, error);
}

bool LevelFiles::NextLevelIsBonusLevel(int level)
{
    // The number is looked up as given, not mapped, so a level past the highest one does not find
    // the bonus file of the level it cycles to.
    return Core::FileUtils::FileExists(std::string(BonusFolder) + std::to_string(level));
}

std::string LevelConfigData::ToJson() const
{
    // These are the same six keys that FromJson reads; a key renamed on one side only would
    // silently load as its default.
    return nlohmann::json{{"config_version", config_version},
                          {"md5", md5},
                          {"link", link},
                          {"period_level_id", period_level_id},
                          {"is_new_version", is_new_version},
                          {"exp", exp}}
        .dump();
}

// A missing key keeps the default from the struct, so older or shorter records still load. A key
// that is present with the wrong type, null included, fails the whole record.
std::optional<LevelConfigData> LevelConfigData::FromJson(std::string_view text, std::string* error)
{
    engine::JsonFailure failure;
    const auto root = engine::ParseJson(text, failure);
    const auto fail = [error](std::string why) -> std::optional<LevelConfigData>
    {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!root) return fail(failure.reason + " at line " + std::to_string(failure.position.line));
    if (!root->is_object()) return fail("not an object");
    LevelConfigData out;
    const auto readInt = [&](const char* key, int& into) -> bool
    {
        const auto it = root->find(key);
        if (it == root->end()) return true;
        // A number written with a fraction, such as 3.0, is not an integer to the JSON library and
        // is refused.
        if (!it->is_number_integer()) return false;
        into = it->get<int>();
        return true;
    };
    const auto readText = [&](const char* key, std::string& into) -> bool
    {
        const auto it = root->find(key);
        if (it == root->end()) return true;
        if (!it->is_string()) return false;
        into = it->get<std::string>();
        return true;
    };
    if (!readInt("config_version", out.config_version)) return fail("config_version is not a whole number");
    if (!readText("md5", out.md5)) return fail("md5 is not a text");
    if (!readText("link", out.link)) return fail("link is not a text");
    // 0 means the pack names no highest level. Other values are checked further down against the
    // cycle start: 319 is refused, while 320 is accepted and gives a cycle of one level.
    if (!readInt("period_level_id", out.period_level_id))
        return fail("period_level_id is not a whole number");
    if (!readInt("exp", out.exp)) return fail("exp is not a whole number");
    if (const auto it = root->find("is_new_version"); it != root->end())
    {
        if (!it->is_boolean()) return fail("is_new_version is not true or false");
        out.is_new_version = it->get<bool>();
    }
    // The folder of a pack is named by its MD5: anything but 32 hexadecimal digits could name another place.
    if (!out.md5.empty() &&
        (out.md5.size() != 32 || out.md5.find_first_not_of("0123456789abcdef") != std::string::npos))
        return fail("md5 is not 32 lowercase hexadecimal digits");
    // Below the cycle start the mapping has no cycle to run.
    if (out.period_level_id != 0 && out.period_level_id <= LevelFiles::LevelCircleStartIndex)
        return fail("period_level_id " + std::to_string(out.period_level_id) + " is not above " +
                    std::to_string(LevelFiles::LevelCircleStartIndex));
    return out;
}

} // namespace Pombrel::Game::Common
