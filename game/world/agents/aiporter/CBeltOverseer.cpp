// The belt overseer's level, cooldown and judgements.
#include "game/world/agents/aiporter/CBeltOverseer.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRCBeltAiPorterAndOverseer.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/world/agents/storecustomer/CustomerOrder.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/SlapHelper.h"
#include "game/world/lines/Worker.h"
#include "game/world/player/PlayerBuffHelper.h"

namespace Quindle
{

// Runs a cycle of judging and resting for one belt. RefreshLevelView sets the cooldown and starts
// the work once the belt's level is above 0. CheckSleepWorkerAndHit then either finds sleepers,
// shouts and goes on to a rest that lasts the cooldown, or looks again after ReFindSeconds. Timers
// made by After drive every step, so KillAllTimer is what stops the cycle, and it runs when the
// overseer is despawned, given a belt or dropped to level 0.
void CBeltOverseer::OnInit(PrefabPoolManager& ppm)
{
    TUnit::OnInit(ppm);
    if (!slapHelper) slapHelper = GetComponent<SlapHelper>();
}

void CBeltOverseer::OnDeSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnDeSpawn(ppm);
    KillAllTimer();
    cBeltOverseerState = CBeltOverseerState::CBeltOverseerWait;
    conveyorBeltOwner.Reset();
    // Lies below the 0 that BeltLevel falls back to, so even level 0 counts as a change for the
    // next belt.
    m_level = -1;
}

// Gives 0 without a belt or proxy, the same level that RefreshLevelView treats as not working.
int CBeltOverseer::BeltLevel() const
{
    const ConveyorBelt* belt = conveyorBeltOwner.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    return belt && levels ? levels->GetCurrentCBeltOverseerLevel(belt->buildingId) : 0;
}

void CBeltOverseer::OnUpdate(float delta)
{
    TUnit::OnUpdate(delta);
    // The line's upgrade screen raises the level in the save; the overseer follows it.
    if (conveyorBeltOwner && BeltLevel() != m_level) RefreshLevelView();
}

// The position is not used: the overseer stays where it was placed and only turns to the belt.
void CBeltOverseer::Serve(Building& building, engine::Vector3 /*position*/)
{
    if (auto* belt = dynamic_cast<ConveyorBelt*>(&building)) InitOverseer(*belt);
}

void CBeltOverseer::InitOverseer(ConveyorBelt& belt)
{
    conveyorBeltOwner = &belt;
    engine::Transform& t = GetTransform();
    const engine::Vector3 d = belt.GetTransform().GetPosition() - t.GetPosition();
    if (d.x * d.x + d.z * d.z > 1e-6f) t.SetEulerAngles({0, std::atan2(d.x, d.z) * 57.29578f, 0});
    // Cleared before the refresh and not after it, since the refresh may start a judgement whose
    // new timers have to survive.
    KillAllTimer();
    RefreshLevelView();
}

void CBeltOverseer::RefreshLevelView()
{
    const ConveyorBelt* belt = conveyorBeltOwner.Get();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    if (!belt || !levels) return;
    const int level = BeltLevel();
    // Recorded before the checks that may return, so OnUpdate does not repeat a refresh that found
    // no row.
    m_level = level;
    const DRCBeltAiPorterAndOverseer* row = levels->GetPorterOrOverseerData(level, belt->buildingId);
    const int k = CBeltUpgradeHelper::GetAiporterAndOverObjIndexShow(level);
    if (!row || static_cast<int>(LevelObj.size()) < k) return;
    const int cd = row->OverseerHitCd();
    const float buff = PlayerBuffHelper::GetBuffValueType(world(), PlayerBuffType::OverseerHitCd);
    // The buff takes off a share of the cooldown, cut to whole seconds: 10 with a buff of 0.25
    // loses 2 and gives 8. MinCooldown holds the result up however large the buff is.
    overseerHitCdTime =
        std::max(MinCooldown, cd - static_cast<int>(std::trunc(buff * static_cast<float>(cd))));
    for (std::size_t i = 0; i < LevelObj.size(); ++i)
        if (engine::Animator* a = LevelObj[i].Get())
            a->GetGameObject().SetActive(static_cast<int>(i) == k - 1);
    animator = LevelObj[static_cast<std::size_t>(k - 1)];
    PlayAnimaNormal("Idle", 0.1f);
    // Level 0 stops the cycle. Any other level starts it only from waiting; during work or rest
    // the running timers are left alone, and a new cooldown counts from the next rest.
    if (level == 0)
    {
        KillAllTimer();
        ChangeState(CBeltOverseerState::CBeltOverseerWait);
    }
    else if (cBeltOverseerState == CBeltOverseerState::CBeltOverseerWait)
        ChangeState(CBeltOverseerState::CBeltOverseerWork);
}

// Runs the action later on an overseer that still exists. Without an engine it returns an empty
// handle, which is why callers test a handle before cancelling it.
engine::TimerHandle CBeltOverseer::After(float seconds, std::function<void(CBeltOverseer&)> action)
{
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::Ref<CBeltOverseer> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    return e->Timers().Register(
        seconds,
        [self, action = std::move(action)]
        {
            if (CBeltOverseer* o = self.Get()) action(*o);
        },
        options);
}

// Work judges at once, rest sets the timer that leads back to work, and waiting sets none, so only
// RefreshLevelView can end it.
void CBeltOverseer::ChangeState(CBeltOverseerState state)
{
    cBeltOverseerState = state;
    engine::GameObject* ring = FillMeshRender ? &FillMeshRender->GetGameObject() : nullptr;
    switch (state)
    {
    case CBeltOverseerState::CBeltOverseerWork:
        if (ring) ring->SetActive(false);
        CheckSleepWorkerAndHit();
        break;
    case CBeltOverseerState::CBeltOverseerRest:
        // The shout's delayed return to idle may still be pending and would restart the clip
        // played here.
        for (auto* t : {&delaySlapTimer1, &delaySlapTimer2})
            if (*t) (*t)->Cancel();
        PlayAnimaNormal("Idle", 0.3f);
        timerRest = After(static_cast<float>(overseerHitCdTime),
                          [](CBeltOverseer& o) { o.ChangeState(CBeltOverseerState::CBeltOverseerWork); });
        if (engine::FillRenderer* fill = FillMeshRender.Get())
        {
            ring->SetActive(true);
            engine::Material& m = fill->GetMaterial();
            // The tween starts from the angle it reads, so the last rest's full ring has to be
            // emptied first. It shares its length with timerRest: with a cooldown of 8 the ring is
            // half full after 4 s and closes as work resumes.
            m.SetFloat(engine::FillRenderer::AngleProperty, 0);
            engine::Tweens::To(
                [fill] { return fill->GetMaterial().GetFloat(engine::FillRenderer::AngleProperty); },
                [fill](float v) { fill->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, v); },
                360.0f, static_cast<float>(overseerHitCdTime))
                .SetEase(engine::Ease::Linear)
                .SetTarget(*fill);
        }
        break;
    case CBeltOverseerState::CBeltOverseerWait:
        PlayAnimaNormal("Idle", 0.1f);
        if (ring) ring->SetActive(false);
        break;
    }
}

// One judgement over the belt's workers in list order. Workers who are gone or awake are passed
// over and do not count towards the limit.
void CBeltOverseer::CheckSleepWorkerAndHit()
{
    for (auto* t : {&delaySlapTimer1, &delaySlapTimer2})
        if (*t) (*t)->Cancel();
    int found = 0;
    if (ConveyorBelt* belt = conveyorBeltOwner.Get())
        for (const auto& ref : belt->Workers())
        {
            Worker* worker = ref.Get();
            if (!worker || worker->CurWorkerState() != WorkerState::Sleeping) continue;
            // An even chance picks the side of the slap.
            std::bernoulli_distribution left(0.5);
            if (SlapHelper* slap = slapHelper.Get()) slap->TrySlapFace(worker, left(CustomerOrder::Random()));
            ++m_slaps;
            // Sleepers beyond the limit are left for a later judgement, after the rest.
            if (++found >= MostSlapsPerJudgement) break;
        }
    if (found > 0)
    {
        if (engine::ParticleSystem* fx = shoutParticleSystem.Get()) fx->Play();
        PlayAnimaNormal("Shout", 0.1f);
        delaySlapTimer2 = After(ShoutSeconds, [](CBeltOverseer& o) { o.PlayAnimaNormal("Idle", 0.3f); });
        // A timer of its own, apart from the return to idle, because entering the rest cancels the
        // slap timers.
        timerDelayChangStateRest = After(RestAfterShoutSeconds, [](CBeltOverseer& o)
                                         { o.ChangeState(CBeltOverseerState::CBeltOverseerRest); });
    }
    else
        timerReFind = After(ReFindSeconds, [](CBeltOverseer& o) { o.CheckSleepWorkerAndHit(); });
}

void CBeltOverseer::PlayAnimaNormal(const char* name, float transition)
{
    if (engine::Animator* a = animator.Get()) a->CrossFade(name, transition, 0);
}

// Handles are dropped as well as cancelled, so none from an earlier cycle is left behind.
void CBeltOverseer::KillAllTimer()
{
    for (auto* t : {&delaySlapTimer1, &delaySlapTimer2, &timerDelayChangStateRest, &timerRest, &timerReFind})
    {
        if (*t) (*t)->Cancel();
        t->reset();
    }
}

} // namespace Quindle
