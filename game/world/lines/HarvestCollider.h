// The player's harvest reach: it switches the character into its harvest or hunt pose while ripe plants or
// animals are near, and at each swing of the tool it cuts or catches everything within reach.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine
{
class Collider;
}

namespace Quindle
{

class Boss;
class BossContorl;

class HarvestCollider : public engine::Component
{
public:
    static constexpr int DetectEveryFrames = 10;
    static constexpr int CutSoundId = 2020;
    static constexpr int CatchSoundId = 2026;
    static constexpr int CatchSoundId2 = 2027;
    // The pose's look-out box and the swing's reach, in the collider's own space.
    static constexpr engine::Vector3 DetectCenter{0, 1, 1};
    static constexpr engine::Vector3 DetectHalf{1.5f, 2, 1.5f};
    static constexpr engine::Vector3 ReachCenter{0, 1, 0.5f};
    static constexpr engine::Vector3 ReachHalf{1, 1, 1};

    engine::Ref<Boss> boss;
    engine::Ref<BossContorl> bossContorl;

    // One look-out: the harvest and hunt poses follow what is near (the level's fields decide which).
    void Detect();
    // The swing: true when it reached something.
    bool Harvest();
    // Harvests made by the player's swings since start-up (the run report reads it).
    static inline int SwingsThatReached = 0;

protected:
    void Start() override;
    void Update() override;

private:
    bool Near(engine::Vector3 center, engine::Vector3 half, int layer);
    int m_frame = 0;
    std::vector<engine::Collider*> m_found;
};

// The tool's swing calls the reach at the moment the blade passes.
class Sickle : public engine::Component, public engine::AnimationEventReceiver
{
public:
    static constexpr const char* SwingEvent = "Harvest";
    engine::Ref<HarvestCollider> harvestCollider;

    void Harvest();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

} // namespace Quindle
