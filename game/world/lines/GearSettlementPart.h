// Making parts: assembly spots where carriers drop special goods (car parts and the like) one at a time onto
// a ghost of the product; each item fills in a piece, and the finished product leaves with an animation and
// is paid into the part's cash pile. Variants make cars, dinosaurs, bear toys and planes. Also the special
// goods whose look is picked at spawn, the car model, and the dinosaur and claw figures.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "game/economy/ItemProxy.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/ResourceItem.h"

namespace engine
{
class Renderer2D;
}

namespace Quindle
{

class ConveyorBelt;
class Helicopter;
class Porter;
class Treasury;
class TreasuryTrigger;

class GearSettlementPart : public Building
{
public:
    static constexpr int UnlockEffectAssetId = 12005;
    static constexpr int PlaceSoundId = 2006;
    static constexpr float GateSeconds = 0.05f;

    std::vector<int> needs{5, 5, 5, 5, 5};
    int price = 200;
    engine::Ref<engine::Transform> carPoint;
    engine::Ref<engine::Transform> fadeCar;
    engine::Ref<engine::Transform> parent;
    std::vector<engine::Ref<engine::Renderer2D>> carRenderers;
    std::vector<engine::Ref<engine::Transform>> normalCarParts;
    std::vector<engine::Ref<engine::Transform>> aiPorterFindPos;
    engine::Ref<engine::Transform> gearBubble;
    ItemCollectType itemCollectType = ItemCollectType::Gear;
    bool isCanSpaceFillingItem = true;
    bool IsCarArrived = true;
    int finishPercent = 0;
    int finishCount = 0;
    int totalNeedCount = 0;
    int totalPlaceCount = 0;

    int ProductsMade() const { return m_made; }
    void PorterStay(Porter& porter);
    virtual void PorterEnter(Porter& porter, TreasuryTrigger& trigger);
    virtual void FillingItem(ResourceItem& item, bool isAi);
    virtual void ResetCarState();
    virtual bool CheckFinishACar();
    virtual engine::Vector3 GetAiPorterFindPos(bool isOnly) const;
    virtual void ShowGearBubble(bool show);
    virtual void ShowOrHideAutoCollectCashObj(bool isshow) { (void)isshow; }
    void Hide();
    void PlayUnlockEffect();
    bool CheckIsCarNotInit() const { return totalPlaceCount == 0; }

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;

protected:
    // Pays a finished product into `pile` (or straight to the wallet), with its source.
    void PayProduct(Treasury* pile, CoinTransferType source);
    void SetGhostAlpha(engine::Renderer2D& ghost, float alpha);
    virtual void OnProductFinished() {}

    int m_made = 0;

private:
    engine::Routine Unload(engine::Ref<ResourceItem> item, bool isAi);
    void Landed(ResourceItem& item, bool isAi);
};

// The car model that a car part builds at a line level.
class CarMakingCar : public TUnit
{
public:
    std::vector<engine::Ref<engine::Renderer2D>> carRenderers;
    std::vector<engine::Ref<engine::Transform>> normalCarParts;
    engine::Ref<engine::Transform> carPoint;
    engine::Ref<engine::Transform> fadeCar;
};

class CarMakingPart : public GearSettlementPart
{
public:
    static constexpr int MultiplierItemId = 1012;
    // The new-user guide's steps that point at the part.
    static constexpr int CarGearStep = 10;
    static constexpr int CarTreasuryStep = 11;
    engine::Ref<engine::Animator> doorAnimator;
    engine::Ref<engine::Transform> roadBlock;
    engine::Ref<Treasury> curTreasury;
    engine::Ref<engine::Transform> CarObj;
    engine::Ref<CarMakingCar> CurrenCar;
    engine::Ref<ConveyorBelt> Belt;
    engine::Ref<engine::Transform> CarParent;

    Treasury* CurTreasury() const { return curTreasury.Get(); }
    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnRelativeBuildingsEnough() override;
    void FillingItem(ResourceItem& item, bool isAi) override;
    void ResetCarState() override;
    bool CheckFinishACar() override;
    void ShowOrHideAutoCollectCashObj(bool isshow) override;

private:
    void CreateANewCar();
};

// The dinosaur's and the bear toy's parts: each pays into its own cash pile, and shows its gear bubble and
// the props it hides at first only once the buildings it needs are there.
class PiledMakingPart : public GearSettlementPart
{
public:
    engine::Ref<Treasury> curTreasury;
    std::vector<engine::Ref<engine::Transform>> itemHideAtFirst;
    bool shouldShowGearBubble = false;

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnRelativeBuildingsEnough() override;
    void PorterEnter(Porter& porter, TreasuryTrigger& trigger) override;
    void ShowGearBubble(bool show) override;
    void ShowOrHideAutoCollectCashObj(bool isshow) override;

protected:
    // Hooks the product's figure up as the part starts, before the hidden props are hidden.
    virtual void InitProduct() {}
};

// The dinosaur that walks a finished dinosaur away and calls back at its pay moment.
class Rex : public engine::Component
{
public:
    static constexpr int RunSoundId = 2024;
    engine::Ref<engine::Animator> animator;
    std::function<void()> OnRewardCash;
    std::function<void()> OnWalkAway;
    void WalkAway();
    void Reset();

private:
    engine::Sequence sequence;
};

class RexMakingPart : public PiledMakingPart
{
public:
    engine::Ref<Rex> rex;

    void ResetCarState() override;
    bool CheckFinishACar() override;

protected:
    void InitProduct() override;
};

// The claw that lifts a finished bear toy away; its animation calls its four steps.
class BearMakingPart;
class Claw : public engine::Component, public engine::AnimationEventReceiver
{
public:
    engine::Ref<BearMakingPart> bearMakingPart;
    engine::Ref<engine::Transform> bear;
    engine::Ref<engine::Transform> claw;
    engine::Ref<engine::Animator> animator;
    std::function<void()> OnStartClawUp;
    void Catch();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

class BearMakingPart : public PiledMakingPart
{
public:
    engine::Ref<Claw> claw;

    void ResetCarState() override;
    bool CheckFinishACar() override;

protected:
    void InitProduct() override;
};

class PlaneMakingPart : public GearSettlementPart
{
public:
    static constexpr int PlaneBeltId = 701;
    static constexpr int MultiplierItemId = 1023;
    engine::Ref<Helicopter> helicopter;
    std::vector<engine::Ref<Treasury>> treasuries;
    engine::Ref<Treasury> curTreasury;

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void PorterEnter(Porter& porter, TreasuryTrigger& trigger) override;
    bool CheckFinishACar() override;
    void ShowOrHideAutoCollectCashObj(bool isshow) override;
};

// Goods whose look is one of several, picked when spawned.
class Gear : public ResourceItem
{
public:
    std::vector<engine::Ref<engine::Transform>> gears;
    engine::Ref<engine::Transform> currentGear;
    float height = 0.3f;
    float GetItemHeight() const override { return height; }
    void OnSpawn(PrefabPoolManager& ppm) override;
};

class PokemonMiddle : public ResourceItem
{
public:
    std::vector<engine::Ref<engine::Transform>> pokemons;
    engine::Ref<engine::Transform> currentPokemon;
    void OnSpawn(PrefabPoolManager& ppm) override;
};

class Lipstick : public ResourceItem
{
public:
    static const std::array<engine::Color, 5> lipsticksColor;
    void OnSpawn(PrefabPoolManager& ppm) override;
};

} // namespace Quindle
