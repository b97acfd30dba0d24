// The diamond box: a floating box that shows itself when it first comes on screen. The first one on a new
// floor pays its diamonds at a touch; the ones that come back every interval ask for an advert through the
// diamond-box dialog.
#pragma once

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/world/boosts/RewardPropsItem.h"

namespace Quindle
{

class BoxOfDiamond : public RewardPropsItem
{
public:
    static constexpr int AssetId = 403;
    static constexpr int PickupAssetId = 404;
    // The same box given outright (a new floor's diamonds, the level-2 treasure): it stands in view at once.
    static constexpr int GivenAssetId = 405;
    static constexpr int DiamondBurst = 20;

    bool needAds = false;
    int diamondCount = 20;
    engine::Ref<engine::GameObject> EffectObj;
    engine::Ref<engine::GameObject> Model;
    bool isHadShow = true;

    // The dialog's two callbacks: the diamonds won, or the box left without them.
    void OnRewarded(int diamond);
    void OnClosed();

    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;
    void TriggerEnter(engine::Collider& other) override;

private:
    void SetShown(bool shown);
    void Appear();

    engine::TimerHandle waitTimer;
    bool m_closed = false;
    bool m_rewarded = false;
};

} // namespace Quindle
