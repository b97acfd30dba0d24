// The recruitment building: the reward box's cycle, its stay, and the clean-up when the building goes.
#include "game/world/boosts/Recruitment.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/GameManager.h"
#include "game/world/UnitCreator.h"
#include "game/resources/EffectBase.h"
#include "game/world/boosts/BoostHooks.h"
#include "game/world/boosts/BoxOfOverseerOrPorter.h"
#include "game/world/agents/aiporter/AIPorter.h"

namespace Quindle
{

engine::Vector3 Recruitment::GetOverseerPosition(int index)
{
    const int inLayer = index % 12;
    return {static_cast<float>(inLayer % 4), static_cast<float>(index / 12), static_cast<float>(inLayer / 4)};
}

bool Recruitment::IsUnlockWorker() const
{
    return BoostHooks::AnyBeltWorking && BoostHooks::AnyBeltWorking();
}

engine::TimerHandle Recruitment::Timer(float seconds, std::function<void()> action, bool looped)
{
    engine::TimerService::Options options;
    options.owner = this;
    options.looped = looped;
    return engine::Engine::Current()->Timers().Register(seconds, std::move(action), options);
}

void Recruitment::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    TryCreatRewardBox();
}

void Recruitment::TryCreatRewardBox()
{
    if (TimerTryCreatPropBox) TimerTryCreatPropBox->Cancel();
    const engine::Ref<Recruitment> self(this);
    // Every two seconds until the floor's lines have workers; then the first box comes two minutes later.
    TimerTryCreatPropBox = Timer(
        CheckSeconds,
        [self] {
            Recruitment* r = self.Get();
            if (!r || !r->IsUnlockWorker()) return;
            if (r->TimerTryCreatPropBox) r->TimerTryCreatPropBox->Cancel();
            r->StartBoxTimer(propStartShowTime);
        },
        true);
}

void Recruitment::StartBoxTimer(float seconds)
{
    if (CreatRewardPropOverseerOrAiporterPropTimer) CreatRewardPropOverseerOrAiporterPropTimer->Cancel();
    const engine::Ref<Recruitment> self(this);
    CreatRewardPropOverseerOrAiporterPropTimer = Timer(seconds, [self] {
        if (Recruitment* r = self.Get()) r->ShowOverseerOrAiporterProp();
    });
}

bool Recruitment::BoxDue() const
{
    return CreatRewardPropOverseerOrAiporterPropTimer && !CreatRewardPropOverseerOrAiporterPropTimer->IsDone();
}

void Recruitment::ShowOverseerOrAiporterProp()
{
    if (_BoxOfOverseerOrPorter) return;
    engine::Transform* under = parent ? parent.Get() : &GetTransform();
    _BoxOfOverseerOrPorter = UnitCreator::Instance().CreateUnit<BoxOfOverseerOrPorter>(
        RewardBoxAssetId, under, {-3.06f, 0, 0.44f}, {}, {1, 1, 1}, true, true);
    if (!_BoxOfOverseerOrPorter) return;
    if (RewardPropStayTimer) RewardPropStayTimer->Cancel();
    const engine::Ref<Recruitment> self(this);
    RewardPropStayTimer = Timer(propDisappearTime, [self] {
        Recruitment* r = self.Get();
        if (!r || !r->_BoxOfOverseerOrPorter) return;
        AnalyticsEvents::RecordSuccessTreasureDisappear(static_cast<int>(BoxOfOverseerOrPorter::RewardType), 0, 0);
        r->RemoveBoxOfOverseerOrPorter(false);
    });
}

void Recruitment::SetRewardPropStayTimerPause(bool isPause)
{
    if (!RewardPropStayTimer) return;
    if (isPause) RewardPropStayTimer->Pause();
    else if (RewardPropStayTimer->IsPaused()) RewardPropStayTimer->Resume();
}

void Recruitment::RemoveBoxOfOverseerOrPorter(bool isWatchAdAndOpenBox)
{
    BoxOfOverseerOrPorter* box = _BoxOfOverseerOrPorter.Get();
    if (!box) return;
    if (RewardPropStayTimer) RewardPropStayTimer->Cancel();
    if (!isWatchAdAndOpenBox)
        if (EffectBase* fx = UnitCreator::Instance().CreateEffect(VanishEffectAssetId, nullptr))
        {
            fx->GetTransform().SetPosition(box->GetTransform().GetPosition());
            fx->GetTransform().SetLocalScale({2, 2, 2});
        }
    StartBoxTimer(isWatchAdAndOpenBox ? propInterTimeShort : propInterTimeLong);
    _BoxOfOverseerOrPorter = nullptr;
    box->DoRecycle();
}

void Recruitment::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    for (engine::TimerHandle* t : {&CreatRewardPropOverseerOrAiporterPropTimer, &RewardPropStayTimer, &TimerTryCreatPropBox})
    {
        if (*t) (*t)->Cancel();
        t->reset();
    }
    if (BoxOfOverseerOrPorter* box = _BoxOfOverseerOrPorter.Get()) box->DoRecycle();
    _BoxOfOverseerOrPorter = nullptr;
    RecycleLatestRewordAiPorter();
}

void Recruitment::RecycleLatestRewordAiPorter()
{
    AIPorter* porter = LatestRewordBoxAIPorter.Get();
    LatestRewordBoxAIPorter = nullptr;
    if (!porter || porter->recyled) return;
    engine::Tweens::Kill(porter->GetTransform());
    porter->ReleaseClaim();
    porter->ClearItems();
    porter->DoRecycle();
}

void Recruitment::CreatRewardPropOverseerOrAiPorter(engine::Vector3 position)
{
    (void)position;
    if (RewardGrant) RewardGrant(*this, BoxOfOverseerOrPorter::RewardType);
}

} // namespace Quindle
