// The go-up lift's lock, price and the last floor's coming-soon state.
#include "game/world/lifts/LiftBase.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/LevelPassTimerHelper.h"
#include "game/economy/MathTool.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/World.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"
#include "game/world/player/Joystick.h"
#include "game/world/widgets/ItemCountUI.h"

namespace Quindle
{

namespace
{
// Runs a floor's go-up lift from locked, to payable, to paid. Init reads the price and the payment
// so far, tests the required items and, while some are missing, listens for unlocks until
// OnUnlockAnItem opens the spot. CheckEnough leads to CheckSuccess, which on the first full
// payment starts a timer that calls GoToNextFloor or, on the last floor, ShowComingSoon. The ride
// ends with an animation event, which leads to OnFinishGoUp and the next level. The lock,
// listening and success flags carry the state between these steps.
int FloorLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

void Show(const engine::Ref<engine::Transform>& t, bool on)
{
    if (engine::Transform* x = t.Get()) x->GetGameObject().SetActive(on);
}
} // namespace

void LiftBase::Start()
{
    Init();
}

void LiftBase::OnDestroy()
{
    // The flag mirrors the registration, so a lift that was never locked, or has unlocked since,
    // has nothing to remove. A listener left behind would be called on a destroyed lift.
    if (m_listening)
        EventManager::Instance().RemoveEventListener(
            Constant::Event::OnUnlockAnItem,
            EventManager::EventDelegate::Bind<&LiftBase::OnUnlockAnItem>(this));
    m_listening = false;
}

void LiftBase::SetFrameAlpha(float alpha)
{
    for (const auto& ref : liftFrame)
        if (engine::Renderer2D* r = ref.Get())
            if (engine::Color* c = r->Tint()) c->a = alpha;
}

void LiftBase::ShowCounter(bool show)
{
    if (ItemCountUI* label = countUI.Get()) label->GetGameObject().SetActive(show);
}

void LiftBase::RefreshUnlockLiftCashCount()
{
    World* gm = world();
    const LevelConfig* config = gm ? gm->currentLevelConfig() : nullptr;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const std::int64_t cost = config ? config->SuccessItemCount : 0;
    std::int64_t paidSoFar = 0;
    if (user)
    {
        const auto& paidList = user->AllLevelSuccessPaid();
        // The lift that leaves floor n keeps its payment at entry n.
        const int index = FloorLevel();
        // A list too short for this floor counts as nothing paid: on floor 3 with entries 0 to 2,
        // index 3 fails the test and paidSoFar stays 0.
        if (index >= 0 && index < static_cast<int>(paidList.size()))
            paidSoFar = paidList[static_cast<std::size_t>(index)];
    }
    UnlockItemObject::Init(cost, paidSoFar);
}

// Works out isLocking afresh on each call. Each id in LiftUnlockCondition must be among the
// unlocked items: with conditions 5 and 9 and only 5 unlocked, the lift stays locked. A missing
// unlocked list counts as empty, while an empty condition list, or no config or proxy, leaves the
// lift unlocked.
bool LiftBase::CheckLocking()
{
    World* gm = world();
    const LevelConfig* config = gm ? gm->currentLevelConfig() : nullptr;
    const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
    isLocking = false;
    if (config && proxy)
    {
        const auto& unlocked = proxy->buildingModel().UnlockedItemIds;
        for (int id : config->LiftUnlockCondition)
            if (!unlocked || std::find(unlocked->begin(), unlocked->end(), id) == unlocked->end())
                isLocking = true;
    }
    return isLocking;
}

void LiftBase::Init()
{
    RefreshUnlockLiftCashCount();
    CheckLocking();
    Show(lockIcon, isLocking);
    ShowCounter(!isLocking);
    if (engine::Collider* c = liftCollider.Get()) c->SetEnabled(!isLocking);
    // The flag keeps a repeated Init from registering the same listener twice.
    if (isLocking && !m_listening)
    {
        EventManager::Instance().AddEventListener(
            Constant::Event::OnUnlockAnItem,
            EventManager::EventDelegate::Bind<&LiftBase::OnUnlockAnItem>(this));
        m_listening = true;
    }
    SetFrameAlpha(0.5f);
    // Has to follow the lines that set the collider and counter from the lock, because the
    // coming-soon state switches both off again. With 10 floors it takes the saved setting and
    // floor 10 or above.
    CheckHasUnlockedLiftInTheLastLevel(
        ProxyManager::Settings().GetBool(Constant::Setting::HasUnlockedLiftInTheLastLevel) &&
        FloorLevel() >= LevelConfig::LevelCount());
    if (World* gm = world()) gm->goUpLift = this;
    InitFloor();
}

void LiftBase::OnUnlockAnItem(const EventArgList&)
{
    // isLocking changes here at once, but the collider opens only when the animation below has
    // ended.
    if (CheckLocking()) return;
    EventManager::Instance().RemoveEventListener(
        Constant::Event::OnUnlockAnItem, EventManager::EventDelegate::Bind<&LiftBase::OnUnlockAnItem>(this));
    m_listening = false;
    ItemCountUI* label = countUI.Get();
    if (label)
    {
        label->GetGameObject().SetActive(true);
        // Starting from zero lets the counter grow to 0.8 while the lock shrinks. With both
        // present there is a 1 second pause, then 0.5 seconds of scaling, and the callback comes
        // at 1.5 seconds.
        label->GetTransform().SetLocalScale({0, 0, 0});
    }
    engine::Ref<LiftBase> self(this);
    engine::Sequence seq = engine::Tweens::Sequence();
    seq.AppendInterval(1);
    if (engine::Transform* lock = lockIcon.Get()) seq.Append(engine::DOScale(*lock, 0, 0.5f));
    if (label) seq.Join(engine::DOScale(label->GetTransform(), 0.8f, 0.5f));
    seq.AppendCallback(
        [self]
        {
            LiftBase* lift = self.Get();
            if (!lift) return;
            WorldSound::Play(UnlockChimeSoundId);
            Show(lift->lockIcon, false);
            if (engine::Collider* c = lift->liftCollider.Get()) c->SetEnabled(true);
            GuideProgress::Instance().CheckGuideToLift();
        });
    seq.SetTarget(GetTransform());
}

void LiftBase::SaveData()
{
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (!user) return;
    // Saves under the same floor level that RefreshUnlockLiftCashCount uses as its index.
    user->SetLiftPaid(FloorLevel(), paid);
}

void LiftBase::CheckEnough()
{
    UnlockItemObject::CheckEnough();
    CheckSuccess();
}

void LiftBase::CheckSuccess()
{
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (user) user->SaveLevelSuccessPaid();
    // The payment is saved on each call, but m_successDone lets the settlement and the timer below
    // happen only once for this lift.
    if (!isEnough || m_successDone) return;
    m_successDone = true;
    // The pass time has to be recorded before the next line clears it.
    AnalyticsEvents::RecordGameSettlement(LevelPassTimerHelper::LevelPassTimeRecord());
    LevelPassTimerHelper::SetLevelPassTimeRecord(0);
    AnalyticsEvents::RecordFirstDayLevelMilestone();
    const int level = FloorLevel();
    engine::Ref<LiftBase> self(this);
    // With 10 floors, floor 9 rides on after 0.8 seconds, while floor 10 turns to coming soon
    // instead.
    if (level < LevelConfig::LevelCount())
        engine::Engine::Current()->Timers().Register(GoSeconds,
                                                     [self]
                                                     {
                                                         if (LiftBase* lift = self.Get())
                                                             lift->GoToNextFloor();
                                                     });
    else
        engine::Engine::Current()->Timers().Register(
            GoSeconds,
            [self]
            {
                // Saved even when the lift is gone by now, so that a later Init on the last floor
                // restores the coming-soon state.
                ProxyManager::Settings().SetBool(Constant::Setting::HasUnlockedLiftInTheLastLevel, true);
                if (LiftBase* lift = self.Get()) lift->ShowComingSoon();
            });
    if (level == 2) GuideProgress::TryDoneTaskGuide(211);
}

void LiftBase::CheckHasUnlockedLiftInTheLastLevel(bool check)
{
    SetFrameAlpha(check ? 1.0f : 0.5f);
    // Without the check the model is scaled to nothing; GoToNextFloor or ShowComingSoon grows it
    // back once the lift is paid.
    if (engine::Transform* model = parent.Get())
        model->SetLocalScale(check ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
    if (check)
    {
        if (engine::Collider* c = liftCollider.Get()) c->SetEnabled(false);
        ShowCounter(false);
    }
    Show(ComingSoonBox, check);
    if (engine::Collider* c = comingSoonCollider.Get()) c->GetGameObject().SetActive(check);
}

// Reaches the same state as a true check, but in play: the model grows over 0.3 seconds,
// overshooting a little, instead of appearing at once.
void LiftBase::ShowComingSoon()
{
    ShowCounter(false);
    if (engine::Transform* model = parent.Get())
        engine::DOScale(*model, 1, 0.3f).SetEase(engine::Ease::OutBack);
    SetFrameAlpha(1);
    if (engine::Collider* c = liftCollider.Get()) c->SetEnabled(false);
    Show(ComingSoonBox, true);
    if (engine::Collider* c = comingSoonCollider.Get()) c->GetGameObject().SetActive(true);
}

// The shared start of a ride: it empties the character's items, stops the joystick's movement and
// opens the doors. The walk into the cabin is left to an override, as in Lift.
void LiftBase::GoToNextFloor()
{
    World* gm = world();
    if (gm)
        if (Boss* boss = gm->boss()) boss->ClearItems();
    if (gm) gm->SetGameState(GameState::Success);
    ShowCounter(false);
    SetFrameAlpha(1);
    if (Joystick* joystick = Joystick::Existing()) joystick->StopBossMoving();
    if (engine::Transform* model = parent.Get()) engine::DOScale(*model, 1, 0.3f);
    if (engine::Animator* a = animator.Get()) a->Play("DoorOpen");
}

void LiftBase::OnFinishGoUp()
{
    // Passing true leaves raising the level to the world; UpDownLift sets its level itself and
    // passes false.
    if (World* gm = world()) gm->EnterNewLevel(true);
}

void LiftBase::OnAnimationEvent(const engine::AnimationEvent& e)
{
    if (e.function == "OnFinishGoUp")
    {
        // Entering the next floor tears this one down: after this step, not inside the animator's.
        engine::Ref<LiftBase> self(this);
        engine::Engine::Current()->Timers().Register(0,
                                                     [self]
                                                     {
                                                         if (LiftBase* lift = self.Get())
                                                             lift->OnFinishGoUp();
                                                     });
    }
}

} // namespace Quindle
