// The features' steps joining the world, taken in the order they were added.
#include "game/world/WorldJoins.h"

namespace Quindle
{

void WorldJoins::Wire(std::string name, std::function<void()> wire)
{
    m_wire.push_back({std::move(name), std::move(wire)});
}

void WorldJoins::WireAll() const
{
    for (const WireStep& step : m_wire)
        if (step.run) step.run();
}

std::vector<std::string> WorldJoins::Wired() const
{
    std::vector<std::string> names;
    for (const WireStep& step : m_wire)
        names.push_back(step.name);
    return names;
}

} // namespace Quindle
