// The boosts' start-up wiring.
#include "game/startup/BoostsWiring.h"

#include "engine/core/GameObject.h"
#include "game/economy/GameOfflineManager.h"
#include "game/services/ads/AdHooks.h"
#include "game/world/GameManager.h"
#include "game/world/Joystick.h"
#include "game/world/agents/boss/Boss.h"
#include "game/world/boosts/EarnOfflineNotice.h"

namespace Quindle
{

void BoostsWiring::Entry(engine::GameObject& entry)
{
    entry.AddComponent<GameOfflineManager>();
    entry.AddComponent<EarnOfflineNotice>();
}

void BoostsWiring::Wire()
{
    AdHooks::StopBossMoving() = [] {
        if (Joystick* joystick = Joystick::Existing()) joystick->StopBossMoving();
    };
    AdHooks::ThrowDiamondsAtBoss() = [] {
        GameManager* gm = GameManager::Instance();
        if (Boss* boss = gm ? gm->boss() : nullptr) boss->ThrowSomeDiamondsTo(boss->GetTransform().GetPosition());
    };
}

} // namespace Quindle
