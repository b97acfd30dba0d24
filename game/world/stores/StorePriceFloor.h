// The price floor that buys the store: its label comes up a moment after the floor appears, and paying it in
// full starts the store's opening moment.
#pragma once

#include "game/world/pads/PriceFloor.h"

namespace Quindle
{

class StorePriceFloor : public PriceFloor
{
public:
    static constexpr float LabelDelaySeconds = 2.5f, LabelGrowSeconds = 0.5f;

    void Init(const PriceFloorPoolTransform& config, const UnlockBuildingData& record) override;
    void CheckEnough() override;

private:
    bool m_guideStarted = false;
};

} // namespace Quindle
