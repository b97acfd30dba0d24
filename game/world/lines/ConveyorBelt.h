// A production line's belt: it carries the goods its workers make along its forward axis at its working
// speed, scrolls its surface at the same pace, stops with its workers while its storage is full, shows the
// surface of its level, plays the level-up change of look and shows its level-up floor. What is saved about
// a line (its level, its overseer's and porter's levels) lives in the line-level proxy.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/PlayerContact.h"
#include "game/world/kernel/ResourceItem.h"

namespace engine
{
class ScrollingSurfaceRenderer;
}

namespace Quindle
{

class CBeltLevUpFloor;
class CBeltManager;
class ItemConverter;
class Worker;

// A plain unit that can ride a belt.
class GoodsOnBelt : public TUnit, public GoodsOnBeltIt
{
public:
    Building* conveyorBelt() const { return m_belt.Get(); }
    void SetConveyorBelt(Building* belt) override { m_belt = belt; }
    void LeaveConveyorBelt() override;

private:
    engine::Ref<Building> m_belt;
};

// The half-made goods a worker holds while it works.
class GoodsInitBox : public TUnit
{
};

class ConveyorBelt : public Building, public GoodsBelt, public DozingPost
{
public:
    static constexpr int LevelUpEffectAssetId = 12017;
    static constexpr int HireEffectAssetId = 12005;
    static constexpr float SettleSeconds = 0.3f;
    static constexpr float ScrollSeconds = 1.3f;
    static constexpr float OnBeltHeight = 0.75f;
    // Asset ids of the line kinds that are never offered for upgrade.
    static constexpr int NotUpgradedAssetA = 21114;
    static constexpr int NotUpgradedAssetB = 21115;
    // A manager comes to a working line this long after the line came, and again after the last one left.
    static constexpr float ManagerComeSeconds = 90;
    // From this world level on (the first floor is the player's first steps).
    static constexpr int ManagerFirstLevel = 2;

    float originSpeed = 2.0f;
    float CurrentSpeed = 0;
    float workingSpeed = 0;
    int ProductID = 0;
    std::vector<engine::Ref<TUnit>> itemsOnBelt;
    std::vector<engine::Ref<engine::ScrollingSurfaceRenderer>> meshRendererList;
    engine::Ref<engine::ScrollingSurfaceRenderer> m_CurmeshRenderer;
    engine::Ref<CBeltLevUpFloor> m_CBeltLevUpFloor;
    // World length of one picture of the surface's pattern.
    float tileLength = 1.0f;

    bool pausing() const { return m_pausing; }
    const std::vector<engine::Ref<Worker>>& Workers() const { return m_workers; }
    const std::vector<engine::Ref<ItemConverter>>& Converters() const { return m_converters; }
    int WorkerCount() const;
    TUnit* CBeltOverseer() const { return cBeltOverseer.Get(); }
    TUnit* CBeltAIPorter() const { return cBeltAIPorter.Get(); }
    CBeltManager* Manager() const;
    // The manager that serves this line now (it binds itself with InitCBeltManager).
    void SetManager(CBeltManager* manager);
    bool ManagerDue() const { return timerCreatCBeltManager && !timerCreatCBeltManager->IsCancelled(); }
    // Where a manager stands: in front of the line, near its end, facing it.
    engine::Vector3 ManagerPlace() const;

    void PutOnBelt(TUnit& item, bool isCorrectMoving);
    void PutOnBeltImediately(TUnit& item);
    void OnUnitLeave(ResourceItem& unit) override { OnUnitLeave(static_cast<TUnit&>(unit)); }
    void OnUnitLeave(TUnit& unit);
    int BeltBuildingId() const override { return buildingId; }
    double ProductPrice() const override;
    // Whether the belt stands and one of its workers sleeps on screen.
    bool SleepingInView(const World& world) const override;
    void AddWorker(Worker& worker);
    void AddConverter(ItemConverter& converter);
    void PauseWorking(bool pause);
    void StopWorking() override { PauseWorking(true); }
    void FreshSpeed();
    void SetSpeed(float speed);
    int GetLevel() const;
    void LevelUp(bool isFreshLevUpFloorShow);
    void CheckSHowLevUpFloor();
    CBeltLevUpFloor* GetLevelUpFloor() const { return m_CBeltLevUpFloor.Get(); }
    void ShowOrHideLevUpFloor(bool isshow);
    engine::Transform* GetCenterTrans() const;
    void InitScale(engine::Vector3 scale);
    TUnit* CreatCBeltOverseer();
    TUnit* CreatCBeltAIPorter();
    void TryCreatCBeltOverseerAndPorter();
    // A manager's coming to this line, after ManagerComeSeconds (also when the last one has gone).
    void TryCreatCBeltManager();
    // The manager comes now if the line has workers (a line standing by its full storage too) and a kind is
    // free; false (and it is asked again later) if not.
    bool CreatCBeltManagerNow();
    virtual void SetConveyorBeltSkin();
    void SetConveyorBeltSkinShow(int num);
    void LevUpConveyorBeltSkin();
    // The product the line makes now: the true product of ProductID at the player's level, or ProductID.
    int TrueProductOfLine() const;
    // Length of the current surface along the belt (world units).
    float SurfaceLength() const;

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;
    void TriggerEnter(engine::Collider& other) override;
    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void StartScroll();
    void KillScroll();
    void Append(TUnit& item);
    void CreateAgentEffect(TUnit& agent);

    bool m_pausing = false;
    std::vector<engine::Ref<Worker>> m_workers;
    std::vector<engine::Ref<ItemConverter>> m_converters;
    engine::Tween animator;
    engine::TimerHandle timerCreatCBeltOverseer;
    engine::Ref<TUnit> cBeltOverseer;
    engine::Ref<TUnit> cBeltAIPorter;
    engine::TimerHandle timerCreatCBeltManager;
    engine::Ref<TUnit> cBeltManager;
};

} // namespace Quindle
