// Reading the controllers.
#include "game/world/media/WorldAnimations.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"
#include "game/core/AssetRoot.h"

namespace Quindle
{

namespace
{
// Loads animator controllers from JSON by name and shares them through one static cache. Get looks
// there first, then reads and parses the file at PathOf and stores the outcome; Forget empties the
// cache, so the next Get reads again.
std::map<std::string, std::shared_ptr<const engine::AnimatorController>>& Cache()
{
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>> cache;
    return cache;
}
} // namespace

std::string WorldAnimations::PathOf(const std::string& name)
{
    return (AssetRoot::Get() / "GameMain/Resources/Animations" / (name + ".json")).string();
}

std::shared_ptr<const engine::AnimatorController> WorldAnimations::Get(const std::string& name)
{
    auto& cache = Cache();
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const engine::AnimatorController> controller;
    const std::string path = PathOf(name);
    // The whole file in one read, not a character at a time: a built floor reads a score of these.
    std::string readError;
    std::optional<std::string> text = engine::FileUtil::ReadAllText(path, &readError);
    if (!text)
        engine::Log::Error("The animations '" + name + "' cannot be read: " + path + " is missing");
    else
    {
        std::string error;
        controller = engine::AnimatorController::FromJson(*text, error);
        if (!controller) engine::Log::Error("The animations " + path + " are broken: " + error);
    }
    // A failure is stored too, as null: later calls for that name return null with no further read
    // or log line until Forget.
    cache[name] = controller;
    return controller;
}

void WorldAnimations::Forget()
{
    // Controllers already handed out live on through their holders' shared pointers.
    Cache().clear();
}

} // namespace Quindle
