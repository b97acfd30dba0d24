// The player's character: steering, moving, carrying, money, modes and the shared sleeping-worker music.
#include "game/world/player/Boss.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/core/VibrateManager.h"
#include "game/economy/UserModel.h"
#include "game/economy/UserProxy.h"
#include "game/resources/EffectBase.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/world/kernel/PlayerContact.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/BossContorl.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/Transportation.h"
#include "game/world/player/WalkStep.h"

namespace Quindle
{

// Turns a steering direction into movement on foot or through a ridden vehicle, and keeps pose,
// basket, dust and colliders in step. SetVelocity stores the velocity and selects the state, and
// Move applies it; both branch on the controller's transport state, which SetCurTransportation
// sets. The methods that add or remove single goods finish with FreshCarryState, so the pose and
// basket follow what is carried. Pads and other triggers use Of to recognise the character whether
// it walks or rides.
Boss* Boss::Of(engine::Collider& other)
{
    // The world the other volume stands in: the character's, when the volume is the character's or its
    // vehicle's.
    World* gm = WorldOf(other);
    Boss* boss = gm ? gm->boss() : nullptr;
    if (!boss) return nullptr;
    // The character itself, or the vehicle it rides.
    engine::Transform& t = other.GetTransform();
    // The hierarchy is tested both ways: the volume may sit on a parent of the character, such as
    // a vehicle it is attached to, or on one of its children.
    if (&t == &boss->GetTransform() || boss->GetTransform().IsChildOf(&t) ||
        t.IsChildOf(&boss->GetTransform()))
        return boss;
    return nullptr;
}

namespace
{
constexpr int SleepMusicId = 4001;
// The music is started by id but stopped by group name, so these two constants have to be changed
// together.
constexpr const char* SleepMusicGroup = "SleepBGMusic";
} // namespace

void Boss::OnInit(PrefabPoolManager& ppm)
{
    Porter::OnInit(ppm);
    // The original parent is kept so that SetCurTransportation can hang the basket back on the
    // body after a ride.
    if (engine::Transform* basket = packBasket.Get()) packBasketParent = basket->GetParent();
    selfCollider = GetComponent<engine::CapsuleCollider>();
    selfRigidbody = GetComponent<engine::Rigidbody>();
    bossContorl = GetComponent<BossContorl>();
    if (BossContorl* c = bossContorl.Get()) c->OnInit();
}

void Boss::OnSpawn(PrefabPoolManager& ppm)
{
    Porter::OnSpawn(ppm);
    FreshCarryState();
    if (BossContorl* c = bossContorl.Get()) c->Onspawn();
}

void Boss::RestoreCarriedGoods()
{
    CarryItemHelper* carry = Carry();
    // Goods are restored only onto an empty stack, so a call while something is carried leaves the
    // stack as it is.
    if (!carry || carry->resourceCount() > 0) return;
    carry->InitItems();
    FreshCarryState();
}

void Boss::FreshCarryState()
{
    CarryItemHelper* carry = Carry();
    if (BossContorl* c = bossContorl.Get())
        c->SetSpState(BossSpState::CarryState, carry && !carry->resourceItems.empty());
    if (engine::Transform* basket = packBasket.Get())
        basket->GetGameObject().SetActive(carry && !carry->backResourceItems.empty());
}

engine::Vector3 Boss::CollectPointPosition() const
{
    engine::Transform* point = collectPoint.Get();
    return point ? point->GetPosition() : GetTransform().GetPosition() + engine::Vector3{0, 1, 0};
}

void Boss::OnUpdate(float delta)
{
    Porter::OnUpdate(delta);
    // The check walks through the dozing posts, so it runs every hundredth frame, about every 1.7
    // seconds at 60 frames a second.
    if (engine::Time::FrameCount() % 100 == 0 && bossContorl) OnCheckWorkerSleepSound();
    // Puffs of dust at the heels while running on foot.
    if (engine::Transform* dust = dustEffect.Get())
        if (auto* puff = dust->GetGameObject().GetComponent<engine::ParticleSystem>())
            puff->rateOverTime = m_moving ? RunDustRate : 0.0f;
}

void Boss::DoRecycle()
{
    if (recyled) return;
    Porter::DoRecycle();
    // The vehicle is recycled before the reference is reset, because curTransportation has to find
    // it first.
    if (Transportation* t = curTransportation()) t->DoRecycle();
    m_curTransportation.Reset();
    if (CarryItemHelper* carry = Carry()) carry->ClearItems(false);
    velocity = {};
    m_moving = false;
}

void Boss::TriggerStay(engine::Collider& other)
{
    if (auto* touched = other.GetGameObject().GetComponent<PlayerContact>()) touched->OnPlayerStay(*this);
}

void Boss::SetCurTransportation(Transportation* t)
{
    // Null means back on foot. The reference is stored before the controller is told, so its calls
    // below already run with the new vehicle in place.
    m_curTransportation = t;
    BossContorl* c = bossContorl.Get();
    if (!t)
    {
        if (engine::Rigidbody* body = selfRigidbody.Get()) body->isKinematic = false;
        if (engine::CapsuleCollider* col = selfCollider.Get()) col->isTrigger = false;
        if (c) c->ChangeFsmState(BossState::BossIdleState);
        if (engine::Transform* dust = dustEffect.Get()) dust->GetGameObject().SetActive(true);
        if (engine::Transform* basket = packBasket.Get()) basket->SetParent(packBasketParent.Get(), false);
    }
    else
    {
        // While riding, the body is kinematic and its capsule a trigger, so physics does not push
        // the character off the vehicle or block it, yet overlaps are still reported. The branch
        // above undoes both.
        if (engine::Rigidbody* body = selfRigidbody.Get()) body->isKinematic = true;
        if (engine::CapsuleCollider* col = selfCollider.Get()) col->isTrigger = true;
        if (c)
        {
            c->ChangeFsmState(BossState::BossTransportState);
            c->SetSpState(BossSpState::HarvestState, false);
            c->SetSpState(BossSpState::HuntState, false);
        }
        if (engine::Transform* dust = dustEffect.Get()) dust->GetGameObject().SetActive(false);
        // A vehicle without a basket point leaves the basket on its original parent.
        if (engine::Transform* basket = packBasket.Get())
            basket->SetParent(t->packBasketPoint ? t->packBasketPoint.Get() : packBasketParent.Get(), false);
    }
    if (c) c->FreshTransportIdleAnimaAndLiftPoint();
    if (engine::Transform* basket = packBasket.Get())
    {
        // Whichever parent was chosen, the basket is aligned exactly with it; an offset left from
        // the previous parent would otherwise stay.
        basket->SetLocalPosition({});
        basket->SetLocalRotation(engine::Quaternion::identity());
    }
}

void Boss::SetVelocity(engine::Vector2 v)
{
    CarryItemHelper* carry = Carry();
    // The limit is on the squared length, so anything shorter than 0.0001 counts as standing
    // still. It also keeps the division by the magnitude below away from zero.
    if (v.SqrMagnitude() < 1e-8f)
    {
        velocity = {};
        if (carry) carry->Stop();
        m_moving = false;
    }
    else
    {
        // Only the direction of the input counts, and the speed is always maxSpeed. With maxSpeed
        // 5, an input of (0.3, 0.4) has length 0.5, is multiplied by 10 and becomes (3, 4).
        velocity = v * (maxSpeed / v.Magnitude());
        if (carry) carry->Move();
        m_moving = true;
    }
    BossContorl* c = bossContorl.Get();
    if (!c) return;
    // A rider stays in the transport state and only the vehicle is told about moving. Switching to
    // the move or idle state here would make Move treat the character as walking.
    if (c->bossCurrentState == BossState::BossTransportState)
    {
        if (Transportation* t = curTransportation()) t->SetMove(m_moving);
    }
    else
        c->ChangeFsmState(m_moving ? BossState::BossMoveState : BossState::BossIdleState);
}

void Boss::Move()
{
    BossContorl* c = bossContorl.Get();
    if (c && c->bossCurrentState == BossState::BossTransportState)
    {
        if (Transportation* t = curTransportation()) t->Move(velocity, speedRate);
        // Returning here keeps the walking step from being added on top of the vehicle's own
        // movement.
        return;
    }
    WalkStep(GetTransform(), velocity, WalkFactor(*this, speedRate));
}

bool Boss::AddItem(ResourceItem& item)
{
    CarryItemHelper* carry = Carry();
    if (!carry) return false;
    const bool ignore = isEnterInfiniteStackMode || item.itemCollectType() == ItemCollectType::BackStack;
    const bool taken = carry->AddItem(item, ignore);
    // The refresh also runs when the item was refused; it only reads the lists again, so nothing
    // changes then.
    FreshCarryState();
    if (taken) WorldSound::PlayFast(TakeSoundId, 0.1f);
    // The dashed line leads the first goods picked up to where they are handed in.
    if (taken && GuideProgress::IsCanOpenSettlementClerkGuide())
        GuideProgress::StartLineGuide(static_cast<int>(item.itemCollectType()));
    return taken;
}

ResourceItem* Boss::ReduceStackItem(ItemCollectType collectType)
{
    ResourceItem* item = Porter::ReduceStackItem(collectType);
    // The refresh has to follow the removal, so that handing over the last item ends the carrying
    // pose.
    FreshCarryState();
    if (item && GuideProgress::IsCanOpenSettlementClerkGuide()) GuideProgress::StopLineGuide();
    return item;
}

ResourceItem* Boss::RemoveOrderItemById(const std::vector<const DRItem*>& orderItems)
{
    CarryItemHelper* carry = Carry();
    ResourceItem* item = carry ? carry->RemoveOrderItemById(orderItems) : nullptr;
    FreshCarryState();
    return item;
}

void Boss::ClearItems()
{
    Porter::ClearItems();
    if (BossContorl* c = bossContorl.Get()) c->SetSpState(BossSpState::CarryState, false);
    if (engine::Transform* basket = packBasket.Get()) basket->GetGameObject().SetActive(false);
}

void Boss::SpendMoney(bool set)
{
    // Callers have to pair the calls: a paying spot sets the state when payment starts and clears
    // it when the player leaves or the price is met.
    if (BossContorl* c = bossContorl.Get()) c->SetSpState(BossSpState::SpendState, set);
}

void Boss::CollectMoney()
{
    WorldSound::PlayFast(CollectSoundId, 0.1f);
    if (BossContorl* c = bossContorl.Get()) c->PlayCollectMoneyAnim();
    if (VibrateManager* v = VibrateManager::Instance()) v->ViberateWeaklyOnce();
}

void Boss::HideCollider(bool hide)
{
    if (engine::CapsuleCollider* c = selfCollider.Get()) c->SetEnabled(!hide);
    // The vehicle has its own collider, so hiding the capsule alone would leave a rider still
    // touching things.
    if (Transportation* t = curTransportation()) t->HideCollider(hide);
}

bool Boss::IsBossOnChair() const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user && user->userModel().UsingTransport == 4;
}

void Boss::PreSetIdel(int transid)
{
    StartRoutine(PreSetIdelRoutine(transid));
}

engine::Routine Boss::PreSetIdelRoutine(int transid)
{
    co_await engine::WaitForSeconds(0.1);
    // The animator is looked up after the wait, so the one present at that moment gets the pose.
    // An id outside the two listed groups gets the plain idle.
    engine::Animator* a = GetComponentInChildren<engine::Animator>();
    if (!a) co_return;
    const char* pose = (transid == 15 || transid == 17 || transid == 18)   ? "Idle_IronMan"
                       : (transid == 19 || transid == 20 || transid == 21) ? "Idle_BossChair"
                                                                           : "Idle";
    a->CrossFadeInFixedTime(pose, 0.1f, 0);
}

void Boss::EnterInfiniteStackMode()
{
    isEnterInfiniteStackMode = true;
    // Entering again while the mode is on reuses the glows instead of adding five more. A glow
    // that could not be created is left out, so the list may hold fewer than five.
    if (infiniteStackEffect.empty())
        for (int i = 0; i < 5; ++i)
            if (EffectBase* fx = UnitCreator::Instance().CreateEffect(StackGlowAssetId, &GetTransform()))
                infiniteStackEffect.emplace_back(fx);
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    engine::Ref<Boss> self(this);
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        props->RegistRewardedPropsEvent(user && user->Level() == 1
                                            ? RewardedPropsEventType::InfiniteStackLevel1
                                            : RewardedPropsEventType::InfiniteStack,
                                        {},
                                        [self]
                                        {
                                            if (Boss* b = self.Get()) b->CloseInfiniteStackMode();
                                        });
}

void Boss::CloseInfiniteStackMode()
{
    isEnterInfiniteStackMode = false;
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        props->RegistRewardedPropsEvent(RewardedPropsEventType::InfiniteStackItemShowInterval);
    PrefabPoolManager* pools = UnitCreator::Pools();
    for (const auto& ref : infiniteStackEffect)
        if (EffectBase* fx = ref.Get())
        {
            // The glow is detached before it goes to the pool, so it no longer follows the
            // character. Deactivating it afterwards hides it even when there is no pool manager.
            fx->GetTransform().SetParent(nullptr, true);
            if (pools) pools->Despawn(*fx);
            fx->GetGameObject().SetActive(false);
        }
    // The list must end up empty, or the next EnterInfiniteStackMode would skip creating glows.
    infiniteStackEffect.clear();
}

void Boss::ThrowSomeDiamondsTo(engine::Vector3 position)
{
    for (int i = 0; i < 20; ++i)
    {
        const engine::Vector3 at = GetTransform().GetPosition();
        TUnit* diamond = UnitCreator::Instance().CreateUnit(DiamondAssetId, nullptr, at,
                                                            engine::Random::OnUnitSphere() * 360);
        if (!diamond) continue;
        engine::Vector3 r = engine::Random::OnUnitSphere();
        // The absolute value makes each diamond rise first: a random direction of (0.6, -0.8, 0)
        // gives a peak offset of (1.2, 1.6, 0).
        const engine::Vector3 high = at + engine::Vector3{2 * r.x, 2 * std::fabs(r.y), 2 * r.z};
        engine::Transform& t = diamond->GetTransform();
        engine::Ref<TUnit> ref(diamond);
        engine::Sequence seq = engine::Tweens::Sequence();
        seq.Append(engine::DOMove(t, high, 0.45f).SetEase(engine::Ease::OutCubic));
        seq.Append(engine::DOMove(t, position, 0.45f).SetEase(engine::Ease::InCubic));
        // The spin is inserted at time 0 and lasts 0.9 seconds, which covers both 0.45-second
        // moves. Appended, it would start only after the diamond had arrived.
        seq.Insert(0, engine::DOLocalRotate(t, engine::Random::OnUnitSphere() * 360, 0.9f));
        seq.SetTarget(t).OnComplete(
            [ref]
            {
                if (TUnit* u = ref.Get()) u->DoRecycle();
            });
    }
}

void Boss::StopWorkerSleepSound()
{
    WorldSound::StopGroup(SleepMusicGroup);
    // The flag is set although nothing plays now: the regular check then takes the music for
    // running and does not start it again while a worker sleeps. A check that finds no sleeper
    // clears the flag.
    isPlayingSleepSound = true;
}

void Boss::ResumeWorkerSleepSound()
{
    // The flag must be cleared before the check, which would otherwise skip starting the music.
    isPlayingSleepSound = false;
    OnCheckWorkerSleepSound();
}

void Boss::OnCheckWorkerSleepSound()
{
    bool sleeping = false;
    if (const World* gm = world())
        for (const DozingPost* post : gm->Registry().Units<DozingPost>())
            if (post->SleepingInView(*gm))
            {
                sleeping = true;
                break;
            }
    if (sleeping)
    {
        // Without this test the music would be started anew at each check while a worker sleeps.
        if (!isPlayingSleepSound)
        {
            WorldSound::PlayMusic(SleepMusicId);
            isPlayingSleepSound = true;
        }
    }
    else
    {
        WorldSound::StopGroup(SleepMusicGroup);
        isPlayingSleepSound = false;
    }
}

} // namespace Quindle
