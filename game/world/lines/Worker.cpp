// Belt workers: states, speed, the production cycle, sleep and waking, skins.
#include "game/world/lines/Worker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/resources/EffectBase.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/CBeltManager.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/SlapHelper.h"
#include "game/world/player/Boss.h"
#include "game/world/player/BossContorl.h"
#include "game/world/player/DropItem.h"
#include "game/world/player/PlayerBuffHelper.h"

namespace Quindle
{

namespace
{
// Drives a worker through four states and turns its work animation into goods on a belt. OnSpawn
// resets a pooled worker, Init gives it a hidden box of half-made goods, and
// OnRelativeBuildingsEnough ties it to its belt; until then state changes are ignored. OnUpdate
// advances two timers, one leading to sleep and one ending a speed-up, while PauseWorking and
// HitWorker change state from outside. State changes go through a transition table, and the pace
// is worked out again from the state and sent to the shown skin's animator. Animation events then
// show the box and put the finished goods on the belt.
int UserLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

const DRItem* ItemRow(int id)
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items && items->ItemTables ? items->ItemTables->GetDataRow(id) : nullptr;
}

engine::Transform* Root(const World* gm)
{
    return gm ? gm->buildingRoot.Get() : nullptr;
}
} // namespace

// The table lists which states may follow each state. A sleeper can't go straight back to Working,
// so resuming the belt doesn't wake it. SpeedUp can't go to Sleeping, so an overdue worker first
// finishes its speed-up.
Worker::Worker()
{
    using S = WorkerState;
    transformableStates = {{S::Working, {S::Idling, S::Sleeping, S::SpeedUp}},
                           {S::Idling, {S::Working, S::SpeedUp}},
                           {S::Sleeping, {S::SpeedUp, S::Idling}},
                           {S::SpeedUp, {S::Working, S::Idling}}};
}

// The buff is a share of the base pace, not of the pace already raised by other bonuses, so the
// bonuses add up and do not multiply each other.
float Worker::SpeedIncreaseBuff() const
{
    return originSpeed * PlayerBuffHelper::GetBuffValueType(world(), PlayerBuffType::WorkerProductSpeed);
}

// The level is clamped to the table, so a level above 3 counts as 3 and a negative one as 0. With
// a base pace of 1, level 2 adds 0.5 and level 5 adds 1. Without a belt or the proxy nothing is
// added.
float Worker::SpeedIncreaseUpgrade() const
{
    ConveyorBelt* belt = m_belt.Get();
    CBeltCManagerProxy* managers = ProxyManager::Get<CBeltCManagerProxy>();
    if (!belt || !managers) return 0;
    const int level =
        std::clamp(managers->GetCurrentUpgradeLevel(belt->buildingId, CBCUpgradeType::WorkerSpeed), 0,
                   static_cast<int>(WorkerSpeedUpgradeRate.size()) - 1);
    return originSpeed * WorkerSpeedUpgradeRate[static_cast<std::size_t>(level)];
}

// The manager's bonus is added to the pace as it comes back, with no scaling by the base pace
// here.
float Worker::SpeedIncreasePower() const
{
    ConveyorBelt* belt = m_belt.Get();
    const CBeltManager* manager = belt ? belt->Manager() : nullptr;
    return manager ? manager->WorkerPaceBonus(*this) : 0.0f;
}

// Gives the extra time awake as a share of workingDuration, with the level clamped to the table.
// OnUpdate rules out a workingDuration of -1 before it calls this, so the marker is not scaled
// there.
float Worker::workingIncreaseDuration() const
{
    ConveyorBelt* belt = m_belt.Get();
    CBeltCManagerProxy* managers = ProxyManager::Get<CBeltCManagerProxy>();
    if (!belt || !managers) return 0;
    const int level =
        std::clamp(managers->GetCurrentUpgradeLevel(belt->buildingId, CBCUpgradeType::LessSleep), 0,
                   static_cast<int>(CBeltCManagerProxy::WorkingIncreaseDurationArry.size()) - 1);
    return workingDuration * CBeltCManagerProxy::WorkingIncreaseDurationArry[static_cast<std::size_t>(level)];
}

// ---- Set-up

void Worker::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    Building::Init(data, placement);
    // A second Init on the same worker would otherwise leave the earlier box behind next to the
    // new one.
    if (GoodsInitBox* old = box.Get()) old->DoRecycle();
    box.Reset();
    engine::Transform* at = boxPosition.Get();
    // Without a marker for the box, a fixed place in front of and above the worker's own origin is
    // used.
    const engine::Vector3 local = at ? at->GetLocalPosition() : engine::Vector3{0, 1, 0.6f};
    // The offset picks the half-made form of the item: item 12 asks for unit 40012.
    box = UnitCreator::Instance().CreateUnit<GoodsInitBox>(createItemId + BoxAssetOffset, &GetTransform(),
                                                           local, {0, 270, 0}, {1, 1, 1}, true);
    // The box stays hidden until the work animation reports the start of a cut.
    ShowBox(false);
}

// The animators are gathered only when the list is empty, so a list that is already filled keeps
// its order. That order matters: ResetWrokSkin and LevUpWrokSkin pick a skin by its position in
// it.
void Worker::InitWorkSkin()
{
    if (workerAnimators.empty())
        for (engine::Animator* a : GetGameObject().GetComponentsInChildren<engine::Animator>(true))
            workerAnimators.emplace_back(a);
    if (!m_CurworkerAnimator && !workerAnimators.empty()) m_CurworkerAnimator = workerAnimators.front();
}

// Puts a pooled worker back to its starting values. The state is assigned directly because
// ChangeWorkingState does nothing without a belt, and it is set before FreshSpeed, which reads it.
// InitWorkSkin comes before both animator updates so that there is an animator to receive them.
void Worker::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    InitWorkSkin();
    curWorkerState = WorkerState::Working;
    speedUpDuration = DefaultSpeedUpDuration;
    FreshSpeed(false);
    pausing = false;
    lastTouchFishTimeStamp = 0;
    // The largest float stands for no speed-up running: it is above any speedUpDuration, and
    // adding a frame's delta leaves it unchanged.
    startSpeedUpTimeStamp = std::numeric_limits<float>::max();
    m_belt.Reset();
    SetAnimatorState();
}

// Lets go of what ties the worker to its last place: the guide's hint, the box, the drops and the
// belt. The box is recycled here because Init makes a new one; the drops are only taken off the
// list, not recycled.
void Worker::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    GuideTargets::RemoveWorker(GetGameObject().GetName());
    if (GoodsInitBox* b = box.Get()) b->DoRecycle();
    box.Reset();
    dropItems.clear();
    m_belt.Reset();
}

void Worker::OnRelativeBuildingsEnough()
{
    Building::OnRelativeBuildingsEnough();
    // Only the first related building is looked at; if it is no belt, the worker stays without
    // one.
    Building* first = relativeBuildings.empty() ? nullptr : relativeBuildings.front().Get();
    auto* belt = dynamic_cast<ConveyorBelt*>(first);
    if (!belt) return;
    // The belt is stored first because SetWorkerDir, ChangeWorkingState and ResetWrokSkin all
    // depend on it.
    m_belt = belt;
    belt->AddWorker(*this);
    SetWorkerDir();
    // Takes over the belt's present pause, so a worker that joins a stopped belt starts out idle.
    PauseWorking(belt->pausing());
    // Comes last so that the skin chosen for this line is given the state and pace that follow
    // from the steps above.
    ResetWrokSkin();
}

// Height is dropped, so only the layout on the ground counts. A negative dot product means the
// belt lies to the worker's left. For a worker at x = 2 facing so that its right is +x, and a belt
// at x = 0, the product is -1 and isOnBeltRight becomes true.
void Worker::SetWorkerDir()
{
    ConveyorBelt* belt = m_belt.Get();
    if (!belt) return;
    engine::Vector3 toBelt = belt->GetTransform().GetPosition() - GetTransform().GetPosition();
    toBelt.y = 0;
    isOnBeltRight = engine::Vector3::Dot(GetTransform().Right(), toBelt.Normalized()) < 0;
}

// ---- Speed and states

void Worker::FreshSpeed(bool isFoceStop)
{
    // Starting from the present pace means that Idling and Sleeping keep the last one, since
    // neither has a branch below.
    float speed = workingSpeed;
    // A forced stop wins over the state. Otherwise speedUpRate multiplies only the base pace, and
    // the bonuses are added after it: with the default values and just the fixed manager share,
    // Working gives 1 + 0.5 = 1.5 and SpeedUp gives 2 + 0.5 = 2.5.
    if (isFoceStop)
        speed = 0;
    else if (curWorkerState == WorkerState::Working)
        speed = originSpeed + SpeedIncreaseBuff() + SpeedIncreaseManager() + SpeedIncreaseUpgrade() +
                SpeedIncreasePower();
    else if (curWorkerState == WorkerState::SpeedUp)
        speed = originSpeed * speedUpRate + SpeedIncreaseBuff() + SpeedIncreaseManager() +
                SpeedIncreaseUpgrade() + SpeedIncreasePower();
    workingSpeed = speed;
    if (engine::Animator* a = m_CurworkerAnimator.Get()) a->SetFloat("speed", workingSpeed);
}

// The animator receives the number of the enum value, so renumbering WorkerState would change what
// the animation controller sees.
void Worker::SetAnimatorState()
{
    if (engine::Animator* a = m_CurworkerAnimator.Get())
    {
        a->SetInteger("workerState", static_cast<int>(curWorkerState));
        a->SetFloat("speed", workingSpeed);
    }
}

void Worker::ChangeWorkingState(WorkerState state)
{
    // Asking for the present state again is ignored, so the speed-up effect is not created twice
    // and the hook at the end does not run again.
    if (!m_belt || state == curWorkerState) return;
    // The debug switch skips only the table; the belt and same-state checks above still hold.
    if (!CanChangeTest)
    {
        const auto it = transformableStates.find(curWorkerState);
        if (it == transformableStates.end() || !it->second.count(state)) return;
    }
    // The state is stored before the animator and the pace are updated, because both are derived
    // from it.
    curWorkerState = state;
    SetAnimatorState();
    switch (state)
    {
    case WorkerState::SpeedUp:
        FreshSpeed(false);
        if (EffectBase* fx = UnitCreator::Instance().CreateEffect(SpeedUpEffectAssetId, Root(world())))
            fx->GetTransform().SetPosition(GetTransform().GetPosition() + engine::Vector3{0, 2, 0});
        // An awake worker is no longer something the guide should point at.
        GuideTargets::RemoveWorker(GetGameObject().GetName());
        break;
    case WorkerState::Sleeping:
        ShowBox(false);
        break;
    case WorkerState::Working:
        FreshSpeed(false);
        // A longer speed-up from an ad lasts for one speed-up; coming back to Working restores the
        // default length. Going through Idling does not touch it, so a pause keeps the longer
        // time.
        speedUpDuration = DefaultSpeedUpDuration;
        break;
    case WorkerState::Idling:
        break;
    }
    // The hook for derived workers runs last, when state, pace and box already agree, and not when
    // the change was refused.
    OnWorkerStateChanged();
}

// Applies the present state again to a skin that has just been shown, whose animator has not
// received it. ChangeWorkingState can't do this, as it ignores a change to the same state. Here
// speedUpDuration is left alone and the state hook is not called.
void Worker::ResetWorkingState()
{
    SetAnimatorState();
    switch (curWorkerState)
    {
    case WorkerState::Working:
        FreshSpeed(false);
        break;
    case WorkerState::Sleeping:
        ShowBox(false);
        break;
    case WorkerState::SpeedUp:
        FreshSpeed(false);
        if (EffectBase* fx = UnitCreator::Instance().CreateEffect(SpeedUpEffectAssetId, Root(world())))
            fx->GetTransform().SetPosition(GetTransform().GetPosition() + engine::Vector3{0, 2, 0});
        GuideTargets::RemoveWorker(GetGameObject().GetName());
        break;
    case WorkerState::Idling:
        break;
    }
}

void Worker::OnUpdate(float delta)
{
    Building::OnUpdate(delta);
    // Both timers stand still during a pause, so a stopped belt neither brings sleep closer nor
    // uses up a speed-up.
    if (!pausing)
    {
        lastTouchFishTimeStamp += delta;
        startSpeedUpTimeStamp += delta;
    }
    if (curWorkerState == WorkerState::Sleeping) return;
    // A workingDuration of -1 turns falling asleep off. Otherwise the limit is the base time plus
    // the upgrade's extra: 5 seconds with a share of 0.2 gives 6.
    if (workingDuration != -1 && lastTouchFishTimeStamp > workingDuration + workingIncreaseDuration())
    {
        // The table refuses this during a speed-up. With 5 seconds of work, no extra and a 10
        // second speed-up, a woken worker speeds on past second 5, returns to Working just after
        // second 10 and falls asleep in the next update.
        ChangeWorkingState(WorkerState::Sleeping);
        // The tutorial's hint finds the sleeper by its name.
        GuideTargets::PutWorker(GetGameObject().GetName(), GetTransform().GetPosition());
    }
    if (curWorkerState == WorkerState::SpeedUp && startSpeedUpTimeStamp > speedUpDuration)
        ChangeWorkingState(WorkerState::Working);
}

void Worker::PauseWorking(bool pause)
{
    if (pause == pausing) return;
    pausing = pause;
    // The speed-up timer stood still during the pause, so a worker stopped 4 seconds into a 10
    // second speed-up resumes it with 6 left. For a sleeper the table refuses Working, and it
    // sleeps on.
    if (!pause)
        ChangeWorkingState(startSpeedUpTimeStamp <= speedUpDuration ? WorkerState::SpeedUp
                                                                    : WorkerState::Working);
    else if (curWorkerState != WorkerState::Sleeping)
        ChangeWorkingState(WorkerState::Idling);
}

// Returns true only if a sleeper was woken. While the belt is stopped the worker goes to Idling,
// but the speed-up timer is still set to zero, so PauseWorking starts the speed-up once the belt
// runs again.
bool Worker::HitWorker(bool left)
{
    if (curWorkerState != WorkerState::Sleeping) return false;
    // The side is set before the state changes, so the animator already has it when it leaves the
    // sleep state.
    if (engine::Animator* a = m_CurworkerAnimator.Get()) a->SetBool("hitLeft", left);
    ChangeWorkingState(pausing ? WorkerState::Idling : WorkerState::SpeedUp);
    lastTouchFishTimeStamp = 0;
    startSpeedUpTimeStamp = 0;
    return true;
}

void Worker::ChangeSpeedUpAdExpV512()
{
    if (pausing)
        ChangeWorkingState(WorkerState::Idling);
    else
    {
        speedUpDuration = AdSpeedUpDuration;
        // A sleeper is woken through HitWorker so that it plays the hit, here from a random side.
        if (curWorkerState == WorkerState::Sleeping)
            HitWorker(engine::Random::Range(0, 2) == 0);
        else
            ChangeWorkingState(WorkerState::SpeedUp);
    }
    // Setting the timers back is what renews a speed-up that is already running, since the state
    // change is then ignored: 8 seconds in, the worker gets a full 15 seconds from now.
    lastTouchFishTimeStamp = 0;
    startSpeedUpTimeStamp = 0;
}

// ---- Production

void Worker::ShowBox(bool show)
{
    if (GoodsInitBox* b = box.Get()) b->GetGameObject().SetActive(show);
}

// The cut event can still arrive after the worker has fallen asleep, and the box must then stay
// hidden.
void Worker::OnCuttingStart()
{
    if (curWorkerState != WorkerState::Sleeping) ShowBox(true);
}

void Worker::OnCuttingFinish()
{
    ConveyorBelt* belt = m_belt.Get();
    if (!belt) return;
    // A sleeper's last cycle ends without goods (its box was put away when it fell asleep).
    if (curWorkerState == WorkerState::Sleeping) return;
    ShowBox(false);
    // If no product could be made, the cycle simply ends with the box hidden and nothing on the
    // belt.
    if (ResourceItem* product = CreatFinishedProduct()) belt->PutOnBelt(*product, true);
}

// The id -1 means that no other product applies, and a missing proxy is treated the same way; the
// worker's own item is then used.
int Worker::TrueProductId() const
{
    const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
    const int id =
        proxy ? proxy->GetTrueProductId(UserLevel(), -1, createItemId, buildingPoolTransform.AssetId) : -1;
    return id == -1 ? createItemId : id;
}

ResourceItem* Worker::CreatFinishedProduct()
{
    const DRItem* row = ItemRow(TrueProductId());
    if (!row) return nullptr;
    // The goods appear where the half-made box is, hidden or not, so the one seems to turn into
    // the other. Without a box they appear at the worker.
    engine::Transform* at = box ? &box->GetTransform() : &GetTransform();
    auto* item = UnitCreator::Instance().CreateUnit<ResourceItem>(
        row->ItemAssetId(), Root(world()), at->GetPosition(), GetTransform().GetLocalEulerAngles());
    if (!item) return nullptr;
    item->Init(row, m_belt.Get());
    // A unit that is marked recyled after Init must not reach the belt.
    if (item->recyled) return nullptr;
    item->InitInBuilding();
    // Replaces the angles given at creation, so goods start with no rotation of their own
    // whichever way the worker faces.
    item->GetTransform().SetLocalRotation(engine::Quaternion::identity());
    return item;
}

// Follows a single step from the worker's item to what it is turned into. An id below 1 means
// there is no such step, and if the target has no row the worker's own row is returned, which can
// itself be null.
const DRItem* Worker::GetFinalGoodsItem() const
{
    const DRItem* row = ItemRow(createItemId);
    if (row && row->TransformItem2Id() >= 1)
        if (const DRItem* finished = ItemRow(row->TransformItem2Id())) return finished;
    return row;
}

// Drops land on the side away from the belt, scattered so that they do not pile up on one spot.
// With the belt on the left, r = 1.5 and t = -0.5 give a point 1.5 to the right and 0.5 behind the
// worker.
engine::Vector3 Worker::GetDropItemPos() const
{
    const float r = engine::Random::Range(1.2f, 1.8f);
    const float t = engine::Random::Range(-1.1f, 1.1f);
    const float s = isOnBeltRight ? 1.0f : -1.0f;
    const engine::Transform& me = GetTransform();
    return me.GetPosition() + me.Right() * (s * r) + me.Forward() * t;
}

void Worker::AddDropItem(DropItem& item)
{
    dropItems.emplace_back(&item);
}

void Worker::OnPlayerStay(TUnit& player)
{
    auto* boss = dynamic_cast<Boss*>(&player);
    if (!boss || CurWorkerState() != WorkerState::Sleeping) return;
    auto* slapper = &boss->GetGameObject().GetOrAddComponent<SlapHelper>();
    BossContorl* control = boss->bossContorl.Get();
    // An even count means the left side, so counts 0, 1, 2 give left, right, left. The count rises
    // only after a slap that succeeded; a failed try keeps the same hand.
    const bool left = !control || control->slapWorkerCount % 2 == 0;
    if (slapper->TrySlapFace(this, left) && control) ++control->slapWorkerCount;
}

// Entries whose drop no longer exists are swept out in the same pass.
void Worker::RemoveDropItem(DropItem& item)
{
    std::erase_if(dropItems, [&item](const engine::Ref<DropItem>& r) { return !r || r.Get() == &item; });
}

// ---- Skins

void Worker::ResetWrokSkin()
{
    int index = 0;
    // At user level 1, or without a belt, the first skin is used whatever the line's type.
    if (UserLevel() != 1 && m_belt)
    {
        // Worker types count from 1 and the list from 0, so type 2 is entry 1. A type with no skin
        // in the list falls back to the first.
        index = CBeltUpgradeHelper::Instance().WorkerType(m_belt->buildingId) - 1;
        if (index < 0 || index >= static_cast<int>(workerAnimators.size()) ||
            !workerAnimators[static_cast<std::size_t>(index)])
            index = 0;
    }
    SetWrokSkinShow(index);
    // The newly shown animator still needs the present state and pace.
    ResetWorkingState();
}

// Shows one skin and hides the rest. The scale is set back to 1 because LevUpWrokSkin shrinks
// skins to nothing. If no animator sits at that position, the current one stays recorded.
void Worker::SetWrokSkinShow(int num)
{
    for (std::size_t i = 0; i < workerAnimators.size(); ++i)
    {
        engine::Animator* a = workerAnimators[i].Get();
        if (!a) continue;
        const bool on = static_cast<int>(i) == num;
        a->GetGameObject().SetActive(on);
        if (on)
        {
            a->GetTransform().SetLocalScale({1, 1, 1});
            m_CurworkerAnimator = a;
        }
    }
}

void Worker::LevUpWrokSkin()
{
    // The change leads to the second skin, so without one there is nothing to play.
    if (workerAnimators.size() < 2 || !workerAnimators[1]) return;
    engine::Animator* next = workerAnimators[1].Get();
    engine::Animator* current = m_CurworkerAnimator.Get();
    // Read before the sequence starts, because the callback below sets the new skin's scale to
    // zero.
    const engine::Vector3 scale = next->GetTransform().GetLossyScale();
    // The callbacks run later, when the worker may be gone, so they look it up again through this
    // reference.
    engine::Ref<Worker> self(this);
    engine::Sequence seq = engine::Tweens::Sequence();
    if (current) seq.Append(engine::DOScale(current->GetTransform(), 0, 0.5f));
    seq.AppendCallback(
        [self]
        {
            Worker* w = self.Get();
            if (!w) return;
            // Showing the skin sets its scale to 1, so it is set to zero only afterwards; the last
            // tween then grows it from nothing.
            w->SetWrokSkinShow(1);
            if (engine::Animator* a = w->m_CurworkerAnimator.Get())
                a->GetTransform().SetLocalScale({0, 0, 0});
            if (EffectBase* fx = UnitCreator::Instance().CreateEffect(LevelUpEffectAssetId, Root(w->world())))
                fx->GetTransform().SetPosition(w->GetTransform().GetPosition());
        });
    seq.Append(engine::DOScale(next->GetTransform(), scale, 0.5f));
    seq.AppendCallback(
        [self]
        {
            if (Worker* w = self.Get()) w->ResetWorkingState();
        });
    seq.SetTarget(GetTransform());
}

// Events are matched by their exact name, so the names in the animation clips must stay the same
// as these; other names are ignored.
void WorkerSkin::OnAnimationEvent(const engine::AnimationEvent& event)
{
    Worker* w = worker.Get();
    if (!w) return;
    if (event.function == "OnCuttingStart")
        w->OnCuttingStart();
    else if (event.function == "OnCuttingFinish")
        w->OnCuttingFinish();
}

} // namespace Quindle
