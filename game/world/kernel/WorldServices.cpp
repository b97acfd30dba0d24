// The features' services to the world: a report section several of them share.
#include "game/world/kernel/WorldServices.h"

namespace Quindle
{

nlohmann::json WorldServices::Section(const std::string& name, const World& world) const
{
    if (const auto own = report.find(name); own != report.end() && own->second) return own->second(world);
    const auto shared = reportEntries.find(name);
    if (shared == reportEntries.end()) return nullptr;
    nlohmann::json out = nlohmann::json::object();
    for (const auto& entries : shared->second)
        if (entries)
            if (const nlohmann::json part = entries(world); part.is_object()) out.update(part);
    return out;
}

} // namespace Quindle
