// A farm field of plants that ripen through their grow animation and are cut by the player's sickle: each
// ripe plant throws one piece of its goods next to it and grows again.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/world/kernel/Building.h"

namespace engine
{
class Collider;
class ParticleSystem;
} // namespace engine

namespace Quindle
{

class DRItem;
class FarmField;

enum class PlantState
{
    Empty = 0,
    Growing = 1,
    Ripe = 2,
};

class Plant : public engine::Component, public engine::AnimationEventReceiver
{
public:
    static constexpr const char* AnimatorTrigger = "Grow";
    static constexpr const char* RipeAtOnceTrigger = "RipeAtOnce";
    // The grow animation's call at the end of each stage.
    static constexpr const char* EndGrowEvent = "EndGrow";

    float growTime = 10;
    int harvestItemId = 0;
    engine::Ref<engine::ParticleSystem> harvestEffect;
    engine::Ref<FarmField> farmField;
    PlantState plantState = PlantState::Empty;
    float currentTime = 0;
    engine::Ref<engine::Animator> plantAnimator;
    engine::Ref<engine::Collider> selfCollider;
    bool growing = false;
    const DRItem* drItem = nullptr;

    void Init(FarmField& field);
    void ResetPlant();
    void GrowToRipe();
    void RipeAtOnce();
    // Cuts a ripe plant: its goods fly out and it starts growing again. False for a plant that is not ripe.
    bool Harvest();
    void EndGrow();
    bool IsRipe() const { return plantState == PlantState::Ripe; }

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void Awake() override;
};

class FarmField : public Building
{
public:
    engine::Vector2 size{4, 4};
    std::vector<engine::Ref<Plant>> plants;
    engine::Ref<engine::Transform> plantParent;
    // What the field has given since it was spawned (the run report reads it).
    int harvestCount = 0;

    void OnSpawn(PrefabPoolManager& ppm) override;
    // Every plant ripe at once, whatever its stage (the new-user guide's start).
    void GrowToRipe();
    void ShowInfiniteStack();
    int RipeCount() const;
};

} // namespace Quindle
