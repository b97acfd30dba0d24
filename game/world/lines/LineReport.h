// What the production lines are doing, for the run report's "world" section: each belt with the goods on it,
// whether it stands, its level and next price; each storage's pile; each settlement's truck and cash pile.
#pragma once

#include <nlohmann/json.hpp>

namespace Quindle
{

class World;

struct LineReport
{
    static nlohmann::json Build(const World& gm);
};

} // namespace Quindle
