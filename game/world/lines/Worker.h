// A worker beside a belt: its work animation shows the half-made goods, and at the end of each cycle the
// finished goods go on the belt. It falls asleep after a while of work, a slap wakes it into a short
// speed-up, the belt stops it while the storage is full, and its look follows the line's level.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/PlayerContact.h"

namespace Quindle
{

class ConveyorBelt;
class DRItem;
class DropItem;
class GoodsInitBox;
class ResourceItem;

enum class WorkerState
{
    Working = 0,
    Idling = 1,
    Sleeping = 2,
    SpeedUp = 3,
};

class Worker : public Building, public PlayerContact
{
public:
    static constexpr int SpeedUpEffectAssetId = 12009;
    static constexpr int LevelUpEffectAssetId = 12017;
    // The half-made goods of item i are unit BoxAssetOffset + i.
    static constexpr int BoxAssetOffset = 40000;
    static constexpr float DefaultSpeedUpDuration = 10;
    static constexpr float AdSpeedUpDuration = 15;
    // What the worker-speed upgrade of the line adds to the pace, as a share of the base pace, by level.
    static constexpr std::array<float, 4> WorkerSpeedUpgradeRate = {0.0f, 0.25f, 0.5f, 1.0f};
    // The debug panel lets every state change through.
    static inline bool CanChangeTest = false;

    float originSpeed = 1;
    float speedUpRate = 2;
    float workingDuration = 5;
    float speedUpDuration = DefaultSpeedUpDuration;
    int createItemId = 0;
    engine::Ref<engine::Transform> boxPosition;
    std::vector<engine::Ref<engine::Animator>> workerAnimators;
    bool isMegaOverseerLocked = false;

    Worker();

    WorkerState CurWorkerState() const { return curWorkerState; }
    int CreateItemId() const { return createItemId; }
    ConveyorBelt* conveyorBelt() const { return m_belt.Get(); }
    engine::Animator* CurrentAnimator() const { return m_CurworkerAnimator.Get(); }
    GoodsInitBox* Box() const { return box.Get(); }
    float WorkingSpeed() const { return workingSpeed; }
    bool Pausing() const { return pausing; }
    bool IsOnBeltRight() const { return isOnBeltRight; }
    bool IsMegaOverseerLocked() const { return isMegaOverseerLocked; }
    const std::vector<engine::Ref<DropItem>>& DropItems() const { return dropItems; }
    float LastTouchFish() const { return lastTouchFishTimeStamp; }
    float SpeedUpElapsed() const { return startSpeedUpTimeStamp; }

    float SpeedIncreaseBuff() const;
    float SpeedIncreaseManager() const { return originSpeed * 0.5f; }
    // What the power of the line's belt manager adds to the pace while it runs.
    float SpeedIncreasePower() const;
    // What the line's worker-speed upgrade adds.
    float SpeedIncreaseUpgrade() const;
    float workingIncreaseDuration() const;

    void ChangeWorkingState(WorkerState state);
    void ResetWorkingState();
    void PauseWorking(bool pause);
    virtual bool HitWorker(bool left);
    void ChangeSpeedUpAdExpV512();
    void FreshSpeed(bool isFoceStop);
    int TrueProductId() const;
    ResourceItem* CreatFinishedProduct();
    const DRItem* GetFinalGoodsItem() const;
    engine::Vector3 GetDropItemPos() const;
    void AddDropItem(DropItem& item);
    void RemoveDropItem(DropItem& item);
    void ForgetDrop(DropItem& drop) override { RemoveDropItem(drop); }
    // The character slaps the worker awake while it sleeps; hands alternate with each slap.
    void OnPlayerStay(TUnit& player) override;
    void LevelUp() { LevUpWrokSkin(); }
    void StopWorking() override { FreshSpeed(false); }

    // From the skin's work animation.
    virtual void OnCuttingStart();
    virtual void OnCuttingFinish();
    virtual void OnWorkerStateChanged() {}
    virtual void ResetWrokSkin();
    virtual void LevUpWrokSkin();
    void SetWrokSkinShow(int num);

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;
    void OnRelativeBuildingsEnough() override;

protected:
    void ShowBox(bool show);
    void SetWorkerDir();
    void InitWorkSkin();
    void SetAnimatorState();

    engine::Ref<ConveyorBelt> m_belt;
    engine::Ref<GoodsInitBox> box;

private:
    std::map<WorkerState, std::set<WorkerState>> transformableStates;
    engine::Ref<engine::Animator> m_CurworkerAnimator;
    float workingSpeed = 0;
    WorkerState curWorkerState = WorkerState::Working;
    float lastTouchFishTimeStamp = 0;
    float startSpeedUpTimeStamp = std::numeric_limits<float>::max();
    bool pausing = false;
    bool isOnBeltRight = false;
    std::vector<engine::Ref<DropItem>> dropItems;
};

// On each skin object: passes the work animation's events to its worker.
class WorkerSkin : public engine::Component, public engine::AnimationEventReceiver
{
public:
    engine::Ref<Worker> worker;
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

} // namespace Quindle
