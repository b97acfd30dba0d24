// Editor-side template queries; a running game has no template files to ask about.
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
