// What the features answer in the world's wiring (the boosts' and the agents' joins, the overseer a free
// trial lends), each from its own Register (`GameRegistry::Get<WorldJoins>()`), filled before each world
// scene is built in the order of start-up's list of features. Their ports, units and report parts go through
// `WorldServices` (game/world/kernel/WorldServices.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Quindle
{

struct WorldWiring;

class WorldJoins
{
public:
    // The feature's answers in the wiring (several features may fill different answers of it).
    void Wire(std::string name, std::function<void(WorldWiring&)> wire);
    void WireAll(WorldWiring& wiring) const;
    // The names of the wiring steps in their order.
    std::vector<std::string> Wired() const;

private:
    struct WireStep
    {
        std::string name;
        std::function<void(WorldWiring&)> run;
    };
    std::vector<WireStep> m_wire;
};

} // namespace Quindle
