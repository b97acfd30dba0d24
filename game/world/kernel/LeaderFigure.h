// A leader figure of the world's helpers (the porters', the overseers'): it runs on the spot while the player
// stands by it and, after a second there, opens its upgrade screen.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/UserData.h"
#include "game/world/kernel/LoadingTrigger.h"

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
    // The form its second by it opens, and what it is opened with.
    virtual int UpgradeForm() const = 0;
    virtual framework::UserData UpgradeData() const { return {}; }
    // The animation it plays while the player stands by it.
    virtual const char* ArriveState() const { return "Run"; }
};

} // namespace Quindle
