// A belt's own overseer: it stands at its line and, on a cooldown, slaps up to two of its sleeping workers
// awake with a shout. Its level on the belt sets its look and how long it rests between judgements.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/world/kernel/TUnit.h"
#include "game/world/kernel/UnitCreator.h"

namespace engine
{
class Animator;
class FillRenderer;
class ParticleSystem;
} // namespace engine

namespace Quindle
{

class ConveyorBelt;
class SlapHelper;

enum class CBeltOverseerState
{
    CBeltOverseerWait = 0,
    CBeltOverseerRest = 1,
    CBeltOverseerWork = 2,
};

class CBeltOverseer : public TUnit, public ServesBuilding
{
public:
    static constexpr float ReFindSeconds = 2.5f;
    static constexpr float ShoutSeconds = 1.6f;
    static constexpr float RestAfterShoutSeconds = 2.5f;
    static constexpr int MinCooldown = 2;
    static constexpr int MostSlapsPerJudgement = 2;

    CBeltOverseerState cBeltOverseerState = CBeltOverseerState::CBeltOverseerWait;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> shoutParticleSystem;
    engine::Ref<SlapHelper> slapHelper;
    engine::Ref<ConveyorBelt> conveyorBeltOwner;
    engine::Ref<engine::FillRenderer> FillMeshRender;
    std::vector<engine::Ref<engine::Animator>> LevelObj;
    int overseerHitCdTime = 0;

    void InitOverseer(ConveyorBelt& belt);
    // Watches the belt it was made for.
    void Serve(Building& building, engine::Vector3 position) override;
    void RefreshLevelView();
    void ChangeState(CBeltOverseerState state);
    void CheckSleepWorkerAndHit();
    void PlayAnimaNormal(const char* name, float transition);
    void KillAllTimer();
    int Slaps() const { return m_slaps; }

    void OnInit(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;

private:
    engine::TimerHandle After(float seconds, std::function<void(CBeltOverseer&)> action);
    int BeltLevel() const;

    engine::TimerHandle delaySlapTimer1, delaySlapTimer2, timerDelayChangStateRest, timerRest, timerReFind;
    int m_level = -1;
    int m_slaps = 0;
};

} // namespace Quindle
