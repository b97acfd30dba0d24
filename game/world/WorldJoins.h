// The steps the features take to join the world (the boosts' advert answers, the sounds heard in view, the
// overseer a free trial lends), each from its own Register (`GameRegistry::Get<WorldJoins>()`), filled before
// each world scene is built in the order of start-up's list of features. Their ports, units and report parts
// go through `WorldServices` (game/world/kernel/WorldServices.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Quindle
{

class WorldJoins
{
public:
    // A feature's step, taken before each world scene is built.
    void Wire(std::string name, std::function<void()> wire);
    void WireAll() const;
    // The names of the steps in their order.
    std::vector<std::string> Wired() const;

private:
    struct WireStep
    {
        std::string name;
        std::function<void()> run;
    };
    std::vector<WireStep> m_wire;
};

} // namespace Quindle
