// The overseer platform: its overseer, its ring and the ways a launch is paid.
#include "game/world/agents/overseer/OverseerPlatform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/MilestoneEvents.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

namespace
{
// Runs a pad from spawn to launch and back. Spawning delays the overseer and the ring; once both
// are there, the player stepping on starts the ring's tween, and its end calls Activate, which
// picks the free, advert or diamond way. All three ways meet in OverseerStart, which hides the
// ring and sends the overseer out with a callback that shows it again. The launch flag is kept in
// the settings under one key, so all pads share it, while the pending advert and the choice of
// diamonds are held per pad. Without a user the level counts as 1.
int Level()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}
} // namespace

bool OverseerPlatform::IsOverseerHadPassAd()
{
    return ProxyManager::Settings().GetBool(HadPassAdKey, false);
}

void OverseerPlatform::SetIsOverseerHadPassAd(bool value)
{
    // Once true it stays true.
    if (!IsOverseerHadPassAd()) ProxyManager::Settings().SetBool(HadPassAdKey, value);
}

// The delegate is bound once here, so OnSpawn and OnDeSpawn add and remove the same one.
void OverseerPlatform::OnInit(PrefabPoolManager& ppm)
{
    TUnit::OnInit(ppm);
    m_purchase = EventManager::EventDelegate::Bind<&OverseerPlatform::FreshDiamondCon>(this);
}

// Units are pooled, so the angle, the rotation and the pending advert of an earlier use are reset
// here. Ring and collider stay off for 0.51 s, until the overseer exists, so the player can't
// start a fill before that.
void OverseerPlatform::OnSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnSpawn(ppm);
    SetAngle(0);
    GetTransform().SetLocalRotation(engine::Quaternion::identity());
    SetAdProcessBarActive(false);
    m_adPending = false;
    // The callback holds a Ref and checks it, since the pad may be gone when the timer fires.
    const engine::Ref<OverseerPlatform> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    delayCreatOverseerTimer = engine::Engine::Current()->Timers().Register(
        0.51f,
        [self]
        {
            OverseerPlatform* p = self.Get();
            if (!p) return;
            p->GetTransform().SetLocalRotation(engine::Quaternion::identity());
            p->ShowOverSeer();
            p->SetAdProcessBarActive(true);
        },
        options);
    EventManager::Instance().AddEventListener(Constant::Event::OnPurchaseSuccess, m_purchase);
}

// The overseer goes back to the pool with its pad. The timer and the tween must stop as well: a
// late timer would put an overseer on a recycled pad, and a finished tween would still call
// Activate.
void OverseerPlatform::OnDeSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnDeSpawn(ppm);
    if (Overseer* o = overseer.Get()) o->DoRecycle();
    overseer.Reset();
    if (delayCreatOverseerTimer) delayCreatOverseerTimer->Cancel();
    delayCreatOverseerTimer.reset();
    m_fill.Kill();
    EventManager::Instance().RemoveEventListener(Constant::Event::OnPurchaseSuccess, m_purchase);
}

// Does nothing while an overseer is held, so a second call can't put two on the pad.
void OverseerPlatform::ShowOverSeer()
{
    if (overseer) return;
    overseer = UnitCreator::Instance().CreateUnit<Overseer>(
        Overseer::AssetId, &GetTransform(), GetTransform().GetPosition(), {}, {1, 1, 1}, false, false);
    if (Overseer* o = overseer.Get()) o->InitOverseer();
}

// Ring and collider are switched together, so a hidden ring can't be filled. Showing them also
// refreshes the price signs, as the launch may have become paid in the meantime.
void OverseerPlatform::SetAdProcessBarActive(bool isTrue)
{
    if (engine::FillRenderer* ring = fillpercentageRender.Get()) ring->GetGameObject().SetActive(isTrue);
    if (engine::Collider* c = GetComponent<engine::Collider>()) c->SetEnabled(isTrue);
    if (isTrue) FreshAdOrFreeCon(false);
}

// Exactly one of the free and advert signs shows. FreshDiamondCon then chooses what the advert
// sign holds.
void OverseerPlatform::FreshAdOrFreeCon(bool)
{
    const bool free = IsFreeToOverseer();
    if (engine::GameObject* g = freeConObj.Get()) g->SetActive(free);
    if (engine::GameObject* g = adConObj.Get()) g->SetActive(!free);
    FreshDiamondCon();
    // On the second floor the pad shows once the guide has led the player to it.
    if (Level() == 2)
    {
        const float s = GuideProgress::IsHadGuidedToOverseer() ? 1.0f : 0.0f;
        GetTransform().SetLocalScale({s, s, s});
    }
}

// Also the handler of OnPurchaseSuccess, so a purchase turns the pad from adverts to diamonds at
// once. Activate reads the flag stored here and doesn't ask again, so the price taken is the one
// the signs show.
void OverseerPlatform::FreshDiamondCon(const EventArgList&)
{
    isPayDiamondReplace = ABTestManager::IsPayDiamondReplace();
    if (engine::GameObject* g = AdNormalConObj.Get()) g->SetActive(!isPayDiamondReplace);
    if (engine::GameObject* g = AdChangeDiamondConObj.Get()) g->SetActive(isPayDiamondReplace);
    if (engine::FillRenderer* ring = fillpercentageRender.Get())
        ring->color = isPayDiamondReplace ? engine::Color::FromBytes(0xDD, 0x75, 0xFF)
                                          : engine::Color::FromBytes(0, 0xFF, 0);
}

// Two separate grounds: no launch had yet on level 3 or above, or a first free use granted by the
// test settings. On level 2 only the second can apply.
bool OverseerPlatform::IsFreeToOverseer() const
{
    if (!IsOverseerHadPassAd() && Level() > 2) return true;
    return ABTestManager::GetIsRewardPropFirstFree(RewardPropFirstFreeType::OverseerActivate);
}

// False without an overseer too, so a pad still waiting for its timer neither fills nor launches.
bool OverseerPlatform::OverseerWaiting() const
{
    const Overseer* o = overseer.Get();
    return o && o->OverseerCurrentState() == OverseerState::OverseerWait;
}

void OverseerPlatform::SetAngle(float degrees)
{
    if (engine::FillRenderer* ring = fillpercentageRender.Get())
        ring->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, degrees);
}

void OverseerPlatform::TriggerEnter(engine::Collider& other)
{
    if (Boss::Of(other)) StartFill();
}

// Stepping off cancels the fill only while the overseer still waits; after a launch OverseerStart
// has already ended it.
void OverseerPlatform::TriggerExit(engine::Collider& other)
{
    if (Boss::Of(other) && OverseerWaiting()) EndFill();
}

// Refused while an advert is pending, so stepping off and on again can't ask for a second one.
void OverseerPlatform::StartFill()
{
    if (!OverseerWaiting() || m_adPending) return;
    SetAngle(0);
    // An older tween must be stopped first, or two would write the same angle and both could reach
    // Activate.
    m_fill.Kill();
    const engine::Ref<OverseerPlatform> self(this);
    // Linear over FillSeconds: after 0.5 s the ring stands at 180 degrees, and at 360 the launch
    // is tried.
    m_fill = engine::Tweens::Float(0, 360, FillSeconds,
                                   [self](float v)
                                   {
                                       if (OverseerPlatform* p = self.Get()) p->SetAngle(v);
                                   })
                 .SetEase(engine::Ease::Linear)
                 .OnComplete(
                     [self]
                     {
                         if (OverseerPlatform* p = self.Get()) p->Activate();
                     });
}

void OverseerPlatform::EndFill()
{
    m_fill.Kill();
    SetAngle(0);
    if (Overseer* o = overseer.Get()) o->HideSelfFillObj();
}

void OverseerPlatform::Activate()
{
    // An overseer with no working belt would stand on the pad for its whole time: nothing is paid or
    // counted, and the pad waits for the player to step on again.
    if (!Overseer::AnyBeltToServe(world()))
    {
        EndFill();
        return;
    }
    // The free way skips RecordLaunch, so it neither records the unlock nor sets the double
    // revenue flag.
    if (IsFreeToOverseer())
    {
        OverseerStart();
        SetIsOverseerHadPassAd(true);
        ABTestManager::SetRewardPropFirstFreeDone(RewardPropFirstFreeType::OverseerActivate);
        // The launch flag is shared, so the pads of all clerks must redraw their signs; otherwise
        // another pad would go on offering a free launch.
        if (World* gm = world())
            for (SettlementClerk* clerk : LineKinds::Clerks(*gm))
                if (auto* platform = dynamic_cast<OverseerPlatform*>(clerk->OverseerPlatform.Get()))
                    platform->FreshAdOrFreeCon(false);
        return;
    }
    const engine::Ref<OverseerPlatform> self(this);
    if (!isPayDiamondReplace)
    {
        CPAdManager* ads = CPAdManager::Instance();
        if (!ads) return;
        // Set before the call, so that a callback that comes at once can still clear it.
        m_adPending = true;
        const auto done = [self](const std::string&)
        {
            if (OverseerPlatform* p = self.Get()) p->m_adPending = false;
        };
        // Only the advert's reward launches the overseer; a failed or closed one leaves the pad full until
        // the player steps off.
        ads->ShowRewardedAD(
            AdPlacement, {}, {}, done,
            [self](const std::string&, const sdk::ads::Reward&)
            {
                OverseerPlatform* p = self.Get();
                if (!p) return;
                p->m_adPending = false;
                // The player may have stepped off during the advert; the reward counts all the
                // same, as long as this pad's overseer is still waiting.
                if (p->OverseerWaiting()) p->AdSuccessStart(false);
            },
            [self](const std::string&, int)
            {
                if (OverseerPlatform* p = self.Get()) p->m_adPending = false;
            });
        return;
    }
    // The diamonds are taken and the launch written (its record, the pad's first launch had) in the one save
    // as the ring fills; the diamonds thrown to the pad only show it, and the overseer sets out as they land.
    // A player short of them is refused, and the refusal opens the store.
    if (!Rewards::TrySpend(Currency::Diamonds, DiamondPrice, DiamondTransferType::Overseer,
                           [] { RecordLaunch(true); }))
        return;
    if (World* gm = world())
        if (Boss* boss = gm->boss()) boss->ThrowSomeDiamondsTo(GetTransform().GetPosition());
    engine::TimerService::Options options;
    options.owner = this;
    // The overseer still waits during the flight, so stepping off and on again can start a new
    // fill. It needs 1 s against the flight's 0.5 s, and OverseerStart ends it before it could
    // charge again; keep DiamondsFlightSeconds below FillSeconds.
    engine::Engine::Current()->Timers().Register(
        DiamondsFlightSeconds,
        [self]
        {
            if (OverseerPlatform* p = self.Get()) p->OverseerStart();
        },
        options);
}

// Static, as the diamond payment runs it inside the spending step, before this pad's overseer sets
// out.
void OverseerPlatform::RecordLaunch(bool isUseDiamond)
{
    AnalyticsEvents::RecordOverseerUnlock(isUseDiamond);
    SetIsOverseerHadPassAd(true);
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        props->shouldShowDoubleRevenueNextTime = true;
}

void OverseerPlatform::AdSuccessStart(bool isUseDiamond)
{
    RecordLaunch(isUseDiamond);
    OverseerStart();
}

// Common end of the free, advert and diamond ways; whatever has to happen at each launch belongs
// here. Ring and collider stay off until the callback given to OverseerLaunch shows them again.
void OverseerPlatform::OverseerStart()
{
    EndFill();
    SetAdProcessBarActive(false);
    if (Overseer* o = overseer.Get())
    {
        const engine::Ref<OverseerPlatform> self(this);
        o->OverseerLaunch(LaunchSeconds,
                          [self]
                          {
                              if (OverseerPlatform* p = self.Get()) p->SetAdProcessBarActive(true);
                          });
    }
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        props->RegistRewardedPropsEvent(RewardedPropsEventType::OverseerActivate);
    MilestoneEvents::RecordOverseerUnlockMilestone();
    if (Level() == 2) GuideTargets::RemovePoint(202);
}

} // namespace Quindle
