// The named links between the tutorials and the features.
#include "game/core/GuideLinks.h"

#include "engine/core/Log.h"

namespace Quindle
{

std::vector<std::string> GuideLinks::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, action] : m_links)
        names.push_back(name);
    return names;
}

void GuideLinks::Mismatch(const std::string& name)
{
    engine::Log::Error("The guide link \"" + name +
                       "\" was added with another signature than the one asked for");
}

} // namespace Quindle
