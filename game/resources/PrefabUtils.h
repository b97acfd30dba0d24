// Which template an object was cloned from. Templates are built in code and keep no source file, so every
// answer is empty.
#pragma once

#include <string>

namespace engine
{
class Object;
}

namespace Quindle
{

class PrefabUtils
{
public:
    static engine::Object* GetPrefabFromObject(const engine::Object*) { return nullptr; }
    static std::string GetPrefabGUIDFromObject(const engine::Object*) { return {}; }
    static int GetPrefabAssetIdFromObject(const engine::Object*) { return 0; }
};

} // namespace Quindle
