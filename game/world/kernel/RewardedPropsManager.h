// The timers of the world's short-lived offers and boosts: a type is registered with its callbacks, counts
// its fixed duration down and calls back; anyone may ask whether a type runs.
#pragma once

#include "game/services/ABTestManager.h"

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/MonoSingleton.h"

namespace Quindle
{

class TUnit;

enum class RewardedPropsEventType
{
    OverseerActivate = 0,
    InfiniteStackItemShow = 1,
    InfiniteStackItemShowInterval = 2,
    InfiniteStack = 3,
    InfiniteStackLevel1 = 4,
    BoxOfCashItemShow = 5,
    BoxOfCashItemShowInterval = 6,
    DoubleRevenue = 7,
    DoubleRevenueInterval = 8,
    BoxOfDiamondShowInterval = 9,
    DoubleRevenuePropShow = 10,
    DoubleRevenuePropShowInterval = 11,
    CBeltManagerActivate = 12,
    AutoBoxOfCash = 13,
    AutoCollectMoneyShow = 14,
    AutoCollectMoney = 15,
    AutoCollectMoneyShowInterval = 16,
    FreeCashInsertTimeInterval = 17,
    AwardBoxInterval = 18,
};

enum class E_CongtatulationsType
{
    None = 0,
    Coin = 1,
    Diamond = 2,
};

struct RewardedPropsEventData
{
    float startTimestamp = 0; // seconds since registered or restarted
    std::function<void(float secondsLeft, float duration)> OnUpdate;
    std::function<void()> OnComplete;

    static RewardedPropsEventData Create(std::function<void(float, float)> onUpdate,
                                         std::function<void()> onComplete)
    {
        return {0, std::move(onUpdate), std::move(onComplete)};
    }
    void ResetStartTime() { startTimestamp = 0; }
};

class RewardedPropsManager : public MonoSingleton<RewardedPropsManager>
{
public:
    static constexpr int OverseerActivateTime = 120;
    static constexpr int CBeltManagerActivateTime = 180;
    static constexpr int StartSoundId = 2014;

    std::map<RewardedPropsEventType, float> RewardedPropsEventDurations;
    std::map<RewardedPropsEventType, RewardedPropsEventData> RewardedPropsEventDatas;
    E_CongtatulationsType CurCongtatulationsType = E_CongtatulationsType::Coin;
    bool shouldShowDoubleRevenueNextTime = false;
    bool isShowingBoxOfDiamond = false;
    engine::Ref<TUnit> doubleRevenueProps;

    RewardedPropsManager();
    void Init();
    void RegistRewardedPropsEvent(RewardedPropsEventType type,
                                  std::function<void(float, float)> onUpdate = {},
                                  std::function<void()> onComplete = {});
    void UnregistRewardedPropsEvent(RewardedPropsEventType type);
    bool IsRewardedPropsEventActive(RewardedPropsEventType type) const;
    float GetTimeForType(RewardedPropsEventType type) const;
    void GetAwardBox();
    // Places the double-revenue pickup under `parent` when the player took an advert's reward last and no
    // double revenue, nor its pause, nor the pickup's own pause runs; it stands 30 s, then pauses 120 s.
    void ShowDoubleRevenueProp(engine::Transform& parent);
    static constexpr int DoubleRevenuePropAssetId = 406;
    // 15 with the short automatic box of cash, else 30.
    static int AutoBoxOfCashTime() { return ABTestManager::IsBossOfCashNewTimeV339() ? 15 : 30; }
    // Advances by seconds; `frame` decides the every-third-frame tick (what each frame does).
    void Tick(float seconds, std::uint64_t frame, bool inMatch3);

protected:
    void Update() override;

private:
    float optDuration = 0;
    std::vector<RewardedPropsEventType> RewardedPropsEventToUnregist;
};

} // namespace Quindle
