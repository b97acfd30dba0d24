// A hunt field: a pen of animals that wander between their spawn places and are caught by the player's axe;
// each catch throws two pieces of goods, and the animal comes back a while later.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/TimerService.h"
#include "game/world/kernel/Building.h"

namespace engine
{
class Animator;
class Collider;
class GameObject;
class ParticleSystem;
} // namespace engine

namespace Quindle
{

class DRItem;
class HuntField;

enum class PreyState
{
    Idle = 0,
    Walk = 1,
    None = 2,
};

class Prey : public engine::Component
{
public:
    static constexpr int CatchEffectAssetId = 12015;

    engine::Ref<engine::Animator> animator;
    int harvestItemId = 0;
    float ReviveTime = 60;
    engine::Ref<engine::ParticleSystem> ReviveEff;
    engine::Ref<HuntField> huntField;
    PreyState preyState = PreyState::None;
    float speed = 1;
    engine::Vector3 destination;
    engine::Vector3 velicity;
    float ctime = 0;
    float totalTime = 0;
    const DRItem* drItem = nullptr;

    void Init(HuntField& field);
    void ChangeState(PreyState state);
    void ChangeToRandomState();
    // Catches a live animal: two pieces of goods fly out and it comes back after ReviveTime. False when it
    // is not out.
    bool Hunted();
    void Revive();
    bool IsOut() const;
    // One frame of wandering (the field ticks its animals).
    void Tick(float delta);
    // Hidden and still, with no revival pending.
    void Park();

protected:
    void OnDestroy() override;

private:
    engine::TimerHandle m_reviveTimer;
};

class HuntField : public Building
{
public:
    std::vector<engine::Ref<engine::Transform>> preySpawnPositions;
    // The pen's gates: shut while the field is away, swung open when the animals are let out.
    std::vector<engine::Ref<engine::Transform>> doors;
    // Builds one animal of the pen on an empty object (the field's template sets it).
    std::function<void(engine::GameObject&)> preyPrefab;
    engine::Ref<engine::Transform> parent;
    int preyCount = 12;
    std::vector<engine::Ref<Prey>> preys;
    // The animal shown on the pen's preview, never let out.
    engine::Ref<engine::GameObject> ShowBubblePrey;
    static constexpr float ReleaseDelay = 0.55f;
    int catchCount = 0;

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;
    void StopWorking() override;
    void ShowInfiniteStack();
    engine::Vector3 RandomSpawnPosition() const;
    int OutCount() const;

private:
    void InitPreys();
    void SetDoorsOpen(bool open);
    engine::TimerHandle m_release;
};

} // namespace Quindle
