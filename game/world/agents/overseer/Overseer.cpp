// The overseer's patrol: its path over the belts, its legs, its judgement of a belt's sleepers and its
// return.
#include "game/world/agents/overseer/Overseer.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/world/agents/overseer/OverseerStates.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SlapHelper.h"
#include "game/world/lines/Worker.h"

namespace Quindle
{

// Walks an overseer round the working belts and wakes the sleepers there. OverseerLaunch fills
// NavPath through StartSearchPath; the front of that list is the current destination, and
// CheckNavNext drops it and sends the agent to the next. At a shout point CheckSleepWorkerAndHit
// turns, slaps and itself schedules the CheckNavNext call that resumes the walk. The fill tween
// just raises isTimeUp, which CheckNavNext reads at the last point, so a lap under way is finished
// first. State changes are requests to m_fsm that the states take in their own updates.
const char* OverseerStateName(OverseerState state)
{
    switch (state)
    {
    case OverseerState::OverseerNone:
        return "OverseerNone";
    case OverseerState::OverseerWait:
        return "OverseerWait";
    case OverseerState::OverseerMove:
        return "OverseerMove";
    case OverseerState::OverseerJudge:
        return "OverseerJudge";
    case OverseerState::OverseerBack:
        return "OverseerBack";
    case OverseerState::OverseerShout:
        return "OverseerShout";
    }
    return "OverseerNone";
}

namespace
{
// Null when the point's transform is gone or carries no ConveyorBelt, so callers must check.
ConveyorBelt* BeltOf(const NavPointInfo& point)
{
    engine::Transform* t = point.conveyorBelt.Get();
    return t ? t->GetGameObject().GetComponent<ConveyorBelt>() : nullptr;
}

// Only the middle point has isShout set; the forward point on either side leads the walk in to the
// belt and out again.
void AppendThree(std::vector<NavPointInfo>& path, const Overseer::BeltStop& belt)
{
    path.emplace_back(Overseer::GetBeltForwardPoint(belt), belt.belt, false);
    path.emplace_back(Overseer::GetBeltShoutPoint(belt), belt.belt, true);
    path.emplace_back(Overseer::GetBeltForwardPoint(belt), belt.belt, false);
}
} // namespace

// ---- The path

std::vector<NavPointInfo> Overseer::BuildPatrolPath(const std::vector<BeltStop>& belts)
{
    // With three working belts A, B, C the way out adds B and C, the way back adds B and A: four
    // visits, twelve points.
    std::vector<NavPointInfo> path;
    const int n = static_cast<int>(belts.size());
    int k = 0;
    const BeltStop* first = nullptr;
    for (int i = 0; i < n; ++i)
    {
        if (!belts[static_cast<std::size_t>(i)].qualifies) continue;
        if (k == 0)
        {
            first = &belts[static_cast<std::size_t>(i)];
            k = 1;
            continue;
        }
        AppendThree(path, belts[static_cast<std::size_t>(i)]);
        ++k;
    }
    // A lone belt would get no points on the way out, so it is handled here; k == 1 also
    // guarantees that first is set. The two shout points lie 3 units apart along the belt's
    // forward axis.
    if (k == 1)
    {
        path.emplace_back(GetBeltShoutPoint(*first), first->belt, true);
        path.emplace_back(first->position - first->right * 4, first->belt, true);
        return path;
    }
    // The signed index matters: with an empty list i starts at -2 and the loop is skipped.
    for (int i = n - 2; i >= 0; --i)
    {
        if (!belts[static_cast<std::size_t>(i)].qualifies) continue;
        AppendThree(path, belts[static_cast<std::size_t>(i)]);
        ++k;
    }
    if (k == 0) path.clear();
    return path;
}

std::vector<Overseer::BeltStop> Overseer::WorldBelts(const World* world)
{
    std::vector<BeltStop> out;
    if (!world) return out;
    for (ConveyorBelt* belt : LineKinds::Belts(*world))
    {
        const engine::Transform& t = belt->GetTransform();
        BeltStop stop{t.GetPosition(), t.Forward(), t.Right(), &belt->GetTransform(), false};
        // A belt qualifies only while it is active, has at least one entry in its worker list and
        // is not recycled. Belts that fail stay in the list, because BuildPatrolPath works with
        // list positions.
        stop.qualifies =
            belt->GetGameObject().ActiveInHierarchy() && !belt->Workers().empty() && !belt->recyled;
        out.push_back(stop);
    }
    return out;
}

bool Overseer::AnyBeltToServe(const World* world)
{
    for (const BeltStop& b : WorldBelts(world))
        if (b.qualifies) return true;
    return false;
}

// The count is shared by all overseers and never drops below zero: at 0, adding -1 leaves 0. The
// event goes out even when the number did not change.
void Overseer::SetOverSeerGoOnPatrolNum(int addNum)
{
    OverSeerGoOnPatrolNum += addNum;
    if (OverSeerGoOnPatrolNum < 0) OverSeerGoOnPatrolNum = 0;
    EventManager::Instance().NotifyEvent(Constant::Event::AiOverseerChange);
}

// ---- Life in the pool

void Overseer::OnInit(PrefabPoolManager& ppm)
{
    OverseerBase::OnInit(ppm);
    if (!slapHelper) slapHelper = GetComponent<SlapHelper>();
}

void Overseer::OnSpawn(PrefabPoolManager& ppm)
{
    OverseerBase::OnSpawn(ppm);
    PlayAnimaNormal("Idle");
    KillAllTimer();
    HideSelfFillObj();
}

void Overseer::OnDeSpawn(PrefabPoolManager& ppm)
{
    OverseerBase::OnDeSpawn(ppm);
    // An overseer that leaves the pool's active life while away from its platform has not gone
    // through the arrival that lowers the count, so it is lowered here. The state must be read
    // before BackArriveStop and SetLast change it.
    if (OverseerCurrentState() != OverseerState::OverseerWait) SetOverSeerGoOnPatrolNum(-1);
    // The platform goes with its overseer: nothing is told back.
    ActionPlatformAdShow = {};
    BackArriveStop();
    m_fsm.Destroy();
    m_fsm.SetLast(OverseerState::OverseerNone);
    // Has to follow BackArriveStop, which has just started two tweens on the transform; this kills
    // them so that they do not run on a pooled object.
    KillAllTimer();
    NavPath.clear();
}

void Overseer::OnUpdate(float delta)
{
    OverseerBase::OnUpdate(delta);
    m_fsm.Update(delta, delta);
}

// Can be called again on a reused overseer: the machine is created once, started if it stands
// still, and otherwise just asked to wait. The position held at this moment becomes the
// destination of the walk back, so the overseer must already stand on its platform.
void Overseer::InitOverseer()
{
    if (!m_fsm.Exists())
        m_fsm.Create("OverseerFsm_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)), this,
                     std::make_unique<OverseerNone>(), std::make_unique<OverseerMove>(),
                     std::make_unique<OverseerJudge>(), std::make_unique<OverseerBack>(),
                     std::make_unique<OverseerWait>(), std::make_unique<OverseerShout>());
    if (!m_fsm.IsRunning())
    {
        m_fsm.SetLast(OverseerState::OverseerWait);
        m_fsm.Start<OverseerWait>();
    }
    else
        ChangeFsmState(OverseerState::OverseerWait);
    // The agent is off while the rotation is reset and the position read, then on again.
    SetAgentEnabled(false);
    GetTransform().SetLocalRotation(engine::Quaternion::identity());
    OverseerInitPos = GetTransform().GetPosition();
    SetAgentEnabled(true);
}

// ---- The patrol

void Overseer::OverseerLaunch(float time, std::function<void()> actionAdShow)
{
    isTimeUp = false;
    // Must come before StartSearchPath, since SetNavMeshAgentMove drops a destination while the
    // agent is disabled.
    SetAgentEnabled(true);
    StartSearchPath();
    if (engine::FillRenderer* ring = FillMeshRender.Get()) ring->GetGameObject().SetActive(true);
    if (engine::GameObject* cue = CueBgObj.Get()) cue->SetActive(false);
    ActionPlatformAdShow = std::move(actionAdShow);
    // Ends the fill of an earlier launch, which could otherwise raise isTimeUp during this one.
    m_fill.Kill();
    const engine::Ref<Overseer> self(this);
    m_fill = engine::Tweens::Float(0, 1, time,
                                   [self](float v)
                                   {
                                       if (Overseer* o = self.Get()) o->SetFill(v);
                                   })
                 .SetEase(engine::Ease::Linear)
                 .OnComplete(
                     [self]
                     {
                         if (Overseer* o = self.Get()) o->isTimeUp = true;
                     });
    SetOverSeerGoOnPatrolNum(+1);
}

// Runs at launch and again for each new lap, so belts that started or stopped working since then
// are taken into account.
void Overseer::StartSearchPath()
{
    NavPath = BuildPatrolPath(WorldBelts(world()));
    if (NavPath.empty())
    {
        HideSelfFillObj();
        return;
    }
    CheckNavNext(true);
}

void Overseer::CheckNavNext(bool isFirst)
{
    if (!isFirst)
    {
        // One entry left means the last point has been reached. Before the time is up a new lap is
        // built; afterwards the overseer heads home.
        if (NavPath.size() == 1)
        {
            if (!isTimeUp)
                StartSearchPath();
            else
            {
                ChangeFsmState(OverseerState::OverseerBack);
                SetNavMeshAgentMove(OverseerInitPos);
            }
            return;
        }
        // The front is the point just finished. On the first call it has not been visited yet, so
        // it stays.
        if (!NavPath.empty()) NavPath.erase(NavPath.begin());
    }
    if (NavPath.empty()) return;
    SetNavMeshAgentMove(NavPath.front().pos);
    ChangeFsmState(OverseerState::OverseerMove);
}

// True means a sleeper was found and the walk will be resumed by the timer below; false means
// nothing was scheduled and the caller has to move on itself. From the call, the turn ends and the
// shout plays at 0.4 s, the slaps land at 0.6 s and the walk resumes at 2 s.
bool Overseer::CheckSleepWorkerAndHit()
{
    if (NavPath.empty()) return false;
    const NavPointInfo& point = NavPath.front();
    ConveyorBelt* belt = BeltOf(point);
    if (!belt || !point.isShout) return false;
    Worker* sleeper = nullptr;
    for (const auto& ref : belt->Workers())
        if (Worker* w = ref.Get(); w && w->CurWorkerState() == WorkerState::Sleeping)
        {
            sleeper = w;
            break;
        }
    if (!sleeper) return false;
    SetAgentEnabled(false);
    const engine::Vector3 e = sleeper->GetTransform().GetEulerAngles();
    const engine::Ref<Overseer> self(this);
    // The first sleeper in the list sets the facing: with a yaw of 90 the overseer turns to 225.
    // The transform is the tween's target so that KillAllTimer can find it.
    engine::DORotate(GetTransform(), {e.x, e.y + 135, e.z}, TurnSeconds)
        .OnComplete(
            [self]
            {
                if (Overseer* o = self.Get()) o->Shout();
            })
        .SetTarget(GetTransform());
    engine::TimerService::Options options;
    options.owner = this;
    const engine::Ref<ConveyorBelt> beltRef(belt);
    // Every sleeper of the belt wakes in one judgement, with alternating hands.
    delayTimer1 = engine::Engine::Current()->Timers().Register(
        SlapDelay,
        [self, beltRef]
        {
            Overseer* o = self.Get();
            ConveyorBelt* b = beltRef.Get();
            SlapHelper* slap = o ? o->slapHelper.Get() : nullptr;
            if (!o || !b || !slap) return;
            // Loops over a local copy, so a change to the belt's list during a slap cannot disturb
            // the iteration.
            const auto workers = b->Workers();
            for (const auto& ref : workers)
                if (Worker* w = ref.Get())
                {
                    const bool asleep = w->CurWorkerState() == WorkerState::Sleeping;
                    // Only slaps that succeed advance the counter, so the hands keep alternating
                    // past workers that are skipped, and from one belt to the next.
                    if (!slap->TrySlapFace(w, o->slapWorkerCount % 2 == 0)) continue;
                    ++o->slapWorkerCount;
                    if (asleep && w->CurWorkerState() != WorkerState::Sleeping) ++WorkersWoken;
                }
        },
        options);
    delayTimer3 = engine::Engine::Current()->Timers().Register(
        WalkOnDelay,
        [self]
        {
            if (Overseer* o = self.Get())
            {
                // Enabled first, or the destination set by CheckNavNext would be ignored.
                o->SetAgentEnabled(true);
                o->CheckNavNext(false);
            }
        },
        options);
    return true;
}

// Serves both the arrival home and the despawn. The agent is switched off and running tweens are
// killed before the transform glides to its parent's origin in half a second.
void Overseer::BackArriveStop()
{
    SetAgentEnabled(false);
    ChangeFsmState(OverseerState::OverseerWait);
    PlayAnimaNormal("Idle");
    engine::Transform& t = GetTransform();
    engine::Tweens::Kill(t);
    engine::DOLocalMove(t, {0, 0, 0}, 0.5f).SetTarget(t);
    engine::DOLocalRotate(t, {0, 0, 0}, 0.5f).SetTarget(t);
    HideSelfFillObj();
    if (ActionPlatformAdShow) ActionPlatformAdShow();
}

// Takes a fraction from 0 to 1 and writes degrees: 0.25 becomes 90.
void Overseer::SetFill(float fraction)
{
    if (engine::FillRenderer* ring = FillMeshRender.Get())
        ring->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, fraction * 360);
}

void Overseer::HideSelfFillObj()
{
    // Killed before the reset, or the next tween step would overwrite the zero.
    m_fill.Kill();
    SetFill(0);
    if (engine::FillRenderer* ring = FillMeshRender.Get()) ring->GetGameObject().SetActive(false);
    if (engine::GameObject* cue = CueBgObj.Get()) cue->SetActive(true);
}

} // namespace Quindle
