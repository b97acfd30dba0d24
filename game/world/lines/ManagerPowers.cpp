// The managers' powers: the lamp's golden goods, the lightning man's fast line, the cheering squad's workers.
#include "game/world/lines/ManagerPowers.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/CUtilityMono.h"
#include "game/resources/EffectBase.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/ItemConverter.h"
#include "game/world/lines/Worker.h"

namespace Quindle
{

namespace
{
// An empty reference is ignored, so callers can pass effects that are not set without testing them
// first.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on)
{
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Every worker of the belt takes its pace again (a power began or ended).
void FreshWorkers(ConveyorBelt& belt)
{
    // The loop runs over a copy of the list, so a change to the belt's workers during FreshSpeed
    // cannot invalidate it.
    const auto workers = belt.Workers();
    for (const auto& ref : workers)
        if (Worker* w = ref.Get()) w->FreshSpeed(false);
}
} // namespace

// ---- The lamp

int LampManager::ThrowCount(float time) const
{
    // An interval of zero or less means no throws, which also keeps a zero divisor out of the line
    // below.
    if (throwEachTime <= 0) return 0;
    // Only whole intervals count: with an interval of 2 and a time of 7, 3.5 rounds down to 3, and
    // StartThrows then sets the throws at 0, 2 and 4.
    return static_cast<int>(std::floor(time / throwEachTime));
}

// Both the smoke puff and the new goods start here, so a change moves them together. A manager at
// the origin facing along z throws from (0, 3.1, 1.2).
engine::Vector3 LampManager::ThrowPoint() const
{
    const engine::Transform& t = GetTransform();
    return t.GetPosition() + t.Forward() * 1.2f + engine::Vector3::up() * 3.1f;
}

void LampManager::OnSpawn(PrefabPoolManager& ppm)
{
    CBeltManager::OnSpawn(ppm);
    m_thrown = 0;
    if (engine::GameObject* lamp = lampObj.Get())
    {
        engine::Transform& t = lamp->GetTransform();
        // The object comes back from a pool, so loops left from an earlier spawn are stopped
        // before new ones start. SetTarget on the tweens below is what lets Kill find them.
        engine::Tweens::Kill(t);
        engine::DORotate(t, {0, -360, 0}, LampTurnSeconds, engine::RotateMode::WorldAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetTarget(t);
        engine::DOLocalMoveY(t, LampBobHeight, LampBobSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(t);
        // The lamp stays hidden, though its tweens are already set up, until the timer started in
        // Show switches it on.
        lamp->SetActive(false);
    }
}

void LampManager::Show()
{
    CBeltManager::Show();
    SetActive(fairyObj, false);
    // A second Show replaces the pending timer, so the delay counts from the latest call.
    if (m_lampShow) m_lampShow->Cancel();
    const engine::Ref<LampManager> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    if (engine::Engine* e = engine::Engine::Current())
        m_lampShow = e->Timers().Register(
            LampShowDelay,
            [self]
            {
                if (LampManager* m = self.Get())
                {
                    SetActive(m->lampObj, true);
                    SetActive(m->effects_shengdeng_guanghuang_blue, true);
                }
            },
            options);
}

void LampManager::Active()
{
    CBeltManager::Active();
    PlayAnimaNormal("Idle");
    // Without this cancel, a manager activated within LampShowDelay would have the lamp switched
    // on again beside the fairy.
    if (m_lampShow) m_lampShow->Cancel();
    SetActive(lampObj, false);
    SetActive(effects_shengdeng_guanghuang_blue, false);
    SetActive(fairyObj, true);
}

void LampManager::UseSuperPower(float time)
{
    // The lamp turns into the fairy: the manager shrinks into smoke, spins and grows back, and then throws.
    engine::Transform& grow = model ? *model.Get() : GetTransform();
    engine::Tweens::Kill(grow);
    grow.SetLocalScale({0, 0, 0});
    if (engine::GameObject* smoke = effects_shengdeng_smokeObj.Get())
    {
        // Switching off and on again restarts the smoke even if it is still active from an earlier
        // use.
        smoke->SetActive(false);
        smoke->SetActive(true);
    }
    engine::DOLocalRotate(grow, {0, 720, 0}, SpinSeconds, engine::RotateMode::LocalAxisAdd)
        .SetDelay(SpinDelay)
        .SetTarget(grow);
    const engine::Ref<LampManager> self(this);
    // The power begins when the growth completes, not when this method is called, so the given
    // time is not shortened by the GrowSeconds of the transformation.
    engine::DOScale(grow, 1.0f, GrowSeconds)
        .SetTarget(grow)
        .OnComplete(
            [self, time]
            {
                LampManager* m = self.Get();
                // Despawned managers go back to the pool, so the reference may still resolve; the
                // recycled flag is what stops a power from starting on one.
                if (!m || m->recyled) return;
                // The base method is named explicitly because a plain call would reach this
                // override again and restart the shrinking.
                m->CBeltManager::UseSuperPower(time);
                m->StartThrows(time);
            });
}

void LampManager::StartThrows(float time)
{
    // Throws left from an earlier power are dropped first, so two schedules never run side by
    // side.
    CancelThrows();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::TimerService::Options options;
    options.owner = this;
    const engine::Ref<LampManager> self(this);
    const int n = ThrowCount(time);
    for (int i = 0; i < n; ++i)
        timers.push_back(e->Timers().Register(
            throwEachTime * static_cast<float>(i),
            [self]
            {
                if (LampManager* m = self.Get()) m->OnThrowTick();
            },
            options));
}

// A tick only starts the animation; the goods appear when that animation's event reaches
// ThrowPorps. A tick that finds the belt paused or without workers is lost, not postponed.
void LampManager::OnThrowTick()
{
    ConveyorBelt* belt = conveyorBeltOwner();
    if (!belt || belt->Workers().empty() || belt->pausing()) return;
    PlayAnimaNormal("UsePower");
}

void LampManager::CancelThrows()
{
    for (engine::TimerHandle& t : timers)
        if (t) t->Cancel();
    timers.clear();
}

void LampManager::ThrowPorps(const std::string& eventName)
{
    // The animation can outlast the power or the manager's stay in the world, so its event is
    // checked again here and dropped if either has ended.
    if (eventName != "throw" || recyled || !PowerRunning()) return;
    const engine::Vector3 at = ThrowPoint();
    if (engine::GameObject* puff = effects_shengdeng_magic_smoke.Get())
    {
        puff->GetTransform().SetPosition(at);
        puff->SetActive(false);
        puff->SetActive(true);
        if (auto* p = puff->GetComponent<engine::ParticleSystem>()) p->Play();
    }
    int thrown = 0;
    while (thrown < engine::Random::Range(randomNumRangeUp, randomNumRangeDown + 1))
    {
        // A failure means there is no worker or no product. Leaving at once matters, because the
        // count would not grow and the loop might not end.
        if (!CreatOneDropItem()) break;
        ++thrown;
    }
}

// The belt's first worker makes the product, so thrown goods are of the kind that worker produces.
// Returns null, with nothing counted, when there is no belt, worker or product.
ResourceItem* LampManager::CreatOneDropItem()
{
    ConveyorBelt* belt = conveyorBeltOwner();
    Worker* first = belt && !belt->Workers().empty() ? belt->Workers().front().Get() : nullptr;
    if (!first) return nullptr;
    ResourceItem* goods = first->CreatFinishedProduct();
    if (!goods) return nullptr;
    // Counted at the throw, so the total includes goods that never reach the belt.
    ++m_thrown;
    engine::Transform& t = goods->GetTransform();
    t.SetPosition(ThrowPoint());
    t.SetRotation(first->GetTransform().GetRotation());
    t.SetLocalScale({0.4f, 0.4f, 0.4f});
    goods->SetGoldenMat(true);
    engine::DOScale(t, 1.0f, 0.4f).SetTarget(t);
    const engine::Transform& me = GetTransform();
    // The landing spot is measured from the manager, not from the belt: 0.75 up and a random 2.1
    // to 4 units ahead of him.
    const engine::Vector3 land =
        me.GetPosition() + engine::Vector3::up() * 0.75f + me.Forward() * engine::Random::Range(2.1f, 4.0f);
    const engine::Ref<ConveyorBelt> beltRef(belt);
    const engine::Ref<ResourceItem> ref(goods);
    engine::DOJump(t, land, 1.1f, 1, 0.6f)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(t)
        .OnComplete(
            [beltRef, ref]
            {
                ConveyorBelt* b = beltRef.Get();
                ResourceItem* g = ref.Get();
                // The goods join the belt only on landing. Belt or goods may be gone by then, or
                // the goods recycled for another use, and in those cases nothing is put down.
                if (b && g && !g->recyled) b->PutOnBelt(*g, false);
            });
    return goods;
}

void LampManager::OnDeSpawn(PrefabPoolManager& ppm)
{
    CBeltManager::OnDeSpawn(ppm);
    CancelThrows();
    if (m_lampShow) m_lampShow->Cancel();
    m_lampShow.reset();
    // The lamp's turning and bobbing loop without end, so they must be stopped by hand before the
    // manager rests in the pool.
    if (engine::GameObject* lamp = lampObj.Get()) engine::Tweens::Kill(lamp->GetTransform());
    SetActive(effects_shengdeng_smokeObj, false);
    SetActive(effects_shengdeng_magic_smoke, false);
}

void LampAnimationEvent::ThrowPorps(const std::string& str)
{
    // The event arrives on the animated object, while the manager sits on it or higher up, so it
    // is looked up through the parents at each event.
    if (auto* lamp = CUtility::Mono::GetParentFirstComponent<LampManager>(&GetGameObject()))
        lamp->ThrowPorps(str);
}

void LampAnimationEvent::OnAnimationEvent(const engine::AnimationEvent& event)
{
    // The comparison is by text: renaming the function in the animation clip without changing it
    // here silently stops the throws.
    if (event.function == "ThrowPorps") ThrowPorps(event.stringParameter);
}

// ---- The lightning man

void LightningManager::Show()
{
    CBeltManager::Show();
    PlayAnimaNormal("Idle");
    if (engine::Transform* runner = lightingMan.Get())
    {
        runner->SetLocalScale({1.2f, 1.2f, 1.2f});
        runner->SetLocalPosition({0, 0, -0.5f});
    }
    if (engine::Animator* treadmill = TreadmillAC.Get())
    {
        treadmill->Play("None");
        treadmill->GetGameObject().SetActive(false);
    }
    SetActive(RingEffect, true);
}

void LightningManager::Active()
{
    CBeltManager::Active();
    PlayAnimaNormal("UsePower");
    if (engine::Transform* runner = lightingMan.Get())
    {
        runner->SetLocalScale({1.2f, 1.2f, -1.2f});
        // The negative z scale mirrors the runner front to back, and the extra 0.4 in height lifts
        // him while the treadmill is shown. Show sets both back.
        runner->SetLocalPosition({0, 0.4f, -0.5f});
    }
    if (engine::Animator* treadmill = TreadmillAC.Get())
    {
        // The treadmill is switched on before Play, since Show left its object inactive.
        treadmill->GetGameObject().SetActive(true);
        treadmill->Play("Run");
    }
    SetActive(RingEffect, false);
}

void LightningManager::UseSuperPower(float time)
{
    CBeltManager::UseSuperPower(time);
    // The flag changes before the refresh, so a WorkerPaceBonus asked for during it already counts
    // the power; EndPower keeps the same order.
    IsUsingLightingPower = true;
    FreshLine();
}

float LightningManager::WorkerPaceBonus(const Worker& worker) const
{
    // The bonus is a share of the worker's original speed, not of the current one, so repeated
    // refreshes do not compound it. With a share of 0.5, an original speed of 2 gives 1.
    return IsUsingLightingPower ? worker.originSpeed * WorkerPaceShare : 0.0f;
}

void LightningManager::EndPower()
{
    IsUsingLightingPower = false;
    FreshLine();
}

void LightningManager::FreshLine()
{
    ConveyorBelt* belt = conveyorBeltOwner();
    if (!belt) return;
    belt->FreshSpeed();
    FreshWorkers(*belt);
}

// ---- The cheering squad

bool CheeringManager::IsEmployee(const Worker& worker)
{
    // Every worker that is not a robotic arm counts as an employee, including any Worker subclass
    // added later. This decides only who gets the effect in FreshSpeed; WorkerPaceBonus does not
    // ask it.
    return dynamic_cast<const RoboticArm*>(&worker) == nullptr;
}

void CheeringManager::Show()
{
    CBeltManager::Show();
    SetActive(ActiveObj, false);
    SetActive(RedRingObj, true);
    for (const auto& ref : girlAnimators)
        if (engine::Animator* a = ref.Get()) a->CrossFadeInFixedTime("Idle", 0.1f);
}

void CheeringManager::Active()
{
    CBeltManager::Active();
    SetActive(ActiveObj, true);
    SetActive(RedRingObj, false);
    bool first = true;
    for (const auto& ref : girlAnimators)
    {
        engine::Animator* a = ref.Get();
        if (!a) continue;
        a->CrossFadeInFixedTime("UsePower", 0.1f);
        // The first animator found gets no effect, so three girls give two effects. Empty
        // references are skipped above and do not use up that exception.
        if (!first && UnitCreator::HasInstance())
            if (EffectBase* fx = UnitCreator::Instance().CreateEffect(EffectAssetId, nullptr))
                fx->GetTransform().SetPosition(a->GetTransform().GetPosition());
        first = false;
    }
}

void CheeringManager::UseSuperPower(float time)
{
    CBeltManager::UseSuperPower(time);
    IsUsingCheeringPower = true;
    FreshSpeed();
}

float CheeringManager::WorkerPaceBonus(const Worker& worker) const
{
    return IsUsingCheeringPower ? worker.originSpeed * WorkerPaceShare : 0.0f;
}

void CheeringManager::EndPower()
{
    IsUsingCheeringPower = false;
    FreshSpeed();
}

void CheeringManager::FreshSpeed()
{
    // The effects are cleared before the belt is tested, so they go away even when the line is
    // missing or inactive as the power ends.
    if (!IsUsingCheeringPower)
    {
        PrefabPoolManager* pools = UnitCreator::Pools();
        for (const auto& ref : FightingEffects)
            if (EffectBase* fx = ref.Get(); fx && pools) pools->Despawn(*fx);
        FightingEffects.clear();
    }
    ConveyorBelt* belt = conveyorBeltOwner();
    if (!belt || !belt->GetGameObject().ActiveInHierarchy()) return;
    const auto workers = belt->Workers();
    for (const auto& ref : workers)
    {
        Worker* w = ref.Get();
        if (!w) continue;
        w->FreshSpeed(false);
        if (IsUsingCheeringPower && IsEmployee(*w) && UnitCreator::HasInstance())
            if (EffectBase* fx = UnitCreator::Instance().CreateEffect(FightingEffectAssetId, nullptr))
            {
                fx->GetTransform().SetPosition(w->GetTransform().GetPosition());
                // Kept so that the refresh after the power ends can return each effect to the
                // pool.
                FightingEffects.emplace_back(fx);
            }
    }
}

} // namespace Quindle
