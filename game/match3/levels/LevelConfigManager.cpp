// Level number mapping and level loading.
#include "game/match3/levels/LevelConfigManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/match3/levels/Match3Settings.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/FileUtils.h"

namespace Pombrel::Game::Common
{

int LevelConfigManager::LevelCircleIndex = 1100;
int LevelConfigManager::LevelCircleStartIndex = 319;

namespace
{
engine::Ref<LevelConfigManager>& Live()
{
    static engine::Ref<LevelConfigManager> instance;
    return instance;
}
} // namespace

LevelConfigManager* LevelConfigManager::Instance()
{
    return Live().Get();
}

void LevelConfigManager::Awake()
{
    if (Instance() && Instance() != this)
    {
        engine::Destroy(&GetGameObject());
        return;
    }
    Live() = engine::Ref<LevelConfigManager>(this);
    if (!GetTransform().GetParent()) engine::DontDestroyOnLoad(&GetGameObject());
}

void LevelConfigManager::OnDestroy()
{
    if (Instance() == this) Live().Reset();
}

int LevelConfigManager::RealLevelCircleIndex()
{
    const LevelConfigManager* manager = Instance();
    if (manager && manager->localConfig.period_level_id > 0 &&
        Core::Match3Settings::GetInt("AllowRemoteLevel", 1) > 0)
        return manager->localConfig.period_level_id;
    return LevelCircleIndex;
}

int LevelConfigManager::GetMapLevel(int levelId, int maxLevel)
{
    // A highest level at or below the cycle start has no cycle; those numbers stay on the last
    // authored level rather than dividing by nothing.
    if (maxLevel < 1) return levelId;
    const int start = LevelCircleStartIndex;
    if (levelId > maxLevel)
    {
        const int d = maxLevel - start;
        if (d <= 0) return maxLevel;
        const int r = (levelId - maxLevel) % d;
        return (r != 0 ? r : d) + start;
    }
    const int r = levelId % maxLevel;
    return r != 0 ? r : maxLevel;
}

int LevelConfigManager::LevelVersion()
{
    const LevelConfigManager* manager = Instance();
    return manager ? manager->localConfig.config_version : 0;
}

std::string LevelConfigManager::LevelFilePath(int levelId, const LevelConfigData& config, bool testMode)
{
    int max = config.period_level_id;
    if (max < 1) max = LevelCircleIndex;
    const Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
    if (!(scene && scene->TestMode)) levelId = GetMapLevel(levelId, max);
    std::string folder = NormalFolder;
    if (testMode)
    {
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
    LevelReadError& e = error ? *error : local;
    auto level = CandyLevelReader::Load(path, &e);
    if (!level) engine::Log::Error("Level " + std::to_string(levelId) + " cannot be loaded: " + e.ToString());
    return level;
}
} // namespace

std::unique_ptr<CandyLevel> LevelConfigManager::LoadCandyLevelConfig(int levelId, LevelReadError* error) const
{
    return LoadFrom(LevelFilePath(levelId), levelId, error);
}

std::unique_ptr<CandyLevel> LevelConfigManager::LoadLevel(int levelId, LevelReadError* error)
{
    if (const LevelConfigManager* manager = Instance()) return manager->LoadCandyLevelConfig(levelId, error);
    return LoadFrom(LevelFilePath(levelId, LevelConfigData{}, false), levelId, error);
}

std::unique_ptr<CandyLevel> LevelConfigManager::LoadLevelFile(const std::string& folder, int levelId,
                                                               LevelReadError* error)
{
    return LoadFrom(folder + std::to_string(levelId), levelId, error);
}

bool LevelConfigManager::NextLevelIsBonusLevel(int level)
{
    return Core::FileUtils::FileExists(std::string(BonusFolder) + std::to_string(level));
}

} // namespace Pombrel::Game::Common
