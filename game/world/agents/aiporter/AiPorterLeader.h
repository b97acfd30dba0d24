// The figure beside the recruitment building that stands for the AI porters: it runs on the spot while the
// player stands by it and, after a second, opens the porter upgrade screen.
#pragma once

#include "engine/core/Object.h"
#include "game/world/LoadingTrigger.h"

namespace engine
{
class Animator;
}

namespace Quindle
{

class AiPorterLeader : public LoadingTrigger
{
public:
    static constexpr int UpgradeFormId = 10029;

    engine::Ref<engine::Animator> animator;

    void OnSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;
    void TriggerComplete() override;
};

} // namespace Quindle
