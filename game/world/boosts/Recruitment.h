// The recruitment building, from which the player's hired helpers come, and beside which a reward box shows
// up now and then once the floor's lines have workers: the box offers a free overseer or a free porter for a
// rewarded advert.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/TimerService.h"
#include "game/world/Building.h"
#include "game/world/forms/ProductSystemRewardDialog.h"

#include <functional>

namespace Quindle
{

class AIPorter;
class BoxOfOverseerOrPorter;

class Recruitment : public Building
{
public:
    static constexpr int AssetId = 21220;
    static constexpr int RewardBoxAssetId = 407;
    static constexpr int VanishEffectAssetId = 12005;
    static constexpr float propDisappearTime = 30;
    static constexpr float propStartShowTime = 120;
    static constexpr float propInterTimeShort = 90;
    static constexpr float propInterTimeLong = 120;
    static constexpr float porpCreatMenStayTime = 180;
    static constexpr float CheckSeconds = 2;

    engine::Ref<engine::Transform> parent;
    engine::Ref<BoxOfOverseerOrPorter> _BoxOfOverseerOrPorter;
    // The porter the last reward box granted, while it works.
    engine::Ref<AIPorter> LatestRewordBoxAIPorter;
    // Where a granted helper stands, beside the floor's first storage.
    static constexpr engine::Vector3 GrantedOffset{3.06f, 0, -0.44f};
    // The granted porter's place in the porters' numbering (after the pads' own).
    static constexpr int RewardBoxPorterIndex = 11;
    // Places the helper a reward box granted (the overseers and porters install it).
    static inline std::function<void(Recruitment&, ProductSystemRewardDialog::RewardType)> RewardGrant;
    // Whether a granted porter can be placed; without it the boxes offer only overseers, so that a box never
    // shows a reward it cannot give.
    static inline bool GrantsPorters = false;

    // Agents stand in a grid of four by three a layer, twelve to a layer, the layers stacked upward.
    static engine::Vector3 GetOverseerPosition(int index);
    bool IsUnlockWorker() const;

    void SetRewardPropStayTimerPause(bool isPause);
    // The granted porter goes back into the building, and the goods it carries with it.
    void RecycleLatestRewordAiPorter();
    void RemoveBoxOfOverseerOrPorter(bool isWatchAdAndOpenBox);
    // The reward box's grant at `position`: what the box offered stands there for a while.
    void CreatRewardPropOverseerOrAiPorter(engine::Vector3 position);
    // A box now, beside the building; the cycle's timers decide when.
    void ShowOverseerOrAiporterProp();
    // A box is due: the cycle's timer runs.
    bool BoxDue() const;
    bool HasBox() const { return _BoxOfOverseerOrPorter.Get() != nullptr; }

    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    void TryCreatRewardBox();
    void StartBoxTimer(float seconds);
    engine::TimerHandle Timer(float seconds, std::function<void()> action, bool looped = false);

    engine::TimerHandle CreatRewardPropOverseerOrAiporterPropTimer;
    engine::TimerHandle RewardPropStayTimer;
    engine::TimerHandle TimerTryCreatPropBox;
};

} // namespace Quindle
