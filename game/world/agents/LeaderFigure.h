// A leader figure of the world's helpers (the porters', the overseers'): it runs on the spot while the player
// stands by it and, after a second there, opens its upgrade screen.
#pragma once

#include "engine/core/Object.h"
#include "game/world/LoadingTrigger.h"

namespace engine
{
class Animator;
}

namespace Quindle
{

class LeaderFigure : public LoadingTrigger
{
public:
    engine::Ref<engine::Animator> animator;

    void OnSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;
    void TriggerComplete() override;

protected:
    // The form its second by it opens.
    virtual int UpgradeForm() const = 0;
};

} // namespace Quindle
