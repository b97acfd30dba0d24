// The reward box beside the recruitment building: it offers a free overseer or a free porter for a rewarded
// advert, the two by turns.
#pragma once

#include "engine/core/Object.h"
#include "game/world/boosts/RewardPropsItem.h"
#include "game/world/boosts/forms/ProductSystemRewardDialog.h"

namespace Quindle
{

class Recruitment;

class BoxOfOverseerOrPorter : public RewardPropsItem
{
public:
    // What the box spawned last offers; the next box offers the other.
    static inline ProductSystemRewardDialog::RewardType RewardType =
        ProductSystemRewardDialog::RewardType::Overseer;

    engine::Ref<engine::GameObject> ShowObjs[2];
    engine::Ref<Recruitment> recruitment;

    void SetCurrentType();

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
};

} // namespace Quindle
