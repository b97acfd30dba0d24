// The rising lift: the walk in and the ride.
#include "game/world/lifts/Lift.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/GuideProgress.h"
#include "game/core/ObjectExtensions.h"
#include "game/core/VibrateManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/lifts/UpDownLift.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

namespace
{
// Takes the character up from a floor once its lift is paid for. The base step opens the doors and
// changes the game state; this code then points the camera at the lift and has LiftWalk move the
// character inside. The walk's end callback closes the doors, and the base class enters the next
// floor when the ride's animation event arrives.
constexpr int HomeLandFormId = 10083;
}

void Lift::OnDestroy()
{
    sequence.Kill();
    LiftBase::OnDestroy();
}

void Lift::InitFloor()
{
    if (engine::Transform* f = floor.Get())
    {
        ObjectExtensions::SetLocalPositionZ(*f, 0);
    }
}

void Lift::CheckHasUnlockedLiftInTheLastLevel(bool check)
{
    LiftBase::CheckHasUnlockedLiftInTheLastLevel(check);
    // The box is the opposite of the coming-soon state: a true check hides it and a false one
    // shows it.
    if (engine::Transform* box = UpDownBox.Get()) box->GetGameObject().SetActive(!check);
}

void Lift::ShowComingSoon()
{
    LiftBase::ShowComingSoon();
    if (engine::Transform* box = UpDownBox.Get()) box->GetGameObject().SetActive(false);
}

void Lift::GoToNextFloor()
{
    LiftBase::GoToNextFloor();
    World* gm = world();
    if (!gm) return;
    gm->SetTarget(&GetTransform(), E_CameLook::CenterSetting);
    if (gm->mainform) gm->mainform->ShowSlot("HomeLand", false);
    UIComponentExtend::CloseIfOpen(HomeLandFormId);
    engine::Transform* in = inside.Get() ? inside.Get() : &GetTransform();
    engine::Ref<Lift> self(this);
    // A walk still running would move the same character, so it ends before the new one replaces
    // it.
    sequence.Kill();
    sequence = LiftWalk::WalkTo(
        world(), *in, true,
        []
        {
            WorldSound::Play(UpDownLift::DoorSoundId);
            if (VibrateManager* v = VibrateManager::Instance()) v->ViberateWeaklyOnce();
            LiftWalk::LeaveFloorResets();
        },
        [self]
        {
            // This runs at the end of the walk, when the lift may already be gone, hence the
            // reference.
            if (Lift* lift = self.Get())
                LiftWalk::SettleInCabin(lift->world(), lift->animator.Get(),
                                        lift->floor ? *lift->floor.Get() : lift->GetTransform());
        });
}

} // namespace Quindle
