// The lift between reached floors: the hint, the floor list, the ride and the arrival.
#include "game/world/lifts/UpDownLift.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/core/VibrateManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/LevelPassTimerHelper.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/lifts/forms/MyFactoryItem.h"
#include "game/world/lifts/forms/UIMyFactory.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"
#include "game/world/player/Joystick.h"

namespace Quindle
{

namespace
{
// Takes the player between floors already reached. Stepping in opens the floor list; GoToLevel
// then settles the current floor's record, and StartGoToLevel walks the character in and closes
// the doors. The animation's end event reaches OnFinishGoUp, which sets the chosen level and
// enters it. On arrival, PlayEnterLevel or ComeFromPreFloor puts the character in the cabin, and
// OnFinishComeUp walks it out and gives back control. The stored sequence is shared by both walks
// and also keeps the list shut while one runs. Separately, an unlock that opens the lift shows a
// hint once per floor.
constexpr int HomeLandFormId = 10083;

int FloorLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}
} // namespace

std::string UpDownLift::GuideShownKey(int floorLevel)
{
    // One setting per floor: floor 3 gives LiftGuideShown3.
    return "LiftGuideShown" + std::to_string(floorLevel);
}

void UpDownLift::Start()
{
    EventManager::Instance().AddEventListener(
        Constant::Event::OnUnlockAnItem,
        EventManager::EventDelegate::Bind<&UpDownLift::OnUnlockAnItem>(this));
    m_listening = true;
    const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
    // A lift that is already open when the floor starts counts as hinted, so a later unlock does
    // not set off the hint.
    if (proxy && !proxy->CheckLiftLocked()) ProxyManager::Settings().SetInt(GuideShownKey(FloorLevel()), 1);
    if (World* gm = world()) gm->upDownLift = this;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // The piece stays hidden for a new player until item 1000 is unlocked on floor 1, or until a
    // floor above 1 has been reached.
    const bool show = ProxyManager::Settings().GetBool(Constant::Config::IsUnLockGuidePriceLevel1) ||
                      (user && user->MaxLevel() > 1);
    if (engine::Transform* piece = scalePiece.Get()) piece->GetGameObject().SetActive(show);
}

void UpDownLift::OnDestroy()
{
    m_sequence.Kill();
    // The hint removes the listener itself, so there may be nothing left to remove here.
    if (m_listening)
        EventManager::Instance().RemoveEventListener(
            Constant::Event::OnUnlockAnItem,
            EventManager::EventDelegate::Bind<&UpDownLift::OnUnlockAnItem>(this));
    m_listening = false;
}

void UpDownLift::OnUnlockAnItem(const EventArgList& args)
{
    const int floorLevel = FloorLevel();
    if (floorLevel == 1 && args[0].AsInt() == 1000)
    {
        ProxyManager::Settings().SetBool(Constant::Config::IsUnLockGuidePriceLevel1, true);
        if (engine::Transform* piece = scalePiece.Get()) piece->GetGameObject().SetActive(true);
    }
    const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
    // Runs on each unlock and goes on only when the lift is open and this floor has not had its
    // hint. A missing proxy counts as locked.
    if (ProxyManager::Settings().GetInt(GuideShownKey(floorLevel)) == 1 || !proxy || proxy->CheckLiftLocked())
        return;
    WorldSound::Play(2010);
    GuideTargets::PutPoint(GuidePointId, GetTransform().GetPosition() + engine::Vector3{0, 1, 0}, false,
                           GuideTargets::Kind::Pad);
    EventManager::Instance().RemoveEventListener(
        Constant::Event::OnUnlockAnItem,
        EventManager::EventDelegate::Bind<&UpDownLift::OnUnlockAnItem>(this));
    // The hint is given once, so this lift stops listening, and the cleared flag tells OnDestroy
    // so.
    m_listening = false;
    engine::Ref<UpDownLift> self(this);
    engine::Engine::Current()->Timers().Register(
        0.5f,
        [self, home = worldRef()]
        {
            UpDownLift* lift = self.Get();
            World* gm = home.Get();
            // Either may have been torn down during the half second. The camera needs both the
            // lift and its world.
            if (!lift || !gm) return;
            gm->SetGameState(GameState::Guide);
            gm->SetTarget(&lift->GetTransform(), E_CameLook::CenterSetting);
            // Play resumes 2 seconds after the camera turns, 2.5 seconds after the unlock. Only
            // the world is captured, so the guide state ends even if the lift has gone.
            engine::Engine::Current()->Timers().Register(2,
                                                         [home]
                                                         {
                                                             if (World* g = home.Get())
                                                                 g->SetGameState(GameState::Playing);
                                                         });
        });
    // Marked at once, without waiting for the timers, so leaving the floor during the hint does
    // not bring it back.
    ProxyManager::Settings().SetInt(GuideShownKey(floorLevel), 1);
    MyFactoryItem::GuideLevel = floorLevel + 1;
}

void UpDownLift::TriggerEnter(engine::Collider& other)
{
    // Only the player opens the list, and not while walking out of the cabin on arrival, nor when put down in
    // it.
    if (!Boss::Of(other)) return;
    // Noted before the early return below, because PlacedCharacter's timer needs to know that the
    // character is in the cabin even when the list stays shut.
    m_characterInside = true;
    if (m_sequence.IsActive() || m_placedInside) return;
    GuideTargets::RemovePoint(GuidePointId);
    UIComponentExtend::OpenIfBuilt(FloorListFormId,
                                   framework::UserData(UIMyFactoryData{engine::Ref<UpDownLift>(this)}));
    if (engine::Transform* piece = scalePiece.Get()) engine::DOScale(*piece, 1, 0.3f);
}

void UpDownLift::TriggerExit(engine::Collider& other)
{
    if (!Boss::Of(other)) return;
    // Stepping out ends the placed state, so the next step in opens the list.
    m_characterInside = m_placedInside = false;
    if (engine::Transform* piece = scalePiece.Get()) engine::DOScale(*piece, 0.92f, 0.3f);
}

void UpDownLift::PlacedCharacter()
{
    m_placedInside = true;
    // The collision world tells of the placing within its next steps; put down elsewhere, the cabin opens
    // the list as before.
    engine::Ref<UpDownLift> self(this);
    engine::Engine::Current()->Timers().Register(0.5f,
                                                 [self]
                                                 {
                                                     // If the enter trigger came within the half second,
                                                     // the mark stays until TriggerExit. If not, it is
                                                     // dropped here, or it would block the list on the
                                                     // next real entry.
                                                     if (UpDownLift* lift = self.Get();
                                                         lift && !lift->m_characterInside)
                                                         lift->m_placedInside = false;
                                                 });
}

// Closes the current floor's books before the ride: the pass time is recorded first and then reset
// to zero. The ride itself starts 0.3 seconds later in StartGoToLevel.
void UpDownLift::GoToLevel(int level)
{
    AnalyticsEvents::RecordGameSettlement(LevelPassTimerHelper::LevelPassTimeRecord());
    LevelPassTimerHelper::SetLevelPassTimeRecord(0);
    AnalyticsEvents::RecordFirstDayLevelMilestone();
    engine::Ref<UpDownLift> self(this);
    engine::Engine::Current()->Timers().Register(0.3f,
                                                 [self, level]
                                                 {
                                                     if (UpDownLift* lift = self.Get())
                                                         lift->StartGoToLevel(level);
                                                 });
    // The level has not changed yet, so this tests the floor being left, not the one chosen.
    if (FloorLevel() == 2)
    {
        GuideProgress::TryDoneTaskGuide(211);
        GuideProgress::CheckTaskDone(NextFloorTaskId);
        engine::Engine::Current()->Timers().Register(1,
                                                     [home = worldRef()]
                                                     {
                                                         if (World* gm = home.Get())
                                                             if (gm->mainform)
                                                                 gm->mainform->ShowSlot("TaskGuide", false);
                                                     });
    }
}

void UpDownLift::StartGoToLevel(int level)
{
    // Only remembered here; the user's level changes in OnFinishGoUp, so the floor being left
    // stays current through the walk and the ride.
    mTargetLevel = level;
    World* gm = world();
    if (!gm) return;
    if (Boss* boss = gm->boss()) boss->ClearItems();
    GuideProgress::StopLineGuide();
    gm->SetGameState(GameState::Success);
    if (Joystick* joystick = Joystick::Existing()) joystick->StopBossMoving();
    if (engine::Animator* a = animator.Get()) a->Play("DoorOpen");
    WorldSound::Play(DoorSoundId);
    gm->SetTarget(&GetTransform(), E_CameLook::CenterSetting);
    if (gm->mainform) gm->mainform->ShowSlot("HomeLand", false);
    UIComponentExtend::CloseIfOpen(HomeLandFormId);
    // A lift with no inside point uses its own position as the target.
    engine::Transform* in = inside.Get() ? inside.Get() : &GetTransform();
    engine::Ref<UpDownLift> self(this);
    // Ends a walk out that may still be running, since two walks would pull the character to
    // different places.
    m_sequence.Kill();
    m_sequence = LiftWalk::WalkTo(
        world(), *in, true,
        []
        {
            // Runs as the character starts walking, 1.3 seconds after the doors begin to open.
            if (VibrateManager* v = VibrateManager::Instance()) v->ViberateWeaklyOnce();
            LiftWalk::LeaveFloorResets();
        },
        [self]
        {
            if (UpDownLift* lift = self.Get())
                LiftWalk::SettleInCabin(lift->world(), lift->animator.Get(),
                                        lift->floor ? *lift->floor.Get() : lift->GetTransform());
        });
}

void UpDownLift::OnFinishGoUp()
{
    if (mTargetLevel < 0) return;
    // The level has to be set before EnterNewLevel, which is told not to raise it.
    if (UserProxy* user = ProxyManager::Get<UserProxy>()) user->SetLevel(mTargetLevel);
    mTargetLevel = 0;
    // The ride's floor is set already: entering it raises no level (which would land the player one or two
    // floors above the one chosen, and count a floor played).
    if (World* gm = world()) gm->EnterNewLevel(false);
}

// Arrival without a ride: the character is put at the cabin floor's origin with no rotation, and
// the walk out starts straight away.
void UpDownLift::PlayEnterLevel()
{
    World* gm = world();
    engine::Transform* walker = gm ? gm->GetBossTransform() : nullptr;
    if (walker)
    {
        walker->SetParent(floor ? floor.Get() : &GetTransform(), false);
        walker->SetLocalPosition({});
        walker->SetLocalRotation(engine::Quaternion::identity());
    }
    OnFinishComeUp();
}

void UpDownLift::OnFinishComeUp()
{
    // Off for the whole walk out, so that the door does not stand in the way; the last timer turns
    // it on again.
    if (engine::Collider* c = doorCollider.Get()) c->SetEnabled(false);
    if (engine::Animator* a = animator.Get()) a->Play("DoorOpen");
    WorldSound::Play(DoorSoundId);
    engine::Transform* out = outside.Get() ? outside.Get() : &GetTransform();
    engine::Ref<UpDownLift> self(this);
    m_sequence.Kill();
    // Storing the sequence makes TriggerEnter see an active walk and keep the floor list shut. The
    // empty start callback is allowed, as WalkTo tests it before calling.
    m_sequence = LiftWalk::WalkTo(world(), *out, true, {},
                                  [self, home = worldRef()]
                                  {
                                      UpDownLift* lift = self.Get();
                                      World* g = home.Get();
                                      if (!lift || !g) return;
                                      if (engine::Animator* a = lift->animator.Get()) a->Play("DoorClose2");
                                      // WalkTo gave the character a velocity at the start of the
                                      // walk, and it has to be cleared here or it would outlast
                                      // the walk.
                                      if (Boss* b = g->boss()) b->SetVelocity({});
                                      engine::Engine::Current()->Timers().Register(
                                          1,
                                          [self, home]
                                          {
                                              UpDownLift* l = self.Get();
                                              World* gm = home.Get();
                                              if (!l || !gm) return;
                                              gm->SetGameState(GameState::Playing);
                                              // Until now the character was a child of the cabin;
                                              // it is detached so that later cabin movement does
                                              // not carry it along.
                                              if (engine::Transform* walker = gm->GetBossTransform())
                                                  walker->SetParent(nullptr, true);
                                              if (engine::Collider* c = l->doorCollider.Get())
                                                  c->SetEnabled(true);
                                          });
                                  });
}

// Arrival with a ride: the animation starts first, and 0.2 seconds later the character is placed
// on the cabin floor, so that it moves with the cabin.
void UpDownLift::ComeFromPreFloor()
{
    if (engine::Animator* a = animator.Get()) a->Play("ComeFromPreFloor");
    engine::Ref<UpDownLift> self(this);
    engine::Engine::Current()->Timers().Register(
        0.2f,
        [self, home = worldRef()]
        {
            UpDownLift* lift = self.Get();
            World* gm = home.Get();
            if (!lift || !gm) return;
            // The floor is made active before the character becomes its child, since a child of an
            // inactive object would be inactive too.
            if (engine::Transform* f = lift->floor.Get()) f->GetGameObject().SetActive(true);
            if (engine::Transform* walker = gm->GetBossTransform())
            {
                walker->SetParent(lift->floor ? lift->floor.Get() : &lift->GetTransform(), false);
                walker->SetLocalPosition({});
                walker->SetLocalRotation(engine::Quaternion::identity());
            }
        });
}

void UpDownLift::OnAnimationEvent(const engine::AnimationEvent& e)
{
    if (e.function != "OnFinishGoUp") return;
    engine::Ref<UpDownLift> self(this);
    // Entering a floor replaces the current one, so it waits for a zero-length timer instead of
    // running inside the animator's callback.
    engine::Engine::Current()->Timers().Register(0,
                                                 [self]
                                                 {
                                                     if (UpDownLift* lift = self.Get()) lift->OnFinishGoUp();
                                                 });
}

} // namespace Quindle
