// The free trials' start and their overseer in the world.
#include "game/meta/freetrial/FreeTrialFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/freetrial/FreeTryTimeManager.h"
#include "game/world/WorldJoins.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"

namespace Quindle
{

namespace
{
// The overseer a free trial lends comes out of the recruitment office while the trial lasts.
void WireWorld()
{
    UnitKinds::OnCreate<Recruitment>("sign-in overseer",
                                     [](World&, Recruitment& office)
                                     {
                                         if (!FreeTryTimeManager::HasInstance() ||
                                             FreeTryTimeManager::Instance()->OverseerSecondsLeft() <= 0)
                                             return;
                                         if (office.LatestSignInOverseer) return;
                                         // In the gold look, on the office's next place after its own
                                         // overseers.
                                         office.CreatMegaOverseer(Recruitment::MegaOverseerCount(), true,
                                                                  false, true, false);
                                     });
}
} // namespace

void FreeTrialFeature::Register(GameRegistry& registry)
{
    registry.At(StartupMoment::ProxiesReady, "free trials", [] { FreeTryTimeManager::Instance()->Init(); });
    registry.Get<WorldJoins>().Wire("sign-in overseer", &WireWorld);
}

} // namespace Quindle
