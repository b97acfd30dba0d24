// The end of the goods road: carriers unload onto the parked truck one item each 0.05 s, every item is paid
// at once into the settlement's cash pile (or straight to the wallet), and a full truck drives off while an
// empty one comes back. The settlement also places a box of cash near the counter on a timer, a box of
// diamonds on an interval and a double-gold spot. Variants: two trucks that relieve each other, and a ship.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerService.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/CashBoxOffer.h"

namespace engine
{
class ParticleSystem;
class Renderer2D;
} // namespace engine

namespace Quindle
{

class Porter;
class ResourceItem;
class Treasury;

// The parcel that stands on the truck for each item loaded.
class TruckPackageItem : public TUnit
{
public:
    static constexpr int AssetId = 22099;
};

class SettlementClerk : public Building, public CashGiftPost
{
public:
    static constexpr int BoxOfCashAssetId = 402;
    static constexpr int BoxOfDiamondAssetId = 403;
    static constexpr int FloatingCashAssetId = 22002;
    static constexpr int LandEffectAssetId = 12004;
    static constexpr int PlaceSoundId = 2006;
    static constexpr float GateSeconds = 0.05f;
    static constexpr const char* FirstPlaceGoodsKey = "FirstPlaceGoods";

    engine::Ref<engine::Transform> guideCameraTargetPoint;
    engine::Ref<engine::Transform> TruckPiece;
    engine::Ref<engine::Transform> Truck;
    engine::Ref<engine::Transform> OverseerBornPoint;
    engine::Ref<engine::Animator> ClerkAnimator;
    engine::Ref<engine::Animator> TruckShakeAnimator;
    engine::Ref<engine::Animator> CarAnimator;
    engine::Ref<Treasury> treasury;
    bool IsCarArrived = true;
    std::array<engine::Ref<engine::Transform>, 3> TruckMovePoints;
    std::vector<engine::Ref<TruckPackageItem>> FilledItems;
    bool isCanSpaceFillingItem = true;
    engine::Ref<engine::Transform> DuckBubbleObj;
    engine::Ref<engine::Transform> PieceMoneyTrasf;
    engine::Ref<engine::Renderer2D> FenceRender;
    engine::Ref<engine::Renderer2D> CarRender;
    std::vector<engine::Ref<engine::Transform>> AiPorterFindPos;
    engine::Ref<TUnit> overseerLeader;
    engine::Ref<TUnit> OverseerPlatform;
    engine::TimerHandle WaitCreatOverseerLeaderTimer;
    engine::Ref<TUnit> unitCash;
    float AutoCashAppearTime = 60;
    bool isShowCash = false;
    engine::Ref<engine::Transform> m_DoubleGoldFloor;

    // Where the overseers' leader stands.
    engine::Ref<engine::Transform> OverseerLeaderPoint;

    virtual int FillMaxNum() const { return 72; }
    float BoxOfCashAutoCD() const;
    int LoadedCount() const { return static_cast<int>(FilledItems.size()); }
    int TruckTrips() const { return m_trips; }

    void ResetAutoCashAppearTime();
    void RemoveAutoCash();
    void HoldCashGift() override
    {
        RemoveAutoCash();
        ResetAutoCashAppearTime();
    }
    void ShowOrHideDoubleGoldFloor(bool isshow);
    void ShowOrHideAutoCollectCashObj(bool isshow);
    void PlayGuideAnim();
    engine::Vector3 GetAIWorkerFindPoint(int index) const;
    TUnit* GetOverseerLeader() const { return overseerLeader.Get(); }
    engine::Vector3 GetResourceItemPosition(int index) const;
    void ShowOverseerPlatform();
    // One item onto the truck and its payment.
    void FillingItem(ResourceItem& item, bool isAi);
    void CreateABoxOfCash();

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerStay(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

protected:
    void OnEnable() override;

    virtual void TruckMoveFull();
    virtual void CarShakeAnima();
    virtual void TruckLeaveSound();
    virtual void TruckComeSound();
    virtual void TruckMoveClerk();
    virtual void TruckReset();
    virtual void SetCarAndPieceColor();
    void Pay(ResourceItem& item, TruckPackageItem* parcel, bool isAi);
    void RecycleParcels();
    void PositionalSound(int soundId);

    int m_trips = 0;

private:
    engine::Routine Unload(engine::Ref<ResourceItem> item, bool isAi);
    void RegisterBoxOfDiamonds();
};

// Two trucks that relieve each other at the counter.
class DinosaurSettlementClerk : public SettlementClerk
{
public:
    engine::Ref<engine::Transform> Truck2;
    engine::Ref<engine::Transform> TruckPieceParent1;
    engine::Ref<engine::Transform> TruckPieceParent2;
    engine::Ref<engine::Animator> CarAnimator2;
    engine::Ref<engine::Animator> TruckShakeAnimator2;

    int FillMaxNum() const override { return 36; }
    void OnSpawn(PrefabPoolManager& ppm) override;

protected:
    void TruckMoveFull() override;
    void TruckMoveClerk() override;
    void TruckReset() override;
    void CarShakeAnima() override;
    void TruckLeaveSound() override {}
    void TruckComeSound() override;
    void SetCarAndPieceColor() override {}

private:
    engine::Ref<engine::Transform> currentTruck, nextTruck;
    engine::Ref<engine::Transform> currentTruckPieceParent, nextTruckPieceParent;
    engine::Ref<engine::Animator> currentAnimator, nextAnimator;
    engine::Ref<engine::Animator> currentTruckShakeAnimator, nextTruckShakeAnimator;
};

// A ship instead of a truck, with its wake while it is away.
class ShipSettlementClerk : public SettlementClerk
{
public:
    engine::Ref<engine::ParticleSystem> shipEffect;
    int FillMaxNum() const override { return 80; }

protected:
    void TruckMoveFull() override;
    void TruckReset() override;
    void TruckLeaveSound() override { PositionalSound(2016); }
    void TruckComeSound() override { PositionalSound(2017); }
    void SetCarAndPieceColor() override {}
};

// The truck's jolt when a parcel lands: the shake plays once for each time "Collected" is set.
class TruckShake : public engine::Component, public engine::AnimationEventReceiver
{
public:
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// The settlement's fence in the level's colour.
class SettlementFence : public engine::Component
{
public:
    engine::Ref<engine::Renderer2D> mat1;

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Quindle
