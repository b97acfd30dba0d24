// The character's requests between states, its flags and its animations.
#include "game/world/player/BossContorl.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "framework/core/Variable.h"
#include "game/datatables/DRProps.h"
#include "game/world/kernel/World.h"
#include "game/world/player/Boss.h"
#include "game/world/player/BossHitWorkerState.h"
#include "game/world/player/BossIdleState.h"
#include "game/world/player/BossMoveState.h"
#include "game/world/player/BossTakeLiftState.h"
#include "game/world/player/BossTransportState.h"
#include "game/world/player/Suitcase.h"
#include "game/world/player/Transportation.h"

namespace Quindle
{

// Turns requests for a state into named flags on the state machine and drives the character's
// poses. ChangeFsmState records the wanted state and posts a flag under the name given here; the
// running state's update takes it through OnFsmUpdateChangeAction and makes the real change, so
// bossCurrentState can be ahead of the machine. The special flags are bits of BossSpStateNum, and
// SetSpState gives each change its effect on the upper body, the suitcase, the tools and the
// collect point.
const char* BossStateName(BossState state)
{
    switch (state)
    {
    case BossState::BossIdleState:
        return "BossIdleState";
    case BossState::BossMoveState:
        return "BossMoveState";
    case BossState::TakeLiftState:
        return "TakeLiftState";
    case BossState::HitWorkerState:
        return "HitWorkerState";
    case BossState::BossTransportState:
        return "BossTransportState";
    }
    return "";
}

// Gives 0 when the world, the props or an equipped row is absent, so the pose methods fall through
// to their case for no vehicle.
int BossContorl::EquippedVehicleId() const
{
    const World* world = WorldOf(*this);
    const PropsPort* props = world ? world->Props() : nullptr;
    const DRProps* row = props ? props->Equipped(2) : nullptr;
    return row ? row->Id() : 0;
}

// Can run again without harm to a built machine: the manager and the machine are made only while
// absent. Without a Boss no machine is made, and Onspawn tries again.
void BossContorl::OnInit()
{
    boss = GetComponent<Boss>();
    if (!m_machines) m_machines = std::make_unique<framework::FsmManager>();
    if (!m_fsm && boss)
        m_fsm = m_machines->CreateFsm<Boss>(
            "BossFsm_" + std::to_string(GetInstanceID()), boss.Get(), std::make_unique<BossIdleState>(),
            std::make_unique<BossHitWorkerState>(), std::make_unique<BossTakeLiftState>(),
            std::make_unique<BossMoveState>(), std::make_unique<BossTransportState>());
    if (engine::Animator* a = bossAniamtor.Get()) a->keepAnimatorStateOnDisable = true;
}

void BossContorl::Onspawn()
{
    if (!m_fsm) OnInit();
    if (!m_fsm) return;
    // A character spawned again keeps its running machine and only gets an idle request; Start is
    // for the first spawn.
    if (m_fsm->IsRunning())
        ChangeFsmState(BossState::BossIdleState);
    else
        m_fsm->Start<BossIdleState>();
    SetCollectPoint(false);
}

void BossContorl::Update()
{
    if (m_machines) m_machines->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

void BossContorl::OnDestroy()
{
    // The machine belongs to the manager, so the raw pointer is cleared before the manager goes.
    // ChangeFsmState and OnFsmUpdateChangeAction both test it for null.
    m_fsm = nullptr;
    m_machines.reset();
}

void BossContorl::ChangeFsmState(BossState state)
{
    if (state == bossCurrentState) return;
    // A slap can't be cut short by running: the move request is dropped, not queued, and must be
    // made again after the return to idle.
    if (bossCurrentState == BossState::HitWorkerState && state == BossState::BossMoveState) return;
    bossCurrentState = state;
    if (m_fsm) m_fsm->SetData(BossStateName(state), framework::VarBool(true));
}

bool BossContorl::OnFsmUpdateChangeAction(BossState state, const std::function<void()>& action)
{
    if (!m_fsm) return false;
    const char* name = BossStateName(state);
    auto* value = m_fsm->GetData<framework::VarBool>(name);
    if (!value || !value->Value) return false;
    // The flag is removed before the action runs, so one request gives one change and doesn't fire
    // again when the state is next entered.
    m_fsm->RemoveData(name);
    action();
    return true;
}

void BossContorl::SetSpState(BossSpState flag, bool isTrue)
{
    // An unchanged flag has no effects, so callers may repeat a call without restarting
    // animations.
    if (GetSpState(flag) == isTrue) return;
    if (isTrue)
        BossSpStateNum |= static_cast<int>(flag);
    else
        BossSpStateNum &= ~static_cast<int>(flag);
    const bool isCarry = GetSpState(BossSpState::CarryState);
    Suitcase* s = suitcase.Get();
    switch (flag)
    {
    case BossSpState::CarryState:
        PlayAnimaUpBody(isTrue, "Idle_getsomething");
        if (s) s->SetSuitcaseCarryActive(isTrue);
        SetCollectPoint(isCarry);
        // Spending ends with the carried stack. With carry and spend set the number is 10;
        // clearing carry leaves 8, and this nested call brings it to 0.
        if (!isCarry && GetSpState(BossSpState::SpendState)) SetSpState(BossSpState::SpendState, false);
        // A tool in use changes hands: it swings by itself over a carried stack and in the hand otherwise.
        if (GetSpState(BossSpState::HarvestState)) ApplyToolPose(true);
        if (GetSpState(BossSpState::HuntState)) ApplyToolPose(false);
        break;
    case BossSpState::SpendState:
        if (s) s->PlaySpendAnima(isTrue, isCarry);
        break;
    case BossSpState::HarvestState:
    case BossSpState::HuntState:
        ApplyToolPose(flag == BossSpState::HarvestState);
        break;
    case BossSpState::CollectState:
        break;
    }
}

// Each tool has two objects: the self-swinging one shown over a carried stack, and the one in the
// hand. At most one of the pair is shown, and neither when the flag is off.
void BossContorl::ApplyToolPose(bool harvest)
{
    const bool on = GetSpState(harvest ? BossSpState::HarvestState : BossSpState::HuntState);
    const bool isCarry = GetSpState(BossSpState::CarryState);
    const auto show = [](const engine::Ref<engine::Transform>& t, bool active)
    {
        if (engine::Transform* x = t.Get()) x->GetGameObject().SetActive(active);
    };
    show(harvest ? sickleAnimator : axAnimator, on && isCarry);
    show(harvest ? sickle : ax, on && !isCarry);
    // With a stack in the arms the upper body keeps its carrying pose, so the tool animation and
    // the suitcase are left alone.
    if (isCarry) return;
    PlayAnimaUpBody(on, harvest ? "ShouGe" : "KanFa");
    // The suitcase is hidden while the tool is in the hand, and comes back afterwards unless the
    // character sits on a chair.
    if (Suitcase* s = suitcase.Get())
        s->GetGameObject().SetActive(on ? false : !(boss && boss->IsBossOnChair()));
}

void BossContorl::PlayAnimaNormal(const std::string& name)
{
    if (engine::Animator* a = bossAniamtor.Get()) a->CrossFadeInFixedTime(name, 0.1f, 0);
}

void BossContorl::PlayAnimaUpBody(bool isPlay, const std::string& name)
{
    engine::Animator* a = bossAniamtor.Get();
    // The upper body is layer 1, so an animator with a single layer is skipped. Stopping fades to
    // "None" on that layer.
    if (!a || a->LayerCount() < 2) return;
    a->CrossFadeInFixedTime(isPlay ? name : "None", 0, 1);
}

void BossContorl::PlayTransportationIdleAnima()
{
    const int id = EquippedVehicleId();
    if (id == 15 || id == 17 || id == 18)
        PlayAnimaNormal("Idle_IronMan");
    else if (id == 19 || id == 20 || id == 21)
        PlayAnimaNormal("Idle_BossChair");
    else
        PlayAnimaNormal("Idle");
}

// Other ids, 19 and 20 among them, leave the current animation as it is, though those two have a
// chair pose when idle.
void BossContorl::PlayTransportationMoveAnima()
{
    const int id = EquippedVehicleId();
    if (id == 15 || id == 17 || id == 18)
        PlayAnimaNormal("Idle_IronMan");
    else if (id == 21)
        PlayAnimaNormal("Idle_BossChair");
}

void BossContorl::FreshTransportIdleAnimaAndLiftPoint()
{
    // Cancelling the earlier timer leaves one refresh for several calls within 0.05 s. The chair,
    // the vehicle and the carry flag are read when it fires, not when it is asked for.
    if (m_freshTimer) m_freshTimer->Cancel();
    engine::Ref<BossContorl> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    m_freshTimer = engine::Engine::Current()->Timers().Register(
        0.05f,
        [self]
        {
            BossContorl* c = self.Get();
            if (!c) return;
            const bool chair = c->boss && c->boss->IsBossOnChair();
            if (engine::Transform* lift = c->transfLiftPoint.Get())
                lift->SetLocalPosition(chair ? engine::Vector3{0, 0.22f, 0.42f}
                                             : engine::Vector3{0, 0.9f, 0.51f});
            c->PlayTransportationIdleAnima();
            if (Suitcase* s = c->suitcase.Get())
                s->PlaySpendAnima(false, c->GetSpState(BossSpState::CarryState));
        },
        options);
}

void BossContorl::PlayCollectMoneyAnim()
{
    if (Suitcase* s = suitcase.Get()) s->PlayCollectAnima();
}

void BossContorl::SetCollectPoint(bool isCarry)
{
    Boss* b = boss.Get();
    engine::Transform* point = b ? b->collectPoint.Get() : nullptr;
    if (!point) return;
    // Without a suitcase the point falls back to the character's own transform, one unit up, just
    // as when carrying.
    if (isCarry || !suitcase)
    {
        point->SetParent(&GetTransform(), false);
        point->SetLocalPosition({0, 1, 0});
    }
    else
    {
        point->SetParent(&suitcase->GetTransform(), false);
        point->SetLocalPosition({-0.364f, -0.01f, -0.043f});
    }
}

} // namespace Quindle
