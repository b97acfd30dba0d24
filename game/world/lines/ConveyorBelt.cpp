// Belts: carrying, pausing, the surface's look and scroll, the level-up floor and the belt agents.
#include "game/world/lines/ConveyorBelt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/ScrollingSurfaceRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/TransformUtility.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/UserProxy.h"
#include "game/resources/EffectBase.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/lines/CBeltLevUpFloor.h"
#include "game/world/lines/CBeltManager.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/CBeltUpgradeSlot.h"
#include "game/world/lines/ItemConverter.h"
#include "game/world/lines/Worker.h"

namespace Quindle
{

namespace
{
// Without a UserProxy the level reads as 1, so the level checks below treat the player as one at
// level 1.
int UserLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

bool UpgradeScreenOpen()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui && UIComponentExtend::HasUIForm(*ui, CBeltUpgradeHelper::UpgradeFormId);
}
} // namespace

// The belt's list entry goes first and the unit's own link after it. A belt that no longer exists
// reads as null here, and there is nothing to leave. OnUnitLeave doesn't clear the link itself, so
// goods should leave through this method to keep both sides in step.
void GoodsOnBelt::LeaveConveyorBelt()
{
    Building* belt = m_belt.Get();
    if (!belt) return;
    if (auto* b = dynamic_cast<ConveyorBelt*>(belt)) b->OnUnitLeave(static_cast<TUnit&>(*this));
    m_belt.Reset();
}

// Counts the workers that still exist. m_workers keeps the references of destroyed ones until
// OnDeSpawn, so its size can be larger than this number.
int ConveyorBelt::WorkerCount() const
{
    return static_cast<int>(std::count_if(m_workers.begin(), m_workers.end(),
                                          [](const auto& w) { return static_cast<bool>(w); }));
}

// ---- Life

void ConveyorBelt::Awake()
{
    Building::Awake();
    // The floor starts hidden; CheckSHowLevUpFloor shows it once its conditions hold, first asked
    // when a worker is added.
    if (CBeltLevUpFloor* floor = m_CBeltLevUpFloor.Get()) floor->GetGameObject().SetActive(false);
}

void ConveyorBelt::OnEnable()
{
    Building::OnEnable();
    // The surfaces are collected in OnInit, so an enable that comes before it has nothing to
    // dress.
    if (!meshRendererList.empty()) SetConveyorBeltSkin();
}

void ConveyorBelt::OnInit(PrefabPoolManager& ppm)
{
    Building::OnInit(ppm);
    meshRendererList.clear();
    // Inactive children are searched too, because all surfaces but the chosen one are switched
    // off. The order found matters: SetConveyorBeltSkinShow picks a surface by its index in this
    // list.
    for (engine::ScrollingSurfaceRenderer* r :
         GetGameObject().GetComponentsInChildren<engine::ScrollingSurfaceRenderer>(true))
        if (r->GetGameObject().GetName().find("Conveyor belt") != std::string::npos)
            meshRendererList.emplace_back(r);
    // A first surface is set here so that the belt has one to scroll and measure even when the
    // skin number matches none.
    if (!meshRendererList.empty()) m_CurmeshRenderer = meshRendererList.front();
    SetConveyorBeltSkin();
}

void ConveyorBelt::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    // The pause flag is cleared before FreshSpeed, which would otherwise keep the working speed at
    // 0. The old scroll is killed before the offset is zeroed, since a running one would write its
    // own offset over it.
    m_pausing = false;
    KillScroll();
    if (engine::ScrollingSurfaceRenderer* r = m_CurmeshRenderer.Get()) r->SetOffset({0, 0});
    StartScroll();
    FreshSpeed();
    TryCreatCBeltOverseerAndPorter();
    TryCreatCBeltManager();
}

// Undoes what the belt gathered while in use, so the next spawn from the pool starts empty. Both
// timers are cancelled as well; a pending one could otherwise bring agents to a belt that has been
// put away.
void ConveyorBelt::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    itemsOnBelt.clear();
    m_workers.clear();
    m_converters.clear();
    KillScroll();
    if (timerCreatCBeltOverseer) timerCreatCBeltOverseer->Cancel();
    timerCreatCBeltOverseer.reset();
    if (TUnit* o = cBeltOverseer.Get()) o->DoRecycle();
    if (TUnit* p = cBeltAIPorter.Get()) p->DoRecycle();
    cBeltOverseer.Reset();
    cBeltAIPorter.Reset();
    if (timerCreatCBeltManager) timerCreatCBeltManager->Cancel();
    timerCreatCBeltManager.reset();
    // The manager may have been recycled already while this reference still points at it; the
    // check keeps it from being recycled a second time.
    if (CBeltManager* m = Manager(); m && !m->recyled) m->DoRecycle();
    cBeltManager.Reset();
    m_pausing = false;
}

void ConveyorBelt::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    // The pattern is fitted to the length the placement stretches the belt to before the belt starts.
    InitScale(placement.LocalScale);
    Building::Init(data, placement);
    if (CBeltLevUpFloor* floor = m_CBeltLevUpFloor.Get()) floor->InitCBeltManager(*this);
    SetConveyorBeltSkin();
}

bool ConveyorBelt::SleepingInView(const World& world) const
{
    if (!GetGameObject().ActiveInHierarchy()) return false;
    // Dead references are skipped, and one sleeping worker in view is enough to answer true.
    for (const auto& ref : m_workers)
        if (Worker* w = ref.Get();
            w && w->CurWorkerState() == WorkerState::Sleeping && world.IsInView(w->GetTransform()))
            return true;
    return false;
}

double ConveyorBelt::ProductPrice() const
{
    return CBeltUpgradeHelper::Instance().ProductPrice(buildingId, -1).ToDouble();
}

void ConveyorBelt::InitScale(engine::Vector3 scale)
{
    // The pattern keeps its world size whatever length the placement stretches the belt to.
    for (const auto& ref : meshRendererList)
        if (engine::ScrollingSurfaceRenderer* r = ref.Get())
        {
            // With size.y 2, a placement scale.z of 3 and a local scale of 1, the length is 6. A
            // tileLength of 1.5 then gives a tile of 2 * 1.5 / 6 = 0.5, which the stretch of 3
            // brings back to 1.5 in the world. The lower bound of 0.01 keeps a zero scale from
            // dividing by zero, and the absolute value lets a mirrored placement work.
            const float length =
                std::max(0.01f, r->size.y * std::fabs(scale.z) * r->GetTransform().GetLocalScale().y);
            r->tileSize = {r->size.x, r->size.y * tileLength / length};
        }
}

// ---- Surface

void ConveyorBelt::KillScroll()
{
    if (animator.IsActive()) animator.Kill();
    // The handle is emptied too, so later IsActive checks don't refer to the killed tween.
    animator = engine::Tween();
}

// Call KillScroll first: the handle is overwritten here, and an earlier scroll still running could
// no longer be stopped or paced through it. Callers also set the offset to zero, so that the end
// value of -1 is exactly one tile away; the cycles then end at -1, -2, -3 and so on.
void ConveyorBelt::StartScroll()
{
    engine::ScrollingSurfaceRenderer* r = m_CurmeshRenderer.Get();
    if (!r) return;
    // The tween can outlive the surface, so it holds a Ref and both callbacks check it.
    engine::Ref<engine::ScrollingSurfaceRenderer> surface(r);
    // One tile a cycle, continuing from where the last cycle ended, paced by the working speed.
    animator = engine::Tweens::To<engine::Vector2>(
                   [surface] { return surface ? surface->Offset() : engine::Vector2{}; },
                   [surface](engine::Vector2 v)
                   {
                       if (surface) surface->SetOffset(v);
                   },
                   engine::Vector2{0, -1}, ScrollSeconds)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Incremental)
                   .SetTarget(*r)
                   .SetTimeScale(workingSpeed);
}

void ConveyorBelt::SetConveyorBeltSkin()
{
    // Belt types count from 1 and surfaces from 0, so type 1 shows the first surface. The scroll
    // is rebuilt afterwards because the running one is bound to the surface it was started with.
    SetConveyorBeltSkinShow(CBeltUpgradeHelper::Instance().BeltType(buildingId) - 1);
    KillScroll();
    if (engine::ScrollingSurfaceRenderer* r = m_CurmeshRenderer.Get()) r->SetOffset({0, 0});
    StartScroll();
    FreshSpeed();
}

void ConveyorBelt::SetConveyorBeltSkinShow(int num)
{
    // A number outside the list hides every surface: with two surfaces, belt type 3 arrives as 2
    // and shows none. m_CurmeshRenderer keeps its last value, so the belt can still be measured.
    if (num < 0 || num >= static_cast<int>(meshRendererList.size()))
    {
        for (const auto& ref : meshRendererList)
            if (ref) ref->GetGameObject().SetActive(false);
        return;
    }
    for (std::size_t i = 0; i < meshRendererList.size(); ++i)
        if (engine::ScrollingSurfaceRenderer* r = meshRendererList[i].Get())
        {
            r->GetGameObject().SetActive(static_cast<int>(i) == num);
            if (static_cast<int>(i) == num) m_CurmeshRenderer = r;
        }
}

// Shrinks the current surface for half a second, swaps to the second one at the bottom of the
// shrink, then grows that one for another half second. With fewer than two surfaces there is
// nothing to change to.
void ConveyorBelt::LevUpConveyorBeltSkin()
{
    if (meshRendererList.size() < 2 || !meshRendererList[1]) return;
    engine::ScrollingSurfaceRenderer* next = meshRendererList[1].Get();
    // The full scale is read now, because the swap sets it to zero before the growth that needs it
    // as its end value.
    const engine::Vector3 scale = next->GetTransform().GetLocalScale();
    // The belt may be gone before the sequence ends, so each callback goes through this Ref and
    // stops when it is null.
    engine::Ref<ConveyorBelt> self(this);
    engine::Sequence seq = engine::Tweens::Sequence();
    if (engine::ScrollingSurfaceRenderer* current = m_CurmeshRenderer.Get())
        seq.Append(engine::DOScale(current->GetTransform(), 0, 0.5f));
    seq.AppendCallback(
        [self]
        {
            ConveyorBelt* b = self.Get();
            if (!b) return;
            b->SetConveyorBeltSkinShow(1);
            if (engine::ScrollingSurfaceRenderer* r = b->m_CurmeshRenderer.Get())
            {
                r->GetTransform().SetLocalScale({0, 0, 0});
                if (EffectBase* fx = UnitCreator::Instance().CreateEffect(LevelUpEffectAssetId, nullptr))
                    fx->GetTransform().SetPosition(r->GetTransform().GetPosition());
            }
        });
    seq.Append(engine::DOScale(next->GetTransform(), scale, 0.5f));
    seq.AppendCallback(
        [self]
        {
            ConveyorBelt* b = self.Get();
            if (!b) return;
            // The old scroll still moves the surface that was shrunk away; a new one is started
            // for the surface now shown.
            b->KillScroll();
            if (engine::ScrollingSurfaceRenderer* r = b->m_CurmeshRenderer.Get()) r->SetOffset({0, 0});
            b->StartScroll();
            b->FreshSpeed();
        });
    seq.SetTarget(GetTransform());
}

// Falls back to the belt's own transform when there is no surface, so the result is never null.
engine::Transform* ConveyorBelt::GetCenterTrans() const
{
    engine::ScrollingSurfaceRenderer* r = m_CurmeshRenderer.Get();
    return r ? &r->GetTransform() : const_cast<engine::Transform*>(&GetTransform());
}

// Takes the surface's world size, turns it by the belt's yaw and returns the extent along z.
// Without a surface the length is 0, and the places worked out from it for the agents and the
// manager collapse towards the belt's centre.
float ConveyorBelt::SurfaceLength() const
{
    const engine::ScrollingSurfaceRenderer* r = m_CurmeshRenderer.Get();
    if (!r) return 0;
    const engine::Vector3 s = r->GetTransform().GetLossyScale();
    // The surface lies flat: its own y runs along the belt.
    const engine::Vector3 size{r->size.x * s.x, 0, r->size.y * s.y};
    return std::fabs(
        TransformUtility::GetRotateVector3(size, GetTransform().GetLocalEulerAngles().y, {0, 1, 0}).z);
}

// ---- Speed and pausing

void ConveyorBelt::FreshSpeed()
{
    // A manager's power can speed the line up.
    const CBeltManager* manager = Manager();
    // The speed is worked out from originSpeed each time, so repeated calls don't pile the
    // manager's factor up. With originSpeed 2 and a factor of 1.5, CurrentSpeed is 3; while paused
    // it stays 3 and only workingSpeed drops to 0.
    CurrentSpeed = originSpeed * (manager ? manager->BeltSpeedFactor() : 1.0f);
    workingSpeed = m_pausing ? 0.0f : CurrentSpeed;
    if (animator.IsActive()) animator.SetTimeScale(workingSpeed);
}

// Changes the working speed only until the next FreshSpeed, which computes it anew. CurrentSpeed
// and the pause flag are left as they are.
void ConveyorBelt::SetSpeed(float speed)
{
    workingSpeed = speed;
    if (animator.IsActive()) animator.SetTimeScale(speed);
}

void ConveyorBelt::PauseWorking(bool pause)
{
    // Asking for the state the belt is already in does nothing, so the workers are told once per
    // change.
    if (pause == m_pausing) return;
    m_pausing = pause;
    // The loop runs over a copy, so a worker that changes m_workers during its call can't break
    // the iteration.
    const auto workers = m_workers;
    for (const auto& ref : workers)
        if (Worker* w = ref.Get()) w->PauseWorking(pause);
    FreshSpeed();
}

// ---- Goods

void ConveyorBelt::OnUpdate(float delta)
{
    Building::OnUpdate(delta);
    if (workingSpeed == 0) return;
    const float step = delta * workingSpeed;
    // Destroyed units are dropped first, because the loop below uses each reference without
    // checking it.
    std::erase_if(itemsOnBelt, [](const engine::Ref<TUnit>& r) { return !r; });
    for (const auto& ref : itemsOnBelt)
    {
        engine::Transform& t = ref->GetTransform();
        t.SetPosition(t.GetPosition() + t.Forward() * step);
    }
}

// A unit is listed at most once; a second entry would carry it twice as far each frame. Units that
// aren't GoodsOnBeltIt are carried as well, but hold no link back to the belt.
void ConveyorBelt::Append(TUnit& item)
{
    for (const auto& ref : itemsOnBelt)
        if (ref.Get() == &item) return;
    itemsOnBelt.emplace_back(&item);
    if (auto* goods = dynamic_cast<GoodsOnBeltIt*>(&item)) goods->SetConveyorBelt(this);
}

void ConveyorBelt::PutOnBeltImediately(TUnit& item)
{
    Append(item);
}

void ConveyorBelt::OnUnitLeave(TUnit& unit)
{
    std::erase_if(itemsOnBelt, [&unit](const engine::Ref<TUnit>& r) { return !r || r.Get() == &unit; });
}

// Moves a unit onto the belt's centre line at the carrying height, keeping its place along the
// belt: a local position of (0.4, 2, 1.5) becomes (0, OnBeltHeight, 1.5). It joins itemsOnBelt
// only when the turn has finished, so OnUpdate doesn't push it while it is still settling. Without
// isCorrectMoving it is turned but not moved.
void ConveyorBelt::PutOnBelt(TUnit& item, bool isCorrectMoving)
{
    engine::Transform& t = item.GetTransform();
    const engine::Transform& me = GetTransform();
    const engine::Vector3 local = me.InverseTransformPoint(t.GetPosition());
    const engine::Vector3 target = me.TransformPoint({0, OnBeltHeight, local.z});
    // A unit already settling onto this belt starts its settling again from where it is.
    engine::Tweens::Kill(t);
    // A unit already within 0.01 of its place joins at once, without being turned.
    if ((t.GetPosition() - target).Magnitude() < 0.01f)
    {
        PutOnBeltImediately(item);
        return;
    }
    // Both tweens take the unit's transform as their target, which is what lets the Kill above
    // find them when settling starts over.
    if (isCorrectMoving) engine::DOMove(t, target, SettleSeconds).SetTarget(t);
    engine::Ref<ConveyorBelt> self(this);
    engine::Ref<TUnit> unit(&item);
    engine::DOLocalRotate(t, me.GetLocalEulerAngles(), SettleSeconds)
        .SetTarget(t)
        .OnComplete(
            [self, unit]
            {
                ConveyorBelt* b = self.Get();
                TUnit* u = unit.Get();
                // The unit may have been picked up by the pool, or either side destroyed, during
                // the settling time.
                if (b && u && !u->recyled) b->Append(*u);
            });
}

void ConveyorBelt::TriggerEnter(engine::Collider& other)
{
    Building::TriggerEnter(other);
    auto* item = other.GetGameObject().GetComponent<ResourceItem>();
    // Goods still inside a producer or already recycled are left alone, as is anything that isn't
    // a ResourceItem.
    if (!item || item->IsInsideProducer() || item->recyled) return;
    // Goods already carried here stay as they are; others (fallen on it) are taken on.
    if (item->conveyorBelt() == this) return;
    // The item leaves its former belt before settling here; otherwise that belt would go on
    // carrying it during the move.
    item->LeaveConveyorBelt();
    PutOnBelt(*item, true);
}

// ---- Workers, converters, level

void ConveyorBelt::AddWorker(Worker& worker)
{
    // The worker is listed before the floor is checked, since that check counts workers: at user
    // level 1 the first worker leaves the floor hidden and the second lets it appear.
    m_workers.emplace_back(&worker);
    if (!m_CBeltLevUpFloor) return;
    // The line's product is that of the worker added last. A belt without a level-up floor keeps
    // its ProductID untouched.
    ProductID = worker.CreateItemId();
    CheckSHowLevUpFloor();
}

void ConveyorBelt::AddConverter(ItemConverter& converter)
{
    m_converters.emplace_back(&converter);
}

int ConveyorBelt::GetLevel() const
{
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    return levels ? levels->GetCurrentUpgradeLevel(buildingId) : 1;
}

int ConveyorBelt::TrueProductOfLine() const
{
    const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
    const int id = proxy ? proxy->GetTrueProductId(UserLevel(), -1, ProductID, -1) : -1;
    // An id below 1 means that no product was found, and the line's own ProductID stands in.
    return id < 1 ? ProductID : id;
}

void ConveyorBelt::ShowOrHideLevUpFloor(bool isshow)
{
    if (CBeltLevUpFloor* floor = m_CBeltLevUpFloor.Get()) floor->GetGameObject().SetActive(isshow);
}

void ConveyorBelt::CheckSHowLevUpFloor()
{
    CBeltLevUpFloor* floor = m_CBeltLevUpFloor.Get();
    if (!floor) return;
    const int product = TrueProductOfLine();
    const auto* products = ProxyManager::Table<DRConveyoProduct>();
    // The row serves only the analytics record. When the table or the row is absent, the floor is
    // still shown.
    const DRConveyoProduct* row = products ? products->GetDataRow([product](const DRConveyoProduct& r)
                                                                  { return r.TrueProduct() == product; })
                                           : nullptr;
    const int level = UserLevel();
    const bool hide =
        (level == 1 && WorkerCount() < 2) || (level == 5 && buildingId == 37) || UpgradeScreenOpen();
    // The floor stays hidden at user level 1 until the line has two workers, at user level 5 for
    // building 37, and whenever the upgrade screen is open.
    if (hide)
    {
        floor->GetGameObject().SetActive(false);
        return;
    }
    if (row) AnalyticsEvents::RecordProductLineUpgradeEnter(row->ProductName());
    floor->GetGameObject().SetActive(true);
    floor->UpdateGoodsIcon();
    if (World* gm = world())
        if (gm->mainform) gm->mainform->RefreshSlot(CBeltUpgradeSlot::SlotName);
}

// Plays the level-up on the parts whose look changes, then brings a linked partner line along. The
// level data must be raised before this call, as is done for the partner below, because the rules
// and the comparison of levels read it.
void ConveyorBelt::LevelUp(bool isFreshLevUpFloorShow)
{
    const CBeltUpgradeHelper& rules = CBeltUpgradeHelper::Instance();
    if (rules.ShouldShowBeltUpgradeAniamtion(buildingId)) LevUpConveyorBeltSkin();
    if (rules.ShouldShowConvertorUpgradeAniamtion(buildingId))
        for (const auto& ref : m_converters)
            if (ItemConverter* c = ref.Get()) c->LevelUp();
    if (rules.ShouldShowWorkerUpgradeAnimation(buildingId))
        for (const auto& ref : m_workers)
            if (Worker* w = ref.Get()) w->LevelUp();
    if (CBeltLevUpFloor* floor = m_CBeltLevUpFloor.Get()) floor->LevUp();
    if (isFreshLevUpFloorShow) CheckSHowLevUpFloor();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    if (!levels) return;
    // The partner follows while it is behind, one level for each of this line's. A partner level with it or
    // ahead is left alone: a floor played before its lines were paired may hold them apart, and raising the
    // one ahead would raise this line in turn, each the other, up to the last level for nothing.
    const int link = levels->TryGetLinkBulidingId(buildingId);
    // This also ends the mutual calls. With this line at 4 and its partner at 3, the partner goes
    // to 4 and runs its own LevelUp, which finds this line at 4 and stops.
    if (link == -1 ||
        levels->GetCurrentUpgradeLevel(link) >= levels->GetCBLevelData(buildingId).CBeltBuildingLev)
        return;
    World* gm = world();
    Building* other = gm ? gm->GetBuildingByID(link) : nullptr;
    // The partner's level is raised even when its building isn't found in the world; only its
    // animation is then left out.
    levels->SetDataLevelUp(link);
    levels->GetCBLevelData(link).ResetConfig();
    if (auto* twin = dynamic_cast<ConveyorBelt*>(other))
    {
        if (gm && gm->mainform) gm->mainform->RefreshSlot(CBeltUpgradeSlot::SlotName);
        // With false, the partner skips its own check of whether the floor should show.
        twin->LevelUp(false);
    }
}

// ---- Belt agents

void ConveyorBelt::CreateAgentEffect(TUnit& agent)
{
    if (EffectBase* fx = UnitCreator::Instance().CreateEffect(HireEffectAssetId, nullptr))
    {
        fx->GetTransform().SetPosition(agent.GetTransform().GetPosition());
        fx->GetTransform().SetLocalScale({2, 2, 2});
    }
}

TUnit* ConveyorBelt::CreatCBeltOverseer()
{
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    // Level 0 means no overseer for this line. The cBeltOverseer check keeps a repeated call from
    // making a second one.
    if (!levels || levels->GetCurrentCBeltOverseerLevel(buildingId) == 0 || cBeltOverseer ||
        !UnitCreator::Instance().CanMake(MadeUnit::BeltOverseer))
        return nullptr;
    const float L = SurfaceLength();
    const engine::Transform& me = GetTransform();
    // Stands behind the belt, past its end: with a length of 10, that is 7.3 back from the centre.
    const engine::Vector3 at = me.GetPosition() + me.Forward() * (-0.63f * L - 1);
    TUnit* overseer = UnitCreator::Instance().Make(MadeUnit::BeltOverseer, nullptr, at);
    cBeltOverseer = overseer;
    if (!overseer) return nullptr;
    if (auto* agent = dynamic_cast<ServesBuilding*>(overseer)) agent->Serve(*this, at);
    CreateAgentEffect(*overseer);
    return overseer;
}

TUnit* ConveyorBelt::CreatCBeltAIPorter()
{
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    if (!levels || levels->GetCurrentCBeltAIPorterLevel(buildingId) == 0 || cBeltAIPorter ||
        !UnitCreator::Instance().CanMake(MadeUnit::BeltPorter))
        return nullptr;
    const float L = SurfaceLength();
    const engine::Transform& me = GetTransform();
    // Stands beyond the front end and 2 to the left: with a length of 10, 6.8 forward of the
    // centre.
    const engine::Vector3 at = me.GetPosition() + me.Forward() * (0.7f * L - 0.2f) - me.Right() * 2;
    TUnit* porter = UnitCreator::Instance().Make(MadeUnit::BeltPorter, nullptr, at);
    cBeltAIPorter = porter;
    if (!porter) return nullptr;
    if (auto* agent = dynamic_cast<ServesBuilding*>(porter)) agent->Serve(*this, at);
    CreateAgentEffect(*porter);
    return porter;
}

void ConveyorBelt::TryCreatCBeltOverseerAndPorter()
{
    // A pending timer is cancelled before a new one is set, so only one is waiting at a time.
    // Whether each agent is due is decided when the timer fires, not here.
    if (timerCreatCBeltOverseer) timerCreatCBeltOverseer->Cancel();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::Ref<ConveyorBelt> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    timerCreatCBeltOverseer = e->Timers().Register(
        0.51f,
        [self]
        {
            if (ConveyorBelt* b = self.Get())
            {
                b->CreatCBeltOverseer();
                b->CreatCBeltAIPorter();
            }
        },
        options);
}

// ---- The belt's manager

CBeltManager* ConveyorBelt::Manager() const
{
    // The cast isn't checked at run time, so cBeltManager must hold nothing but a CBeltManager;
    // SetManager and CreatCBeltManagerNow both store that type.
    return static_cast<CBeltManager*>(cBeltManager.Get());
}

void ConveyorBelt::SetManager(CBeltManager* manager)
{
    cBeltManager = manager;
}

engine::Vector3 ConveyorBelt::ManagerPlace() const
{
    const engine::Transform& me = GetTransform();
    // With a surface length of 10, the manager stands 1.2 forward of the centre and 3 to the
    // right.
    return me.GetPosition() + me.Forward() * (0.12f * SurfaceLength()) + me.Right() * 3.0f;
}

// Sets a timer that tries to bring the manager and, on failure, sets itself again, so the belt
// asks every ManagerComeSeconds until it succeeds or is recycled. The user level is checked at
// each setting; below ManagerFirstLevel no timer is left running, and a later call has to start
// it.
void ConveyorBelt::TryCreatCBeltManager()
{
    if (timerCreatCBeltManager) timerCreatCBeltManager->Cancel();
    timerCreatCBeltManager.reset();
    engine::Engine* e = engine::Engine::Current();
    if (!e || UserLevel() < ManagerFirstLevel) return;
    engine::Ref<ConveyorBelt> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    timerCreatCBeltManager = e->Timers().Register(
        ManagerComeSeconds,
        [self]
        {
            ConveyorBelt* b = self.Get();
            if (!b || b->recyled) return;
            // The fired timer's handle is dropped before a new attempt may store another in its
            // place.
            b->timerCreatCBeltManager.reset();
            if (!b->CreatCBeltManagerNow()) b->TryCreatCBeltManager();
        },
        options);
}

// Returns true only when a new manager was made. A belt that is inactive, recycled or without
// workers gives false, and so does one that already has a manager in use; the timer then tries
// again later.
bool ConveyorBelt::CreatCBeltManagerNow()
{
    World* gm = world();
    if (!gm || (cBeltManager && !cBeltManager->recyled) || recyled || m_workers.empty() ||
        !GetGameObject().ActiveInHierarchy())
        return false;
    // Only a line of the world itself (the unlock preview's copies stand elsewhere).
    engine::Transform* root = gm->buildingRoot.Get();
    // Walks up all the parents, so the belt may sit at any depth below buildingRoot. With no root
    // set, nothing matches and no manager is made.
    bool inWorld = false;
    for (const engine::Transform* t = GetTransform().GetParent(); t; t = t->GetParent())
        if (t == root) inWorld = true;
    if (!inWorld) return false;
    const engine::Vector3 at = ManagerPlace();
    CBeltManager* manager = gm->CreatCBeltManager(root, at, {});
    if (!manager) return false;
    // Stored before InitCBeltManager runs, so Manager() already returns the new manager during
    // that call.
    cBeltManager = manager;
    manager->InitCBeltManager(*this);
    return true;
}

} // namespace Quindle
