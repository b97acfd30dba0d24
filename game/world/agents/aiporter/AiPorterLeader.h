// The figure beside the recruitment building that stands for the AI porters: a second by it opens the porter
// upgrade screen.
#pragma once

#include "game/world/kernel/LeaderFigure.h"

namespace Quindle
{

class AiPorterLeader : public LeaderFigure
{
public:
    static constexpr int UpgradeFormId = 10029;

protected:
    int UpgradeForm() const override { return UpgradeFormId; }
};

} // namespace Quindle
