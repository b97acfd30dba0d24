// The sign-in's proxy, grant kinds, dialog and start.
#include "game/meta/signin/SignInFeature.h"

#include "game/core/GameRegistry.h"
#include "game/core/GuideLinks.h"
#include "game/economy/Grants.h"
#include "game/meta/freetrial/FreeTryTimeManager.h"
#include "game/meta/props/PropsFeature.h"
#include "game/meta/signin/SignInPrizes.h"
#include "game/meta/signin/SignInSlot.h"
#include "game/meta/signin/SignInV2Dialog.h"
#include "game/meta/signin/SignInV2Manger.h"
#include "game/meta/signin/SignInV2Proxy.h"
#include "game/ui/MainFormSlots.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"

namespace Quindle
{

namespace
{
// In the band under the level's progress, and before the VIP offer that waits for it.
constexpr int SlotOrder = 130;

// Teaches the grant system the overseer trial, then gives SignInPrizes the kinds it may hand out.
// Register schedules this for the moment the proxies are registered, ahead of the manager's Init
// when they are ready.
void RegisterGrantKinds()
{
    GrantKinds::Register(SignInFeature::OverseerTrialKind,
                         [](int, int seconds)
                         {
                             World* gm = WorldSeat::Standing();
                             // The overseer appears at once only if a world with a recruitment
                             // office is standing. The trial time below is added in either case,
                             // so a grant made without a world still counts.
                             if (Recruitment* office = gm ? gm->Registry().Single<Recruitment>() : nullptr)
                                 office->AddMegaOverseer(true, false, true, false);
                             FreeTryTimeManager::Instance()->AddOverSeerFreeTryTime(seconds);
                         });
    // The kinds are told apart by their position: skin, vehicle, overseer trial.
    SignInPrizes::SetKinds(
        {PropsFeature::SkinKind, PropsFeature::VehicleKind, SignInFeature::OverseerTrialKind});
}
} // namespace

// Nothing of the sign-in runs here; each part is handed to the registry, which calls it at its
// moment.
void SignInFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<SignInV2Proxy>();
    registry.At(StartupMoment::ProxiesRegistered, "sign-in grant kinds", &RegisterGrantKinds);
    // The lambda puts off asking for the manager until the proxies are ready, so this line does
    // not create it during registration.
    registry.At(StartupMoment::ProxiesReady, "sign-in", [] { SignInV2Manger::Instance()->Init(); });
    registry.AddForm(UIFormType::SignInV2Dialog, "SignInV2Dialog#10032", &SignInV2Dialog::BuildLayout);
    registry.Get<MainFormSlotList>().Add(SlotOrder, &SignInSlot::Desc);
    // The new-user guide opens the dialog when its day is due.
    registry.Get<GuideLinks>().Add<void()>("sign-in dialog",
                                           [] { SignInV2Manger::Instance()->CheckAutoShowSignDialog(); });
}

} // namespace Quindle
