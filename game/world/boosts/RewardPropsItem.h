// The base of the reward pickups that stand in the idle world (the cash box, the diamond box, the overseer or
// porter box, the double-revenue pickup): its model spins and bobs while it stands, and it shrinks away when
// it is taken back.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/world/kernel/TUnit.h"

namespace Quindle
{

class RewardPropsItem : public TUnit
{
public:
    static constexpr float ShrinkSeconds = 0.3f;

    // The model that spins and bobs.
    engine::Ref<engine::Transform> item;

    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    // Shrinks to nothing in 0.3 s, then goes back to its pool.
    void DoRecycle() override;
    // Taken back already (shrinking or in its pool): contacts and payments are over.
    bool IsLeaving() const { return m_shrinking || recyled; }

protected:
    // Spins the model once about the vertical every 9 s and bobs it to height 1 and back each second.
    void StartIdleMotion();

private:
    bool m_shrinking = false;
};

} // namespace Quindle
