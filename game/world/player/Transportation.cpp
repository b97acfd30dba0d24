// Vehicles: mounting, poses and riding.
#include "game/world/player/Transportation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/datatables/DRProps.h"
#include "game/world/player/Boss.h"
#include "game/world/player/BossContorl.h"
#include "game/world/player/WalkStep.h"

namespace Quindle
{

void Transportation::OnInit(PrefabPoolManager& ppm)
{
    TUnit::OnInit(ppm);
    selfCollider = GetComponent<engine::Collider>();
}

// Seat offsets for the two vehicles whose riders don't sit exactly on the mount point; other ids
// sit at zero.
engine::Vector3 Transportation::GetBossLocalPos(int oldId)
{
    if (oldId == 5) return {-0.02f, -0.134f, 0.015f};
    if (oldId == 6) return {0, -0.1f, 0};
    return {};
}

engine::Vector3 Transportation::GetBossLocalPos(const DRProps& props)
{
    return GetBossLocalPos(props.OldId());
}

void Transportation::Init(Boss& rider, const DRProps* props)
{
    // A vehicle without a mount point seats the rider at its own origin.
    engine::Transform* seat = mountPoint.Get() ? mountPoint.Get() : &GetTransform();
    engine::Transform& t = rider.GetTransform();
    // Parented first, because the position and rotation set next are relative to the seat. For a
    // seat 0.6 high the harvest volume below then goes to -0.6.
    t.SetParent(seat, false);
    t.SetLocalPosition(props ? GetBossLocalPos(*props) : engine::Vector3{});
    t.SetLocalRotation(engine::Quaternion::identity());
    // The harvest volume stays at ground level however high the seat is.
    if (engine::Transform* harvest = t.Find("HarvestCollider"))
        harvest->SetLocalPosition({0, -seat->GetLocalPosition().y, 0});
    // Set before SetMove, which reaches the rider's controller through this reference to put it in
    // the idle riding pose.
    boss = &rider;
    SetMove(false);
}

void Transportation::SetMove(bool move)
{
    PlayAnimator(move ? "Move" : "Idle");
    if (Boss* b = boss.Get())
        if (BossContorl* c = b->bossContorl.Get())
        {
            if (move)
                c->PlayTransportationMoveAnima();
            else
                c->PlayTransportationIdleAnima();
        }
}

void Transportation::PlayAnimator(const std::string& animaStr)
{
    engine::Animator* a = animator.Get();
    if (!a) return;
    const engine::AnimationClip* clip = a->GetCurrentClip(0);
    // Skipped while the clip of that name is already playing, so repeated calls don't restart it.
    // This compares a clip name with a state name, so the two must match. With no current clip
    // nothing is played.
    if (clip && clip->name != animaStr) a->Play(animaStr, 0);
}

void Transportation::Move(engine::Vector2 velocity, float speedRate)
{
    Boss* b = boss.Get();
    // With a rider the field slowdown and the speed buff apply as on foot; without one the plain
    // rate is used.
    WalkStep(GetTransform(), velocity, b ? WalkFactor(*b, speedRate) : speedRate);
}

void Transportation::HideCollider(bool hide)
{
    if (engine::Collider* c = selfCollider.Get()) c->SetEnabled(!hide);
}

} // namespace Quindle
