// The features' answers in the world's wiring, run in the order they were added.
#include "game/world/WorldJoins.h"

namespace Quindle
{

void WorldJoins::Wire(std::string name, std::function<void(WorldWiring&)> wire)
{
    m_wire.push_back({std::move(name), std::move(wire)});
}

void WorldJoins::WireAll(WorldWiring& wiring) const
{
    for (const WireStep& step : m_wire)
        if (step.run) step.run(wiring);
}

std::vector<std::string> WorldJoins::Wired() const
{
    std::vector<std::string> names;
    for (const WireStep& step : m_wire)
        names.push_back(step.name);
    return names;
}

} // namespace Quindle
