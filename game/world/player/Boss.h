// The player's character in the idle world: walked by the joystick at the fixed step, carrying goods and
// the cash case, riding vehicles, with the infinite-stack mode and the diamond throw.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/world/player/Porter.h"

namespace engine
{
class CapsuleCollider;
class Rigidbody;
} // namespace engine

namespace engine
{
class Collider;
}

namespace Quindle
{

class BossContorl;
class EffectBase;
class Transportation;

class Boss : public Porter
{
public:
    // The player's character when `other` is its volume or its vehicle's, else none.
    static Boss* Of(engine::Collider& other);

    static constexpr int CollectSoundId = 2005;
    // Dust puffs a second while running.
    static constexpr float RunDustRate = 10;
    static constexpr int TakeSoundId = 2002;
    static constexpr int DiamondAssetId = 404;
    static constexpr int StackGlowAssetId = 12016;

    float speedRate = 1;
    float maxSpeed = 35;
    engine::Vector2 velocity;
    engine::Ref<BossContorl> bossContorl;
    engine::Ref<engine::Transform> dustEffect;
    engine::Ref<engine::Transform> packBasket;
    engine::Ref<engine::Transform> packBasketParent;
    engine::Ref<engine::CapsuleCollider> selfCollider;
    engine::Ref<engine::Rigidbody> selfRigidbody;
    std::vector<engine::Ref<EffectBase>> infiniteStackEffect;
    // Shared by every character: the sleeping-worker music plays or is held off.
    static inline bool isPlayingSleepSound = false;

    Transportation* curTransportation() const { return m_curTransportation.Get(); }
    void SetCurTransportation(Transportation* t);
    bool IsEnterInfiniteStackMode() const { return isEnterInfiniteStackMode; }
    engine::Vector3 CollectPointPosition() const;

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;
    void DoRecycle() override;
    void TriggerStay(engine::Collider& other) override;

    bool AddItem(ResourceItem& item) override;
    ResourceItem* ReduceStackItem(ItemCollectType collectType) override;
    void ClearItems() override;
    ResourceItem* RemoveOrderItemById(const std::vector<const DRItem*>& orderItems);

    void SetVelocity(engine::Vector2 v);
    void Move();
    void PreSetIdel(int transid);
    void SpendMoney(bool set);
    void CollectMoney();
    void HideCollider(bool hide);
    void EnterInfiniteStackMode();
    void CloseInfiniteStackMode();
    void ThrowSomeDiamondsTo(engine::Vector3 position);
    void StopWorkerSleepSound();
    void ResumeWorkerSleepSound();
    void OnCheckWorkerSleepSound();
    bool IsBossOnChair() const;
    // Whether the stick moves the character now.
    bool IsMoving() const { return m_moving; }
    // Puts the goods the player's inventory holds into the hands and the basket (a fresh character only).
    void RestoreCarriedGoods();

private:
    void FreshCarryState();
    engine::Routine PreSetIdelRoutine(int transid);

    engine::Ref<Transportation> m_curTransportation;
    bool isEnterInfiniteStackMode = false;
    bool m_moving = false;
};

} // namespace Quindle
