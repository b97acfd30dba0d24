// The factory improvement spot: standing on it opens the factory's improvement screen.
#pragma once

#include "engine/anim/Animator.h"
#include "game/world/kernel/Building.h"

namespace Quindle
{

class FactoryImprovement : public Building
{
public:
    static constexpr int ScreenFormId = 10012;
    engine::Ref<engine::Transform> ExitPoint;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Animator> animator;

    void OnSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;
    void Hide();
    void PlayUnlockEffect();
    void PlayNPCAnimator();
};

} // namespace Quindle
