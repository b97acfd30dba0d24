// The recruitment building, from which the player's hired helpers come, and beside which a reward box shows
// up now and then once the floor's lines have workers: the box offers a free overseer or a free porter for a
// rewarded advert.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerService.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/world/agents/HiringOffice.h"
#include "game/world/boosts/forms/ProductSystemRewardDialog.h"
#include "game/world/kernel/Building.h"

#include <functional>

namespace Quindle
{

class AIPorter;
class BoxOfOverseerOrPorter;
class MegaOverseer;

class Recruitment : public Building, public HiringOffice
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
    // A new mega overseer pops out of the office, with its sparkle, while the camera looks at it.
    static constexpr int ArrivalEffectAssetId = 12010;
    static constexpr float ArrivalDelay = 0.5f, ArrivalGrow = 0.5f, ArrivalLook = 2.5f;
    static constexpr float MegaOverseerStagger = 0.1f;
    // The store form a bought mega overseer is bought from.
    static constexpr int StoreFormId = 10015;

    engine::Ref<engine::Transform> parent;
    engine::Ref<BoxOfOverseerOrPorter> _BoxOfOverseerOrPorter;
    engine::Ref<MegaOverseer> LatestSignInOverseer, LatestRewordBoxOverseer;
    // The porter the last reward box granted, while it works.
    engine::Ref<AIPorter> LatestRewordBoxAIPorter;
    // Where a granted porter stands, beside the floor's first storage.
    static constexpr engine::Vector3 GrantedOffset{3.06f, 0, -0.44f};
    // The granted porter's place in the porters' numbering (after the pads' own).
    static constexpr int RewardBoxPorterIndex = 11;

    // Agents stand in a grid of four by three a layer, twelve to a layer, the layers stacked upward.
    static engine::Vector3 GetOverseerPosition(int index);
    bool IsUnlockWorker() const;

    // The mega overseers of the office: one per bought mega overseer and per level of the hiring upgrade.
    static int MegaOverseerCount();
    // Places mega overseer `index` (by the office's grid, in front of the leader, or beside the reward box)
    // and starts it searching.
    MegaOverseer* CreatMegaOverseer(int index, bool isGold, bool isLeaderSource, bool isSignInSource,
                                    bool isRewardBoxSource);
    // One more mega overseer, popping out of the office (bought, hired by the upgrade, or granted).
    void AddMegaOverseer(bool isGold, bool isLeaderSource, bool isSignInSource,
                         bool isRewardBoxSource) override;
    void RecycleLatestSignInOverseer();
    void RecycleLatestRewordBoxOverseer();
    // The mega overseers the office has placed and that still work.
    std::vector<MegaOverseer*> MegaOverseers() const;

    // The porters of the office: one per level of the porters' hiring upgrade.
    static int LeaderPorterCount();
    // Places hired porter `index` (1 for the first: its number among the office's porters), in front of the
    // porters' leader or by the office's grid, and sets it to work.
    AIPorter* CreatAiPoretExp(int index, bool isLeaderSource);
    // One more hired porter, growing out where it is placed.
    void AddAiPoretExp(bool isLeaderSource) override;
    std::vector<AIPorter*> LeadersAIPorters() const override;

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
    // The porter a reward box granted, beside the floor's first storage.
    void GrantRewardBoxPorter();
    void InitMegaOverseers();
    void InitLeaderPorters();
    // An agent just placed grows out of where it stands with its sparkle; out of the office (not in front of
    // a leader) the camera looks at it while it does.
    engine::Routine IEArrive(engine::Ref<TUnit> agent, bool show);
    void OnPurchaseMegaOverseer(const EventArgList& args);
    void TryCreatRewardBox();
    void StartBoxTimer(float seconds);
    engine::TimerHandle Timer(float seconds, std::function<void()> action, bool looped = false);

    engine::TimerHandle CreatRewardPropOverseerOrAiporterPropTimer;
    engine::TimerHandle RewardPropStayTimer;
    engine::TimerHandle TimerTryCreatPropBox;
    engine::TimerHandle CreatRewardPropOverseerTimer;
    std::vector<engine::TimerHandle> m_megaTimers;
    std::vector<engine::Ref<MegaOverseer>> m_megaOverseers;
    std::vector<engine::TimerHandle> m_porterTimers;
    std::vector<engine::Ref<AIPorter>> m_leaderPorters;
    EventManager::EventDelegate m_purchase;
};

} // namespace Quindle
