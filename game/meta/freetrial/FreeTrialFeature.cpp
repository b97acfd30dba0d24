// The free trials' start.
#include "game/meta/freetrial/FreeTrialFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/freetrial/FreeTryTimeManager.h"

namespace Quindle
{

void FreeTrialFeature::Register(GameRegistry& registry)
{
    registry.At(StartupMoment::ProxiesReady, "free trials", [] { FreeTryTimeManager::Instance()->Init(); });
}

} // namespace Quindle
