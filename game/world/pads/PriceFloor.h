// The spot that builds a group of the level's buildings when paid, and opens the next price floors. A
// price floor may be gated by a match-3 level: until that level is passed, standing on it leads to the
// puzzle.
#pragma once

#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/economy/BuildingModel.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/UnlockBubble.h"
#include "game/world/pads/UnlockItemObject.h"

namespace Quindle
{

class PriceFloor : public UnlockItemObject, public UnlockBubble
{
public:
    static constexpr float BuildDelaySeconds = 0.9f;
    // A guide pad moves the new-user guide on this long after it is paid.
    static constexpr float GuideStepDelay = 0.9f;

    int unlockItemId = -1;
    PriceFloorPoolTransform priceFloorPoolTransform;
    UnlockBuildingData unlockBuildingData;
    bool unlocksStore = false;
    bool hiddingCandyLevel = false;
    engine::Tween gateTween;

    virtual void Init(const PriceFloorPoolTransform& config, const UnlockBuildingData& record);
    bool ThreeMatchPassed() const;
    void CheckEnough() override;
    void SaveData() override;
    void CheckPriceUnlock() { CheckEnough(); }
    void CheckCanCreateBuilding();
    void PriceEnoughAction();
    void ShowUnlockBubble() override;
    void HideUnlockBubble() override;
    void SetUnlockBubbleScale() override;

    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;
    void TriggerStay(engine::Collider& other) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    engine::Routine ShowUnlockCandyGame();
    bool m_scheduled = false;
};

} // namespace Quindle
