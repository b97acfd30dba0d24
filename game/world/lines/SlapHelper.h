// Waking sleeping workers: every slapping character (the player's, the overseers) carries a slap helper that
// wakes the worker, shows the slapping hand with its sound, counts the slaps and may drop pickups beside the
// worker, by a fixed order for the first slaps and by weighted chance afterwards.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/world/kernel/TUnit.h"

namespace Quindle
{

class DRSlapDropChance;
class Worker;

class SlapHelper : public engine::Component
{
public:
    static constexpr const char* SlapFaceCountKey = "GMData_SlapFaceCountNum";
    static constexpr int NoDropEffectAssetId = 12007;
    static constexpr int DropEffectAssetOffset = 12010;
    static constexpr int DropItemAssetOffset = 500;
    static constexpr int DropSoundId = 2019;
    static constexpr float DecideSeconds = 0.3f;

    static int SlapFaceCountNum();
    static void SetSlapFaceCountNum(int value);

    bool TrySlapFace(Worker* worker, bool isLeft);
    const DRSlapDropChance* GetCreatData();
    const DRSlapDropChance* GetCreatChanceData() const;
    void TryCreatDropItem(Worker& worker, const DRSlapDropChance* row);
    void CreatOneDropItem(Worker& worker, int itemID, int itemValue);
    float SumChance() const { return sumChance; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::TimerHandle slapWaitTimer;
    float sumChance = 0;
};

// The pooled hand that plays a slap and goes back to its pool.
class SlapHand : public TUnit
{
public:
    static constexpr int AssetId = 20051;
    static constexpr float LifeSeconds = 0.7f;
    engine::Ref<engine::Animator> animator;

    void OnInit(PrefabPoolManager& ppm) override;
    void PlaySlapAnima(bool isLeft);

private:
    engine::TimerHandle m_life;
};

} // namespace Quindle
