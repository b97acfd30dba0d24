// The offers' timers, ticked every third frame by the time that passed.
#include "game/world/kernel/RewardedPropsManager.h"

#include "engine/time/Time.h"
#include "game/ui/SceneState.h"
#include "game/world/kernel/TUnit.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/media/WorldSound.h"

namespace Quindle
{

// Runs a set of countdowns held in a map keyed by event type, with their lengths in a second map.
// Registering a type adds an entry or restarts the one there, and having an entry is what makes a
// type active. Tick gathers frame time, adds it to the entries on the frames it handles, calls
// their callbacks and drops the finished ones. The double-revenue pickup is built on this: its
// completion callback starts the pause that holds the next pickup back.
RewardedPropsManager::RewardedPropsManager()
{
    using T = RewardedPropsEventType;
    RewardedPropsEventDurations = {
        {T::OverseerActivate, 120},
        {T::InfiniteStackItemShow, 10},
        {T::InfiniteStackItemShowInterval, 60},
        {T::InfiniteStack, 90},
        {T::InfiniteStackLevel1, 3699},
        {T::BoxOfCashItemShow, 30},
        {T::BoxOfCashItemShowInterval, 120},
        {T::DoubleRevenue, 120},
        {T::DoubleRevenueInterval, 60},
        {T::BoxOfDiamondShowInterval, 300},
        {T::DoubleRevenuePropShow, 30},
        {T::DoubleRevenuePropShowInterval, 120},
        {T::CBeltManagerActivate, 180},
        {T::AutoBoxOfCash, 30},
        {T::AutoCollectMoneyShow, 30},
        {T::AutoCollectMoney, 120},
        {T::AutoCollectMoneyShowInterval, 90},
        {T::FreeCashInsertTimeInterval, 5},
        {T::AwardBoxInterval, 120},
    };
}

void RewardedPropsManager::Init()
{
    shouldShowDoubleRevenueNextTime = false;
    // Replaces the 30 set in the constructor with 15 or 30. Durations are looked up at every tick,
    // so a timer already running follows the new value too.
    RewardedPropsEventDurations[RewardedPropsEventType::AutoBoxOfCash] =
        static_cast<float>(AutoBoxOfCashTime());
}

void RewardedPropsManager::RegistRewardedPropsEvent(RewardedPropsEventType type,
                                                    std::function<void(float, float)> onUpdate,
                                                    std::function<void()> onComplete)
{
    // Once the boost itself starts, a pickup still standing is taken away.
    if (type == RewardedPropsEventType::DoubleRevenue)
        if (TUnit* pickup = doubleRevenueProps.Get()) pickup->DoRecycle();
    const auto it = RewardedPropsEventDatas.find(type);
    // Only a new entry plays the sound and stores the callbacks. A restart is silent and keeps the
    // first callbacks: InfiniteStack registered again at 80 of its 90 seconds runs 90 more.
    if (it == RewardedPropsEventDatas.end())
    {
        WorldSound::Play(StartSoundId);
        RewardedPropsEventDatas.emplace(
            type, RewardedPropsEventData::Create(std::move(onUpdate), std::move(onComplete)));
    }
    else
        it->second.ResetStartTime();
}

void RewardedPropsManager::UnregistRewardedPropsEvent(RewardedPropsEventType type)
{
    // Ends the timer without calling its completion; a type that is not running is left as it is.
    RewardedPropsEventDatas.erase(type);
}

bool RewardedPropsManager::IsRewardedPropsEventActive(RewardedPropsEventType type) const
{
    return RewardedPropsEventDatas.count(type) != 0;
}

float RewardedPropsManager::GetTimeForType(RewardedPropsEventType type) const
{
    const auto it = RewardedPropsEventDurations.find(type);
    // A type without a duration gets 0, so it completes at the first tick that handles it.
    return it == RewardedPropsEventDurations.end() ? 0.0f : it->second;
}

void RewardedPropsManager::GetAwardBox()
{
    // The else matters: two separate ifs would turn Coin into Diamond and straight back. None
    // stays None.
    if (CurCongtatulationsType == E_CongtatulationsType::Coin)
        CurCongtatulationsType = E_CongtatulationsType::Diamond;
    else if (CurCongtatulationsType == E_CongtatulationsType::Diamond)
        CurCongtatulationsType = E_CongtatulationsType::Coin;
}

void RewardedPropsManager::ShowDoubleRevenueProp(engine::Transform& parent)
{
    using T = RewardedPropsEventType;
    if (!shouldShowDoubleRevenueNextTime || IsRewardedPropsEventActive(T::DoubleRevenue) ||
        IsRewardedPropsEventActive(T::DoubleRevenueInterval) ||
        IsRewardedPropsEventActive(T::DoubleRevenuePropShowInterval))
        return;
    // The flag is used up here, so each time it is set it allows one pickup at most.
    shouldShowDoubleRevenueNextTime = false;
    // Beside a diamond box standing there, it moves aside.
    const engine::Vector3 at =
        isShowingBoxOfDiamond ? engine::Vector3{3.06f, 0, 2.56f} : engine::Vector3{3.06f, 0, -0.44f};
    doubleRevenueProps =
        UnitCreator::Instance().CreateUnit(DoubleRevenuePropAssetId, &parent, at, {}, {1, 1, 1}, true, true);
    RegistRewardedPropsEvent(T::DoubleRevenuePropShow, {},
                             [this]
                             {
                                 if (TUnit* pickup = doubleRevenueProps.Get()) pickup->DoRecycle();
                                 // A recycled unit can be handed out again by its pool, so the
                                 // reference is dropped before a later boost could recycle it.
                                 doubleRevenueProps.Reset();
                                 RegistRewardedPropsEvent(T::DoubleRevenuePropShowInterval);
                             });
}

void RewardedPropsManager::Update()
{
    Tick(engine::Time::DeltaTime(), engine::Time::FrameCount(), SceneState::InMatch3());
}

void RewardedPropsManager::Tick(float seconds, std::uint64_t frame, bool inMatch3)
{
    optDuration += seconds;
    // Skipped frames still add to optDuration. At 0.02 s a frame, a handled tick adds 0.06 s, and
    // the first one after a match-3 stay adds the whole stay.
    if (frame % 3 != 0 || inMatch3) return;
    std::vector<RewardedPropsEventType> snapshot;
    for (const auto& [type, data] : RewardedPropsEventDatas)
        snapshot.push_back(type);
    // Callbacks may change the map, so the loop walks a copy of the keys and looks each up again;
    // a type removed by an earlier callback is passed over.
    for (RewardedPropsEventType type : snapshot)
    {
        auto it = RewardedPropsEventDatas.find(type);
        if (it == RewardedPropsEventDatas.end()) continue;
        it->second.startTimestamp += optDuration;
        const float duration = GetTimeForType(type);
        if (it->second.startTimestamp >= duration)
        {
            // The callback may register or remove types: it runs from a copy.
            const auto complete = it->second.OnComplete;
            // The entry is erased only after the loop, so the type still counts as active while
            // its completion runs.
            RewardedPropsEventToUnregist.push_back(type);
            if (complete) complete();
        }
        else if (it->second.OnUpdate)
        {
            const auto update = it->second.OnUpdate;
            // Passes the seconds left and the full length: 45 s into a 120 s timer gives 75 and
            // 120.
            update(duration - it->second.startTimestamp, duration);
        }
    }
    optDuration = 0;
    for (RewardedPropsEventType type : RewardedPropsEventToUnregist)
        RewardedPropsEventDatas.erase(type);
    RewardedPropsEventToUnregist.clear();
}

} // namespace Quindle
