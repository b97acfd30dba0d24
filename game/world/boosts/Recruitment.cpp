// The recruitment building: the reward box's cycle, its stay, and the clean-up when the building goes.
#include "game/world/boosts/Recruitment.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/resources/EffectBase.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AiPorterLeader.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/boosts/BoxOfOverseerOrPorter.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/stores/StoreUnits.h"

namespace Quindle
{

// Puts hired and granted helpers into the world and runs the cycle of the reward box beside the
// building. OnSpawn listens for purchases, brings the counted overseers and porters out on
// staggered timers, and starts a looping check for workers. That check hands over to a box timer,
// which shows the box; showing it starts a stay timer, and RemoveBoxOfOverseerOrPorter starts the
// next box timer. Timer callbacks hold a Ref to the building and test it before use. OnDeSpawn
// cancels the stored timers and drops the references to the helpers.
engine::Vector3 Recruitment::GetOverseerPosition(int index)
{
    // Index 17 gives inLayer 5, so the place is x 1, y 1, z 1: second column, second layer, second
    // row. Indexes are expected to be zero or more.
    const int inLayer = index % 12;
    return {static_cast<float>(inLayer % 4), static_cast<float>(index / 12), static_cast<float>(inLayer / 4)};
}

bool Recruitment::IsUnlockWorker() const
{
    return Overseer::AnyBeltToServe(world());
}

// The returned handle is the way to cancel or pause the timer later, so callers that need this
// store it in a member.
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
    // The delegate is kept in a member because OnDeSpawn must pass the same one to
    // RemoveEventListener.
    m_purchase = EventManager::EventDelegate::Bind<&Recruitment::OnPurchaseMegaOverseer>(this);
    EventManager::Instance().AddEventListener(Constant::Event::OnPurchaseSuccess, m_purchase);
    InitMegaOverseers();
    InitLeaderPorters();
    TryCreatRewardBox();
}

// ---- The mega overseers

int Recruitment::MegaOverseerCount()
{
    const RecruitmentProxy* bought = ProxyManager::Get<RecruitmentProxy>();
    NewRecruitmentProxy* hired = ProxyManager::Get<NewRecruitmentProxy>();
    // Both sources add up, and a proxy that is absent counts as zero: two bought and an upgrade
    // value of three make five.
    return (bought ? bought->IAPMegaOverseerNum() : 0) +
           (hired ? hired->GetCurrentLevelEffectValue(RecruitmentUpgradeType::OverSeerNum, false) : 0);
}

void Recruitment::InitMegaOverseers()
{
    const int count = MegaOverseerCount();
    const engine::Ref<Recruitment> self(this);
    for (int i = 0; i < count; ++i)
    {
        // Only the first two places can be gold, each on its own condition. The choice is made
        // here and captured by value, so it does not change while the timer waits.
        const bool gold =
            (i == 0 && CPAdManager::isFullVip()) || (i == 1 && IAPManager::HasRepurchaseOverseer());
        // A count of three places overseers after 0, 0.1 and 0.2 seconds. The handles are
        // collected so that OnDeSpawn can stop those that have not fired yet.
        m_megaTimers.push_back(Timer(static_cast<float>(i) * MegaOverseerStagger,
                                     [self, i, gold]
                                     {
                                         if (Recruitment* r = self.Get())
                                             r->CreatMegaOverseer(i, gold, false, false, false);
                                     }));
    }
}

// Returns null when the unit can't be created, and nothing is recorded in that case. The place is
// settled in steps: the grid first, then the spot in front of a leader if one is asked for and
// found, then the reward box's spot.
MegaOverseer* Recruitment::CreatMegaOverseer(int index, bool isGold, bool isLeaderSource, bool isSignInSource,
                                             bool isRewardBoxSource)
{
    World* gm = world();
    engine::Transform* under = parent ? parent.Get() : gm ? gm->buildingRoot.Get() : nullptr;
    engine::Vector3 position = GetTransform().GetPosition() + GetOverseerPosition(index);
    engine::Transform* leader = isLeaderSource && gm ? LineKinds::FirstOverseerLeader(*gm) : nullptr;
    // The grid place stands when no leader is found; otherwise the overseer appears 2.5 units
    // ahead of it, along its facing.
    if (leader) position = leader->GetPosition() + leader->Forward() * 2.5f;
    auto* mega = UnitCreator::Instance().CreateUnit<MegaOverseer>(
        isGold ? MegaOverseer::GoldAssetId : MegaOverseer::AssetId, under, position, {}, {1, 1, 1}, false,
        false);
    if (!mega) return nullptr;
    // The two source flags are meant to exclude each other: with both set, neither reference is
    // updated.
    if (isSignInSource && !isRewardBoxSource) LatestSignInOverseer = mega;
    if (isRewardBoxSource && !isSignInSource)
    {
        LatestRewordBoxOverseer = mega;
        mega->IsRewardBoxOverseer = true;
        // Out of the opened box, beside the office.
        const engine::Vector3 at = GetTransform().GetPosition() + engine::Vector3{-3.06f, 0, 0.44f};
        // The agent and the transform are both moved, so that navigation and the visible unit
        // agree on the position.
        if (engine::NavMeshAgent* agent = mega->navMeshAgentOverseer.Get()) agent->Warp(at);
        mega->GetTransform().SetPosition(at);
    }
    // Initialising comes after the placing and after IsRewardBoxOverseer is set, so the overseer
    // starts with its final position and its kind known.
    mega->InitOverseer();
    // Lent and granted overseers enter this list too, so MegaOverseers also returns them until
    // they are recycled.
    m_megaOverseers.emplace_back(mega);
    return mega;
}

void Recruitment::AddMegaOverseer(bool isGold, bool isLeaderSource, bool isSignInSource,
                                  bool isRewardBoxSource)
{
    // The new one takes the next place of the office's grid: a bought or hired one is in the count already,
    // one lent by the sign-in stands after them.
    const int index = isSignInSource ? MegaOverseerCount() : std::max(0, MegaOverseerCount() - 1);
    // With a count of four, a bought or hired overseer gets index 3 and one lent by the sign-in
    // gets index 4. The lower bound keeps the index at 0 when the count is zero.
    MegaOverseer* mega = CreatMegaOverseer(index, isGold, isLeaderSource, isSignInSource, isRewardBoxSource);
    if (!mega) return;
    StartRoutine(IEArrive(engine::Ref<TUnit>(mega), !isLeaderSource && !isRewardBoxSource));
}

// The unit is passed as a Ref and fetched again after the first wait, because it may be gone by
// then. With `show`, the game state is Guide for the whole arrival, three seconds in all: 0.5 of
// delay and 2.5 of looking, with the growth inside the latter.
engine::Routine Recruitment::IEArrive(engine::Ref<TUnit> agent, bool show)
{
    TUnit* unit = agent.Get();
    if (!unit) co_return;
    World* gm = world();
    if (show)
    {
        UIComponentExtend::CloseIfOpen(StoreFormId);
        if (gm)
        {
            gm->SetGameState(GameState::Guide);
            gm->SetTarget(&unit->GetTransform(), E_CameLook::CenterSetting);
        }
    }
    // Shrunk before the first wait, so the unit is not seen at full size ahead of its growth.
    unit->GetTransform().SetLocalScale({0, 0, 0});
    co_await engine::WaitForSeconds(ArrivalDelay);
    if (TUnit* u = agent.Get())
    {
        // The transform is set as the tween's target, which lets the recycling methods stop the
        // growth with Tweens::Kill.
        engine::DOScale(u->GetTransform(), {1, 1, 1}, ArrivalGrow)
            .SetEase(engine::Ease::OutBack)
            .SetTarget(u->GetTransform());
        if (EffectBase* fx = UnitCreator::Instance().CreateEffect(ArrivalEffectAssetId, nullptr))
            fx->GetTransform().SetPosition(u->GetTransform().GetPosition());
    }
    // This wait runs even if the unit has vanished, so the state set for the camera is still put
    // back to Playing below.
    co_await engine::WaitForSeconds(ArrivalLook);
    if (show)
        if (World* home = world()) home->SetGameState(GameState::Playing);
}

void Recruitment::OnPurchaseMegaOverseer(const EventArgList& args)
{
    // The product's id is read from the first argument, so an event without arguments is ignored.
    if (args.empty()) return;
    // Every product that adds a bought mega overseer to the count brings it out at once.
    const std::string_view id = args[0].AsString();
    // AddMegaOverseer derives the index from MegaOverseerCount, so it counts on the purchase being
    // booked before this event arrives. Other products fall through without effect.
    if (id == IAPManager::kProductIDMegaOverseeer || id == IAPManager::kProductIDNoAds_Overseeer ||
        id == IAPManager::kProductIDVip || id == IAPManager::kProductIDOverseerRepruchase)
        AddMegaOverseer(false, false, false, false);
}

std::vector<MegaOverseer*> Recruitment::MegaOverseers() const
{
    std::vector<MegaOverseer*> out;
    // The list is not pruned when a unit is recycled, so the reading filters it: a reference may
    // be empty, or may still lead to a unit whose `recyled` flag is set.
    for (const auto& ref : m_megaOverseers)
        if (MegaOverseer* m = ref.Get(); m && !m->recyled) out.push_back(m);
    return out;
}

// ---- The hired porters

int Recruitment::LeaderPorterCount()
{
    NewRecruitmentProxy* hired = ProxyManager::Get<NewRecruitmentProxy>();
    return hired ? hired->GetCurrentLevelEffectValue(RecruitmentUpgradeType::AIPorterNum, false) : 0;
}

void Recruitment::InitLeaderPorters()
{
    // Every porter hired on this floor comes back with the office, after its overseers, and works at once.
    const engine::Ref<Recruitment> self(this);
    const int count = LeaderPorterCount();
    // Counting starts at 1, unlike the overseers' loop, because the index is also the porter's
    // number for InitAIPorter. Two hired porters get indexes 1 and 2, after 0.1 and 0.2 seconds.
    for (int i = 1; i <= count; ++i)
        m_porterTimers.push_back(Timer(static_cast<float>(i) * MegaOverseerStagger,
                                       [self, i]
                                       {
                                           if (Recruitment* r = self.Get()) r->CreatAiPoretExp(i, false);
                                       }));
}

AIPorter* Recruitment::CreatAiPoretExp(int index, bool isLeaderSource)
{
    World* gm = world();
    // The world is required here, since both the search for a leader and the unit's parent come
    // from it.
    if (!gm) return nullptr;
    engine::Vector3 position = GetTransform().GetPosition() + GetOverseerPosition(index);
    const std::vector<AiPorterLeader*> leaders = gm->Registry().Units<AiPorterLeader>();
    // When a leader is asked for but none is registered, the grid place computed above stays.
    if (isLeaderSource && !leaders.empty())
    {
        const engine::Transform& leader = leaders.front()->GetTransform();
        position = leader.GetPosition() + leader.Forward() * 2.5f;
    }
    // Under the world's building root: a pooled unit must not ride inside another one.
    auto* porter = UnitCreator::Instance().CreateUnit<AIPorter>(StoreUnits::AIPorter, gm->buildingRoot.Get(),
                                                                position, GetTransform().GetEulerAngles(),
                                                                {1, 1, 1}, false, false);
    if (!porter) return nullptr;
    if (engine::NavMeshAgent* agent = porter->navMeshAgentPorter.Get()) agent->Warp(position);
    // The flag is set before InitAIPorter, so the porter is already marked as the office's own
    // when it is initialised.
    porter->IsLeaderAiPorter = true;
    porter->InitAIPorter(index, true);
    m_leaderPorters.emplace_back(porter);
    return porter;
}

// With three hired porters the new one gets index 3, the same number InitLeaderPorters gives it at
// the next spawn. The index never falls below 1, even for a count of zero.
void Recruitment::AddAiPoretExp(bool isLeaderSource)
{
    // The level is bought already: the new porter is the last of the count.
    AIPorter* porter = CreatAiPoretExp(std::max(1, LeaderPorterCount()), isLeaderSource);
    if (!porter) return;
    StartRoutine(IEArrive(engine::Ref<TUnit>(porter), !isLeaderSource));
}

std::vector<AIPorter*> Recruitment::LeadersAIPorters() const
{
    std::vector<AIPorter*> out;
    // A porter granted by a reward box is not among these: GrantRewardBoxPorter keeps it in
    // LatestRewordBoxAIPorter alone.
    for (const auto& ref : m_leaderPorters)
        if (AIPorter* p = ref.Get(); p && !p->recyled) out.push_back(p);
    return out;
}

void Recruitment::RecycleLatestSignInOverseer()
{
    if (MegaOverseer* m = LatestSignInOverseer.Get())
    {
        // Tweens and routines are stopped before recycling, or a growth still running would go on
        // scaling a unit that has been given back.
        engine::Tweens::Kill(m->GetTransform());
        m->StopAllRoutines();
        if (!m->recyled) m->DoRecycle();
    }
    // Cleared even when the unit was already gone, so a repeated call does nothing.
    LatestSignInOverseer = nullptr;
}

// Runs from the stay timer and also before a new grant, so the previous reward overseer leaves
// before the next is placed.
void Recruitment::RecycleLatestRewordBoxOverseer()
{
    if (MegaOverseer* m = LatestRewordBoxOverseer.Get())
    {
        engine::Tweens::Kill(m->GetTransform());
        m->StopAllRoutines();
        if (!m->recyled) m->DoRecycle();
    }
    LatestRewordBoxOverseer = nullptr;
}

void Recruitment::TryCreatRewardBox()
{
    // A check left from an earlier call is stopped first, so that only one loop runs.
    if (TimerTryCreatPropBox) TimerTryCreatPropBox->Cancel();
    const engine::Ref<Recruitment> self(this);
    // Every two seconds until the floor's lines have workers; then the first box comes two minutes later.
    TimerTryCreatPropBox = Timer(
        CheckSeconds,
        [self]
        {
            Recruitment* r = self.Get();
            if (!r || !r->IsUnlockWorker()) return;
            // The loop must end here. Otherwise each pass would restart the box timer every two
            // seconds, and its 120 seconds would never run out.
            if (r->TimerTryCreatPropBox) r->TimerTryCreatPropBox->Cancel();
            r->StartBoxTimer(propStartShowTime);
        },
        true);
}

void Recruitment::StartBoxTimer(float seconds)
{
    // At most one box timer is pending; a new wait replaces the old one.
    if (CreatRewardPropOverseerOrAiporterPropTimer) CreatRewardPropOverseerOrAiporterPropTimer->Cancel();
    const engine::Ref<Recruitment> self(this);
    CreatRewardPropOverseerOrAiporterPropTimer = Timer(seconds,
                                                       [self]
                                                       {
                                                           if (Recruitment* r = self.Get())
                                                               r->ShowOverseerOrAiporterProp();
                                                       });
}

bool Recruitment::BoxDue() const
{
    // False before the first box timer is started, once it has fired, and after OnDeSpawn has
    // reset the handle.
    return CreatRewardPropOverseerOrAiporterPropTimer &&
           !CreatRewardPropOverseerOrAiporterPropTimer->IsDone();
}

void Recruitment::ShowOverseerOrAiporterProp()
{
    // One box at a time: a call while a box stands leaves it and its stay timer as they are.
    if (_BoxOfOverseerOrPorter) return;
    engine::Transform* under = parent ? parent.Get() : &GetTransform();
    _BoxOfOverseerOrPorter = UnitCreator::Instance().CreateUnit<BoxOfOverseerOrPorter>(
        RewardBoxAssetId, under, {-3.06f, 0, 0.44f}, {}, {1, 1, 1}, true, true);
    if (!_BoxOfOverseerOrPorter) return;
    if (RewardPropStayTimer) RewardPropStayTimer->Cancel();
    const engine::Ref<Recruitment> self(this);
    RewardPropStayTimer = Timer(propDisappearTime,
                                [self]
                                {
                                    Recruitment* r = self.Get();
                                    // The box may have been removed in the meantime. The
                                    // disappearance is recorded only when the stay runs out, not
                                    // when the player opens the box.
                                    if (!r || !r->_BoxOfOverseerOrPorter) return;
                                    AnalyticsEvents::RecordSuccessTreasureDisappear(
                                        static_cast<int>(BoxOfOverseerOrPorter::RewardType), 0, 0);
                                    r->RemoveBoxOfOverseerOrPorter(false);
                                });
}

void Recruitment::SetRewardPropStayTimerPause(bool isPause)
{
    if (!RewardPropStayTimer) return;
    // Resume is called only on a paused timer, so passing false while it runs changes nothing.
    if (isPause)
        RewardPropStayTimer->Pause();
    else if (RewardPropStayTimer->IsPaused())
        RewardPropStayTimer->Resume();
}

void Recruitment::RemoveBoxOfOverseerOrPorter(bool isWatchAdAndOpenBox)
{
    BoxOfOverseerOrPorter* box = _BoxOfOverseerOrPorter.Get();
    if (!box) return;
    // The stay timer is stopped with its box, so it can't fire later and remove the next one.
    if (RewardPropStayTimer) RewardPropStayTimer->Cancel();
    if (!isWatchAdAndOpenBox)
        if (EffectBase* fx = UnitCreator::Instance().CreateEffect(VanishEffectAssetId, nullptr))
        {
            fx->GetTransform().SetPosition(box->GetTransform().GetPosition());
            fx->GetTransform().SetLocalScale({2, 2, 2});
        }
    // The next box comes 90 seconds after an opened one and 120 seconds after one that vanished
    // unopened.
    StartBoxTimer(isWatchAdAndOpenBox ? propInterTimeShort : propInterTimeLong);
    // The member is cleared before recycling, so HasBox is already false for anything DoRecycle
    // reaches; the local pointer keeps the box at hand.
    _BoxOfOverseerOrPorter = nullptr;
    box->DoRecycle();
}

void Recruitment::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    EventManager::Instance().RemoveEventListener(Constant::Event::OnPurchaseSuccess, m_purchase);
    // Resetting the handles as well as cancelling them makes BoxDue false and leaves nothing for
    // SetRewardPropStayTimerPause to act on.
    for (engine::TimerHandle* t : {&CreatRewardPropOverseerOrAiporterPropTimer, &RewardPropStayTimer,
                                   &TimerTryCreatPropBox, &CreatRewardPropOverseerTimer})
    {
        if (*t) (*t)->Cancel();
        t->reset();
    }
    for (std::vector<engine::TimerHandle>* timers : {&m_megaTimers, &m_porterTimers})
    {
        // Helpers still waiting for their staggered start must not appear once the building has
        // gone.
        for (engine::TimerHandle& t : *timers)
            if (t) t->Cancel();
        timers->clear();
    }
    // The world takes its units back itself; the office only forgets them.
    m_megaOverseers.clear();
    m_leaderPorters.clear();
    LatestSignInOverseer = nullptr;
    LatestRewordBoxOverseer = nullptr;
    // Recycled directly rather than through RemoveBoxOfOverseerOrPorter, which would play the
    // vanishing effect and start the next box timer.
    if (BoxOfOverseerOrPorter* box = _BoxOfOverseerOrPorter.Get()) box->DoRecycle();
    _BoxOfOverseerOrPorter = nullptr;
    RecycleLatestRewordAiPorter();
}

void Recruitment::RecycleLatestRewordAiPorter()
{
    AIPorter* porter = LatestRewordBoxAIPorter.Get();
    // Forgotten first, so a repeated call finds no porter and returns.
    LatestRewordBoxAIPorter = nullptr;
    if (!porter || porter->recyled) return;
    engine::Tweens::Kill(porter->GetTransform());
    // The claim and the carried goods are given up before the porter is recycled, so neither stays
    // with it.
    porter->ReleaseClaim();
    porter->ClearItems();
    porter->DoRecycle();
}

// The reward box's porter carries goods to the truck for three minutes, then goes back into the office.
void Recruitment::GrantRewardBoxPorter()
{
    World* gm = world();
    if (!gm) return;
    // The porter of an earlier box leaves first, so that LatestRewordBoxAIPorter can track the new
    // one.
    RecycleLatestRewordAiPorter();
    // Beside the floor's first storage, else at the building.
    const std::vector<GoodsStorage*> storages = gm->Registry().Units<GoodsStorage>();
    // The offset is in the storage's own space, so it turns with the storage. For an unrotated,
    // unscaled storage at (10, 0, 5) the porter stands at (13.06, 0, 4.56).
    const engine::Vector3 at = !storages.empty()
                                   ? storages.front()->GetTransform().TransformPoint(GrantedOffset)
                                   : GetTransform().GetPosition();
    auto* porter = UnitCreator::Instance().CreateUnit<AIPorter>(StoreUnits::AIPorter, gm->buildingRoot.Get(),
                                                                at, {}, {1, 1, 1}, false, true);
    if (!porter) return;
    porter->IsRewardBoxAiPorter = true;
    porter->InitAIPorter(RewardBoxPorterIndex, true);
    LatestRewordBoxAIPorter = porter;
    const engine::Ref<Recruitment> office(this);
    const engine::Ref<AIPorter> granted(porter);
    engine::TimerService::Options options;
    options.owner = this;
    // Only the porter this grant placed goes back (a later box may have granted another).
    engine::Engine::Current()->Timers().Register(
        porpCreatMenStayTime,
        [office, granted]
        {
            Recruitment* r = office.Get();
            // If the porter was recycled early and none followed, the reference is null and the
            // callback does nothing.
            if (r && granted.Get() && r->LatestRewordBoxAIPorter.Get() == granted.Get())
                r->RecycleLatestRewordAiPorter();
        },
        options);
}

void Recruitment::CreatRewardPropOverseerOrAiPorter(engine::Vector3 position)
{
    // The type is read when the grant is made. A porter ignores `position` and finds its own
    // place; types other than these two grant nothing.
    if (BoxOfOverseerOrPorter::RewardType != ProductSystemRewardDialog::RewardType::Overseer)
    {
        if (BoxOfOverseerOrPorter::RewardType == ProductSystemRewardDialog::RewardType::AIPorter)
            GrantRewardBoxPorter();
        return;
    }
    // A free mega overseer, at the boosted speed, for three minutes; then it goes back into the office.
    RecycleLatestRewordBoxOverseer();
    MegaOverseer* mega = CreatMegaOverseer(0, false, false, false, true);
    if (!mega) return;
    // CreatMegaOverseer has already put the overseer at its fixed spot by the building; this moves
    // it on to the requested position.
    if (engine::NavMeshAgent* agent = mega->navMeshAgentOverseer.Get()) agent->Warp(position);
    mega->GetTransform().SetPosition(position);
    // An earlier grant's timer would otherwise cut the new overseer's 180 seconds short.
    if (CreatRewardPropOverseerTimer) CreatRewardPropOverseerTimer->Cancel();
    const engine::Ref<Recruitment> self(this);
    CreatRewardPropOverseerTimer = Timer(porpCreatMenStayTime,
                                         [self]
                                         {
                                             if (Recruitment* r = self.Get())
                                                 r->RecycleLatestRewordBoxOverseer();
                                         });
}

} // namespace Quindle
