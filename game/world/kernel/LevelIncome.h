// What the world's sales points tell the level's income and what its orders ask of it. The income of the
// world levels serves it and runs for the whole process; the level's controller hands it out, so a pile or an
// order asks its own world rather than the income's holder.
#pragma once

#include <cstdint>

#include "engine/text/Decimal.h"

namespace Quindle
{

class World;

class LevelIncome
{
public:
    // One payment of the current level, with the cash buff worn in the world it was made in.
    virtual void AddLevelCoin(const World& world, const engine::Decimal& coin) = 0;
    // The income per minute of the levels from 2 to the highest reached.
    virtual std::int64_t TotalProductiveEfficiency() const = 0;

protected:
    ~LevelIncome() = default;
};

} // namespace Quindle
