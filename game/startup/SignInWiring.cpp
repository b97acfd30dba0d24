// The sign-in's and the free trials' start-up wiring.
#include "game/startup/SignInWiring.h"

#include "game/economy/Grants.h"
#include "game/meta/freetrial/FreeTryTimeManager.h"
#include "game/meta/signin/SignInPrizes.h"
#include "game/startup/PropsWiring.h"
#include "game/world/GameManager.h"
#include "game/world/UnitRegistry.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/boosts/Recruitment.h"

namespace Quindle
{

void SignInWiring::RegisterGrantKinds()
{
    GrantKinds::Register(OverseerTrialKind,
                         [](int, int seconds)
                         {
                             GameManager* gm = GameManager::Instance();
                             if (Recruitment* office = gm ? gm->Registry().Single<Recruitment>() : nullptr)
                                 office->AddMegaOverseer(true, false, true, false);
                             FreeTryTimeManager::Instance()->AddOverSeerFreeTryTime(seconds);
                         });
    SignInPrizes::SetKinds({PropsWiring::SkinKind, PropsWiring::VehicleKind, OverseerTrialKind});
}

void SignInWiring::Wire()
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

} // namespace Quindle
