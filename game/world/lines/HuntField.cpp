// Hunt fields and their animals.
#include "game/world/lines/HuntField.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/core/QDTool.h"
#include "game/datatables/DRItem.h"
#include "game/resources/EffectBase.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/FieldGoods.h"
#include "game/world/lines/InfiniteStackOffer.h"

namespace Quindle
{

namespace
{
// Runs a pen whose animals are built once in OnInit, let out a moment after each spawn and parked
// again on despawn. Each animal is a small state machine: ChangeState sets its velocity and
// duration, and Tick, driven by the field's OnUpdate, moves it until the time is up and then draws
// the next state. A catch throws goods, hides the animal and starts a timer that ends in Revive,
// which also serves the first release. PreyState::None stands for caught or parked, and such an
// animal neither moves nor can be caught.
constexpr float DoorOpenDegrees = 100;
}

// Ends in Park, so a new animal stays hidden until Revive. If the item id has no row, drItem stays
// null and a catch throws nothing, though it still counts.
void Prey::Init(HuntField& field)
{
    huntField = &field;
    preyState = PreyState::None;
    const auto* items = ProxyManager::Table<DRItem>();
    drItem = items ? items->GetDataRow(harvestItemId) : nullptr;
    Park();
}

void Prey::ChangeState(PreyState state)
{
    preyState = state;
    ctime = 0;
    engine::Animator* a = animator.Get();
    switch (state)
    {
    case PreyState::Idle:
        if (a) a->SetBool("Walk", false);
        totalTime = engine::Random::Range(3.0f, 6.0f);
        velicity = {};
        break;
    case PreyState::Walk:
    {
        HuntField* field = huntField.Get();
        destination = field ? field->RandomSpawnPosition() : GetTransform().GetPosition();
        const engine::Vector3 from = GetTransform().GetPosition();
        engine::Vector3 way = destination - from;
        // The walk is level: the height difference is dropped and the animal keeps its own height.
        way.y = 0;
        const float distance = way.Magnitude();
        const float pace = engine::Random::Range(speed, speed + 0.5f);
        if (a)
        {
            a->SetBool("Walk", true);
            a->SetFloat("Speed", pace);
        }
        // The place drawn can be the one it stands on. Dividing by that distance would spoil the
        // direction, so it stands still with a duration of 0 and the next Tick draws a new state.
        if (distance < 1e-3f)
        {
            velicity = {};
            totalTime = 0;
            break;
        }
        const engine::Vector3 dir = way / distance;
        // Yaw is measured from +z towards +x, hence x before z: a way along +x gives 90 degrees.
        const float yaw = std::atan2(dir.x, dir.z) * engine::Mathf::Rad2Deg;
        // This also stops the growth started by Revive, but Revive enters Idle first, which lasts
        // at least 3 seconds against the growth's 0.5.
        engine::Tweens::Kill(GetTransform());
        engine::DORotate(GetTransform(), {0, yaw, 0}, 0.3f).SetTarget(GetTransform());
        velicity = dir * pace;
        // Velocity and duration together end the walk at the destination. From (0, 0, 0) to (3, 0,
        // 4) the distance is 5; at a pace of 1.25 the velocity is (0.75, 0, 1) and the walk takes
        // 4 seconds.
        totalTime = distance / pace;
        break;
    }
    case PreyState::None:
        velicity = {};
        break;
    }
}

bool Prey::IsOut() const
{
    return preyState != PreyState::None && GetGameObject().ActiveSelf();
}

// The same state may be drawn twice running; it then gets a new duration, or a new destination.
void Prey::ChangeToRandomState()
{
    ChangeState(engine::Random::Range(0, 2) == 0 ? PreyState::Idle : PreyState::Walk);
}

// The last step is a full frame's move, so a walk can pass its destination slightly. The error
// does not add up, as the next walk starts from the actual position.
void Prey::Tick(float delta)
{
    if (preyState == PreyState::None) return;
    if (preyState == PreyState::Walk)
        GetTransform().SetPosition(GetTransform().GetPosition() + velicity * delta);
    ctime += delta;
    if (ctime >= totalTime) ChangeToRandomState();
}

void Prey::Park()
{
    // A revival left pending would bring the animal back into a pen that has been put away.
    if (m_reviveTimer) m_reviveTimer->Cancel();
    m_reviveTimer.reset();
    ChangeState(PreyState::None);
    engine::Tweens::Kill(GetTransform());
    GetGameObject().SetActive(false);
}

bool Prey::Hunted()
{
    if (!IsOut()) return false;
    HuntField* field = huntField.Get();
    const engine::Vector3 at = GetTransform().GetPosition();
    for (int i = 0; i < 2; ++i)
    {
        // The stack is tested before each piece, and the goods are thrown whether or not it is
        // full.
        if (InfiniteStackOffer::BossStackFull(WorldOf(*this)) && field) field->ShowInfiniteStack();
        if (drItem) PlantResourceItem::Throw(*drItem, at);
    }
    if (EffectBase* fx = UnitCreator::Instance().CreateEffect(CatchEffectAssetId, nullptr))
        fx->GetTransform().SetPosition({at.x, 0.05f, at.z});
    if (field) ++field->catchCount;
    GuideProgress::Instance().CheckFinishPlantGuide();
    ChangeState(PreyState::None);
    engine::Tweens::Kill(GetTransform());
    GetGameObject().SetActive(false);
    if (m_reviveTimer) m_reviveTimer->Cancel();
    engine::TimerService::Options options;
    options.owner = this;
    // The timer fires long after this call, so it holds a Ref and tests it instead of trusting a
    // bare pointer.
    const engine::Ref<Prey> self(this);
    m_reviveTimer = engine::Engine::Current()->Timers().Register(
        ReviveTime,
        [self]
        {
            if (Prey* p = self.Get()) p->Revive();
        },
        options);
    return true;
}

void Prey::Revive()
{
    // A release can come while a revival is still pending; cancelling it keeps the animal from
    // being moved and regrown a second time.
    if (m_reviveTimer) m_reviveTimer->Cancel();
    m_reviveTimer.reset();
    GetGameObject().SetActive(true);
    engine::Transform& t = GetTransform();
    engine::Tweens::Kill(t);
    // Without a field the animal comes back where it was caught.
    if (HuntField* field = huntField.Get()) t.SetPosition(field->RandomSpawnPosition());
    ChangeState(PreyState::Idle);
    t.SetLocalScale({0, 0, 0});
    engine::DOScale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetTarget(t);
    if (engine::ParticleSystem* fx = ReviveEff.Get()) fx->Play();
}

void Prey::OnDestroy()
{
    if (m_reviveTimer) m_reviveTimer->Cancel();
}

void HuntField::OnInit(PrefabPoolManager& ppm)
{
    Building::OnInit(ppm);
    engine::Transform* root = parent.Get();
    // Without a template or a parent the pen gets neither animals nor a preview.
    if (!preyPrefab || !root) return;
    // The animals of the pen, each at one of the spawn places; fewer places than animals give one animal
    // each.
    std::vector<engine::Ref<engine::Transform>> places =
        QDTool::GetRandomObjects(preySpawnPositions, preyCount);
    for (const engine::Ref<engine::Transform>& place : places)
    {
        engine::Transform* at = place.Get();
        if (!at) continue;
        engine::GameObject* copy = engine::GameObject::Create("Prey", root);
        preyPrefab(*copy);
        copy->GetTransform().SetPosition(at->GetPosition());
        copy->GetTransform().SetLocalEulerAngles({0, engine::Random::Range(0.0f, 360.0f), 0});
        if (Prey* prey = copy->GetComponent<Prey>())
        {
            prey->Init(*this);
            preys.emplace_back(prey);
        }
    }
    // The preview animal, twice as big, stands in the middle of the pen and never moves.
    if (engine::GameObject* show = engine::GameObject::Create("ShowBubblePrey", &GetTransform()))
    {
        preyPrefab(*show);
        show->GetTransform().SetLocalPosition({});
        show->GetTransform().SetLocalScale({2, 2, 2});
        // The preview gets no Init and is not added to preys, so it is never ticked, released or
        // counted.
        if (Prey* p = show->GetComponent<Prey>()) p->preyState = PreyState::None;
        show->SetActive(false);
        ShowBubblePrey = show;
    }
}

// Undoes StopWorking, which shows the preview and hides the animals' root, before the animals are
// released again.
void HuntField::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    catchCount = 0;
    if (engine::GameObject* show = ShowBubblePrey.Get()) show->SetActive(false);
    if (engine::Transform* root = parent.Get()) root->GetGameObject().SetActive(true);
    InitPreys();
}

void HuntField::InitPreys()
{
    // A field spawned again within the delay must not be released twice.
    if (m_release) m_release->Cancel();
    engine::TimerService::Options options;
    options.owner = this;
    const engine::Ref<HuntField> self(this);
    m_release = engine::Engine::Current()->Timers().Register(
        ReleaseDelay,
        [self]
        {
            HuntField* field = self.Get();
            if (!field) return;
            field->SetDoorsOpen(true);
            for (const engine::Ref<Prey>& prey : field->preys)
                if (Prey* p = prey.Get()) p->Revive();
        },
        options);
}

// Even gates turn to -100 degrees and odd ones to 100. Opening takes 0.6 seconds, while shutting
// is immediate; the running swing is killed first, or it would go on turning a gate that was just
// shut.
void HuntField::SetDoorsOpen(bool open)
{
    for (std::size_t i = 0; i < doors.size(); ++i)
        if (engine::Transform* door = doors[i].Get())
        {
            engine::Tweens::Kill(*door);
            // The gates swing outward, each to its own side.
            const float yaw = open ? (i % 2 == 0 ? -DoorOpenDegrees : DoorOpenDegrees) : 0;
            if (open)
                engine::DOLocalRotate(*door, {0, yaw, 0}, 0.6f)
                    .SetEase(engine::Ease::OutBack)
                    .SetTarget(*door);
            else
                door->SetLocalEulerAngles({0, 0, 0});
        }
}

void HuntField::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    // The release has to be cancelled before the animals are parked for good, as it would open the
    // gates and revive them all.
    if (m_release) m_release->Cancel();
    SetDoorsOpen(false);
    for (const engine::Ref<Prey>& prey : preys)
        if (Prey* p = prey.Get()) p->Park();
}

void HuntField::OnUpdate(float delta)
{
    Building::OnUpdate(delta);
    for (const engine::Ref<Prey>& prey : preys)
        if (Prey* p = prey.Get(); p && p->GetGameObject().ActiveSelf()) p->Tick(delta);
}

void HuntField::StopWorking()
{
    Building::StopWorking();
    if (engine::GameObject* show = ShowBubblePrey.Get()) show->SetActive(true);
    if (engine::Transform* root = parent.Get()) root->GetGameObject().SetActive(false);
}

void HuntField::ShowInfiniteStack()
{
    InfiniteStackOffer::OfferAt(world(), GetTransform().GetPosition() + GetTransform().Forward() * 4.0f);
}

// Lost places are left out before the draw, and with none left the field's own position is used.
// The index relies on the integer Range leaving out its upper bound: three places must give 0, 1
// or 2.
engine::Vector3 HuntField::RandomSpawnPosition() const
{
    std::vector<engine::Transform*> places;
    for (const engine::Ref<engine::Transform>& p : preySpawnPositions)
        if (p.Get()) places.push_back(p.Get());
    if (places.empty()) return GetTransform().GetPosition();
    return places[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(places.size())))]
        ->GetPosition();
}

int HuntField::OutCount() const
{
    int n = 0;
    for (const engine::Ref<Prey>& prey : preys)
        if (const Prey* p = prey.Get(); p && p->IsOut()) ++n;
    return n;
}

} // namespace Quindle
