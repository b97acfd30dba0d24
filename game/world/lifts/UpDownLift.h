// The lift between floors already reached: stepping into it opens the floor list, choosing a floor rides
// there; arriving on a floor it opens and lets the character walk out.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/core/EventArg.h"
#include "game/world/kernel/TUnit.h"

namespace Quindle
{

class UpDownLift : public TUnit, public engine::AnimationEventReceiver
{
public:
    static constexpr int DoorSoundId = 2011;
    static constexpr int GuidePointId = 669;
    // The second floor's last task, which the ride up finishes.
    static constexpr int NextFloorTaskId = 2025;
    static constexpr int FloorListFormId = 10099;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> outside;
    engine::Ref<engine::Transform> inside;
    engine::Ref<engine::Transform> floor;
    engine::Ref<engine::Collider> doorCollider;
    engine::Ref<engine::Transform> door;
    engine::Ref<engine::Transform> scalePiece;
    int mTargetLevel = -1;

    void GoToLevel(int level);
    void StartGoToLevel(int level);
    void PlayEnterLevel();
    void OnFinishGoUp();
    void OnFinishComeUp();
    void ComeFromPreFloor();
    void OnAnimationEvent(const engine::AnimationEvent& e) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;
    // The character is put back where it stood (the way home from a level): if that is in the cabin, the
    // floor list waits until it has stepped out and walks in again.
    void PlacedCharacter();
    static std::string GuideShownKey(int floorLevel);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnUnlockAnItem(const EventArgList& args);
    engine::Sequence m_sequence;
    bool m_listening = false;
    bool m_characterInside = false;
    bool m_placedInside = false;
};

// The walk of the character into or out of a cabin, with the world's resets when it leaves a floor.
struct LiftWalk
{
    // Character walks from where it stands, turns to face `to` in 0.3 s and moves there in 1 s, from 1.3 s
    // on.
    // The walker is the character of `world` (none: the sequence only waits and calls).
    static engine::Sequence WalkTo(World* world, engine::Transform& to, bool turn,
                                   std::function<void()> atStart, std::function<void()> atEnd);
    // What leaving a floor resets: the star pop-up flag, the guide points, the box-of-cash count, the earned
    // coin.
    static void LeaveFloorResets();
    // The character is in: the doors close and it rides on the cabin's floor, facing out.
    static void SettleInCabin(World* world, engine::Animator* doors, engine::Transform& cabinFloor);
};

} // namespace Quindle
