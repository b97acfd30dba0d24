// Reading the services' settings from the built-in resources.
#include "game/services/ServicesConfig.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "framework/config/ConfigManager.h"
#include "game/core/AssetRoot.h"
#include "game/core/CsvConfigHelper.h"
#include "game/resources/BuiltinResources.h"

namespace Quindle
{

namespace
{
// Loads the settings file once per asset root and answers lookups from the cached result. Both
// lookups go through Current(), which fills the one static Loaded on the first call or after the
// root has changed, and otherwise hands it back as it is. A failed load is cached as well, with
// its reason in problem, so the file is not tried again and the failure is not logged again until
// the root changes.
struct Loaded
{
    std::filesystem::path root;
    bool read = false;
    std::string problem;
    std::unique_ptr<framework::ConfigManager> values = std::make_unique<framework::ConfigManager>();
};

Loaded& Current()
{
    static Loaded loaded;
    const std::filesystem::path root = AssetRoot::Get();
    if (loaded.read && loaded.root == root) return loaded;
    loaded = Loaded{};
    loaded.root = root;
    loaded.read = true;
    const std::string relative =
        std::string(BuiltinResources::ResourcesFolder) + "/" + ServicesConfig::ResourcePath;
    std::string reason;
    const auto file = AssetRoot::Resolve(relative, &reason);
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    if (!file || !in)
    {
        loaded.problem = relative + (reason.empty() ? ": cannot be read" : ": " + reason);
        engine::Log::Error("The services start without their settings: " + loaded.problem);
        return loaded;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    CsvConfigHelper helper;
    if (!helper.ReadData(*loaded.values, relative, bytes, {}))
    {
        // The helper has logged the row at fault; nothing half-read is used.
        loaded.problem = helper.LastError();
        loaded.values->RemoveAllConfigs();
    }
    return loaded;
}
} // namespace

std::string ServicesConfig::GetString(const std::string& name)
{
    Loaded& loaded = Current();
    if (loaded.values->HasConfig(name)) return loaded.values->GetString(name);
    // A missing name is logged only when the file itself was loaded. After a failed load that
    // failure is already in the log, and a lookup just returns empty.
    if (loaded.problem.empty())
        engine::Log::Error("The services' settings " + std::string(ResourcePath) + " have no '" + name + "'");
    return {};
}

const std::string& ServicesConfig::Problem()
{
    return Current().problem;
}

} // namespace Quindle
