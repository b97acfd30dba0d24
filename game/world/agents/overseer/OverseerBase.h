// What the overseer and the mega overseer share: the walking agent, its speed with the bought boosts, and the
// shoes that show the boost.
#pragma once

#include "engine/core/Object.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/world/TUnit.h"

namespace engine
{
class NavMeshAgent;
}

namespace Quindle
{

class OverseerBase : public TUnit
{
public:
    static constexpr float RepurchaseSpeedBonus = 0.5f;

    engine::Ref<engine::NavMeshAgent> navMeshAgentOverseer;
    engine::Ref<engine::GameObject> shoeLeftObj, shoeRightObj;
    float baseSpeed = 2.5f;
    // A mega overseer that came from a reward box walks as fast as the best upgrade.
    bool IsRewardBoxOverseer = false;

    // The walking speed with the overseer repurchase (+0.5) and the speed upgrade (a percentage of the base).
    static float SpeedFor(float baseSpeed, bool repurchased, int upgradePercent, bool boosted);

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    virtual void FreshWearShoesAndSpeed();

private:
    void OnPurchaseOverseer(const EventArgList& args);

    EventManager::EventDelegate m_purchase;
};

} // namespace Quindle
