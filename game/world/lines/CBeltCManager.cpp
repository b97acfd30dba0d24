// The line manager's place by his line, his greeting and his screen.
#include "game/world/lines/CBeltCManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/services/purchases/IAPManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/CBeltManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/forms/UICBeltUpgrade.h"

namespace Quindle
{

// Places a manager beside a conveyor belt, binds him to it and removes him when the belt goes.
// ComeTo waits for the belt's growing time plus 0.1 s on a timer owned by the belt, and skips a
// belt that was recycled meanwhile. CreateFor then checks the conditions, spawns the unit and has
// InitCBeltManager bind it. The bound belt afterwards supplies the building id for the upgrade
// screen and the sequence id for purchases.
void CBeltCManager::ComeTo(ConveyorBelt& belt)
{
    // Once the line has grown to its size (a line just bought grows in).
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    const engine::Ref<ConveyorBelt> line(&belt);
    engine::TimerService::Options options;
    options.owner = &belt;
    e->Timers().Register(
        UnitCreator::GrowSeconds + 0.1f,
        [line]
        {
            if (ConveyorBelt* b = line.Get(); b && !b->recyled) CreateFor(*b);
        },
        options);
}

// Returns null, with nothing spawned, when the world, the proxy or the unit creator is absent,
// when the proxy refuses this building, or when the belt is not under the building root.
CBeltCManager* CBeltCManager::CreateFor(ConveyorBelt& belt)
{
    World* gm = belt.world();
    CBeltCManagerProxy* managers = ProxyManager::Get<CBeltCManagerProxy>();
    if (!gm || !managers || !managers->IsCBeltCanCreat(belt.buildingId) || !UnitCreator::HasInstance())
        return nullptr;
    engine::Transform* root = gm->buildingRoot.Get();
    if (!root || !belt.GetTransform().IsChildOf(root)) return nullptr;
    const engine::Transform& t = belt.GetTransform();
    // Measured from the belt's centre: half the surface length back is its start. With a length of
    // 6 and an AlongFromStart of 1, he stands 2 behind the centre, moved sideways by SideOffset.
    const engine::Vector3 at =
        t.GetPosition() + t.Right() * SideOffset + t.Forward() * (AlongFromStart - belt.SurfaceLength() / 2);
    auto* manager = UnitCreator::Instance().CreateUnit<CBeltCManager>(AssetId, root, at, {});
    if (manager) manager->InitCBeltManager(belt);
    return manager;
}

void CBeltCManager::InitCBeltManager(ConveyorBelt& belt)
{
    m_belt = &belt;
    m_bound = true;
    engine::Transform& me = GetTransform();
    engine::Vector3 target = belt.GetTransform().GetPosition();
    // Levelled to his own height so that he turns without tilting. The distance test skips the
    // turn when no direction is left.
    target.y = me.GetPosition().y;
    if ((target - me.GetPosition()).Magnitude() > 0.01f) me.LookAt(target);
    engine::Animator* a = animator.Get();
    CBeltManager::PlayEffectAt(a ? a->GetTransform().GetPosition() : me.GetPosition(), 1);
    // A tween still running on this transform would fight over the scale, so it is ended before
    // the growing starts.
    engine::Tweens::Kill(me);
    me.SetLocalScale({StartScale, StartScale, StartScale});
    engine::DOScale(me, 1.0f, GrowSeconds).SetTarget(me);
}

// Clearing m_bound matters as much as clearing the belt: OnUpdate would otherwise recycle a reused
// unit before InitCBeltManager has bound it.
void CBeltCManager::OnSpawn(PrefabPoolManager& ppm)
{
    LeaderFigure::OnSpawn(ppm);
    m_belt.Reset();
    m_bound = false;
}

// Notes the belt's sequence id while the player stands here; TriggerExit sets it back to 0.
void CBeltCManager::TriggerEnter(engine::Collider& other)
{
    LeaderFigure::TriggerEnter(other);
    if (!other.GetGameObject().CompareTag("Player")) return;
    const CBeltCManagerProxy* managers = ProxyManager::Get<CBeltCManagerProxy>();
    if (const ConveyorBelt* belt = m_belt.Get(); belt && managers)
        IAPManager::source_cb_sequence_id = managers->GetCbSceneSequenceId(belt->buildingId);
}

void CBeltCManager::TriggerExit(engine::Collider& other)
{
    LeaderFigure::TriggerExit(other);
    if (other.GetGameObject().CompareTag("Player")) IAPManager::source_cb_sequence_id = 0;
}

int CBeltCManager::UpgradeForm() const
{
    return static_cast<int>(UIFormType::UICBeltUpgrade);
}

framework::UserData CBeltCManager::UpgradeData() const
{
    UICBeltUpgradeData data;
    // A belt that is already gone gives building id 0.
    data.buildingId = m_belt ? m_belt->buildingId : 0;
    data.managerRows = true;
    return framework::UserData(data);
}

void CBeltCManager::OnUpdate(float)
{
    // He goes with his line.
    if (m_bound && !recyled && (!m_belt || m_belt->recyled)) DoRecycle();
}

} // namespace Quindle
