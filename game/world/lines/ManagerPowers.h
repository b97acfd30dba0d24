// The three kinds of belt manager and their powers on the line for the three minutes after the offer is
// taken: the lamp throws golden goods onto the belt every few seconds, the lightning man runs his treadmill
// and the line runs faster, the cheering squad cheers the workers on.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/world/lines/CBeltManager.h"

namespace engine
{
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Quindle
{

class EffectBase;
class ResourceItem;

class LampManager : public CBeltManager
{
public:
    static constexpr float LampTurnSeconds = 9;
    static constexpr float LampBobSeconds = 1;
    static constexpr float LampBobHeight = 0.6f;
    static constexpr float LampShowDelay = 0.3f;
    static constexpr float SpinDelay = 0.6f;
    static constexpr float SpinSeconds = 1.2f;
    static constexpr float GrowSeconds = 1.8f;

    float throwEachTime = 6;
    int randomNumRangeUp = 1;
    int randomNumRangeDown = 3;
    std::vector<engine::TimerHandle> timers;
    engine::Ref<engine::GameObject> lampObj;
    engine::Ref<engine::GameObject> fairyObj;
    engine::Ref<engine::GameObject> effects_shengdeng_guanghuang_blue;
    engine::Ref<engine::GameObject> effects_shengdeng_smokeObj;
    engine::Ref<engine::GameObject> effects_shengdeng_magic_smoke;

    LampManager() { _CBeltManagerType = CBeltManagerType::WonderfulLamp; }

    // The number of throws a power of `time` seconds makes (one at once, then one every throwEachTime).
    int ThrowCount(float time) const;
    // Where the goods leave the lamp.
    engine::Vector3 ThrowPoint() const;
    void ThrowPorps(const std::string& eventName);
    ResourceItem* CreatOneDropItem();
    // Goods thrown since the power began (for the report and the tests).
    int ThrownCount() const { return m_thrown; }

    void Show() override;
    void Active() override;
    void UseSuperPower(float time) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    void StartThrows(float time);
    void CancelThrows();
    void OnThrowTick();

    engine::TimerHandle m_lampShow;
    int m_thrown = 0;
};

// On the lamp's model: the throw of its animation reaches the manager.
class LampAnimationEvent : public engine::Component, public engine::AnimationEventReceiver
{
public:
    void ThrowPorps(const std::string& str);
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

class LightningManager : public CBeltManager
{
public:
    // The line's belt runs this much faster while he runs, and its workers keep up.
    static constexpr float BeltSpeedUp = 2.0f;
    static constexpr float WorkerPaceShare = 0.5f;

    engine::Ref<engine::Transform> lightingMan;
    engine::Ref<engine::Animator> TreadmillAC;
    engine::Ref<engine::GameObject> RingEffect;
    bool IsUsingLightingPower = false;

    LightningManager() { _CBeltManagerType = CBeltManagerType::LightingMan; }

    void Show() override;
    void Active() override;
    void UseSuperPower(float time) override;
    float BeltSpeedFactor() const override { return IsUsingLightingPower ? BeltSpeedUp : 1.0f; }
    float WorkerPaceBonus(const Worker& worker) const override;

protected:
    void EndPower() override;

private:
    void FreshLine();
};

class CheeringManager : public CBeltManager
{
public:
    static constexpr int FightingEffectAssetId = 12016;
    // A cheered worker's pace gains this share of its base pace.
    static constexpr float WorkerPaceShare = 1.0f;

    std::vector<engine::Ref<engine::Animator>> girlAnimators;
    engine::Ref<engine::GameObject> ActiveObj;
    engine::Ref<engine::GameObject> RedRingObj;
    std::vector<engine::Ref<EffectBase>> FightingEffects;
    bool IsUsingCheeringPower = false;

    CheeringManager() { _CBeltManagerType = CBeltManagerType::CheeringSquad; }

    void Show() override;
    void Active() override;
    void UseSuperPower(float time) override;
    void FreshSpeed();
    float WorkerPaceBonus(const Worker& worker) const override;
    // The people of the line (its robotic arms are machines, and nobody cheers a machine on).
    static bool IsEmployee(const Worker& worker);

protected:
    void EndPower() override;
};

} // namespace Quindle
