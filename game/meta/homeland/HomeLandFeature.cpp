// The home land's proxy, its dialog and the start of its manager.
#include "game/meta/homeland/HomeLandFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/homeland/HomeLandDialog.h"
#include "game/meta/homeland/HomeLandManager.h"
#include "game/meta/homeland/HomeLandProxy.h"

namespace Quindle
{

void HomeLandFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<HomeLandProxy>();
    // It catches up its time away and keeps producing from here on.
    registry.At(StartupMoment::ProxiesReady, "home land", [] { HomeLandManager::Instance()->Init(); });
    registry.AddForm(UIFormType::HomeLandDialog, "HomeLandDialog#10083", &HomeLandDialog::BuildLayout);
}

} // namespace Quindle
