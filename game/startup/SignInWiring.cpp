// The free trials' overseer in the world.
#include "game/startup/SignInWiring.h"

#include "game/meta/freetrial/FreeTryTimeManager.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"

namespace Quindle
{

// Registers a step for Recruitment units. Wire itself lends nothing: the decision is taken in the
// lambda each time it is called for an office.
void SignInWiring::Wire()
{
    UnitKinds::OnCreate<Recruitment>("sign-in overseer",
                                     [](World&, Recruitment& office)
                                     {
                                         // HasInstance is asked first because the next test
                                         // dereferences the manager. Exactly 0 seconds left
                                         // already counts as over.
                                         if (!FreeTryTimeManager::HasInstance() ||
                                             FreeTryTimeManager::Instance()->OverseerSecondsLeft() <= 0)
                                             return;
                                         // An office whose LatestSignInOverseer is already set is
                                         // left as it is, so it gets no second one.
                                         if (office.LatestSignInOverseer) return;
                                         // In the gold look, on the office's next place after its own
                                         // overseers.
                                         office.CreatMegaOverseer(Recruitment::MegaOverseerCount(), true,
                                                                  false, true, false);
                                     });
}

} // namespace Quindle
