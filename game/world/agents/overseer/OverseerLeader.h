// The overseers' leader: a figure beside the settlement's overseer pad; a second by it opens the overseer
// upgrade screen.
#pragma once

#include "game/world/kernel/LeaderFigure.h"

namespace Quindle
{

class OverseerLeader : public LeaderFigure
{
public:
    static constexpr int AssetId = 20093;
    static constexpr int UpgradeFormId = 10030;

protected:
    int UpgradeForm() const override { return UpgradeFormId; }
};

} // namespace Quindle
