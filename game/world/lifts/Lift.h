// The lift cabin of a floor that rises to the next one.
#pragma once

#include "engine/tween/Sequence.h"
#include "game/world/lifts/LiftBase.h"

namespace Quindle
{

class Lift : public LiftBase
{
public:
    engine::Ref<engine::Transform> UpDownBox;
    engine::Ref<engine::Transform> floor;
    engine::Sequence sequence;

    void InitFloor() override;
    void CheckHasUnlockedLiftInTheLastLevel(bool check) override;
    void GoToNextFloor() override;
    void ShowComingSoon() override;

protected:
    void OnDestroy() override;
};

} // namespace Quindle
