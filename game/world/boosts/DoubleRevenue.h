// The double-revenue pickup that stands in the world for a while: walking into it offers the boost in its
// dialog (form 10020).
#pragma once

#include "game/world/boosts/RewardPropsItem.h"

namespace Quindle
{

class DoubleRevenue : public RewardPropsItem
{
public:
    static constexpr int AssetId = 406;

    void OnSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
};

} // namespace Quindle
