// The home land's proxy and the start of its manager.
#include "game/meta/homeland/HomeLandFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/homeland/HomeLandManager.h"
#include "game/meta/homeland/HomeLandProxy.h"

namespace Quindle
{

void HomeLandFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<HomeLandProxy>();
    // It catches up its time away and keeps producing from here on.
    registry.At(StartupMoment::ProxiesReady, "home land", [] { HomeLandManager::Instance()->Init(); });
}

} // namespace Quindle
