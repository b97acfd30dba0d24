// Machines over a belt that turn the goods passing through them into a further stage: the look of the
// line's level plays its animation for each unit and converts at its convert moment. The robotic arm is a
// worker that lays its goods on the belt with its own animation.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/world/kernel/Building.h"
#include "game/world/lines/Worker.h"

namespace engine
{
class ParticleSystem;
}

namespace Quindle
{

class ConveyorBelt;
class ItemConverter;
class ResourceItem;

// One look of a machine; its animation calls Convert at the convert moment after the "Produce" trigger.
class ConvertorItem : public engine::Component, public engine::AnimationEventReceiver
{
public:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<ItemConverter> m_Converter;

    virtual void Convert();
    virtual void TriggerProduce();
    void SetTrigger(const char* name);
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void Awake() override;
};

class ConvertorItemNormal : public ConvertorItem
{
public:
    engine::Ref<engine::ParticleSystem> left;
    engine::Ref<engine::ParticleSystem> right;
    void TriggerProduce() override;
};

class ConvertorItemHammer : public ConvertorItem
{
public:
    engine::Ref<engine::ParticleSystem> eggShell;
    void Convert() override;
};

// A look without animation: a light comes on for half a second, then the goods inside are converted.
class ConvertorItemNoAnim : public ConvertorItem
{
public:
    static constexpr float LightSeconds = 0.5f;
    engine::Ref<engine::Transform> light;
    void TriggerProduce() override;
    bool IsLit() const { return static_cast<bool>(m_timer); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::TimerHandle m_timer;
};

class ItemConverter : public Building
{
public:
    static constexpr int LevelUpEffectAssetId = 12017;

    std::vector<engine::Ref<ConvertorItem>> ConvertorItems;
    engine::Ref<ConvertorItem> CurConvertorItem;
    std::vector<engine::Ref<ResourceItem>> goodsInSide;

    ConveyorBelt* conveyorBelt() const { return m_belt.Get(); }
    void LevelUp() { LevUpSetSkin(); }
    virtual void TriggerProduce();
    virtual void Convert();
    virtual void SetConverterSkin(bool hasConveyorBelt);
    void CreateItem(ResourceItem& goods);

    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnRelativeBuildingsEnough() override;
    void TriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;

private:
    void LevUpSetSkin();
    void ShowOnly(ConvertorItem* look);
    int ConverterType() const;

    engine::Ref<ConveyorBelt> m_belt;
};

// A worker whose gripper takes the finished goods and lays them on the belt.
class RoboticArm : public Worker
{
public:
    engine::Ref<engine::Transform> handPoint;
    engine::Ref<ResourceItem> goodsOnBelt;

    void OnRelativeBuildingsEnough() override;
    void OnCuttingFinish() override;
    void OnPutOnBelt();
};

// On the arm's skin object: its animation's three calls.
class RoboticArmSkin : public WorkerSkin
{
public:
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

} // namespace Quindle
