// The porter platform's offers, its ring, its purchases and its cash floor.
#include "game/world/agents/aiporter/AiPorterPlatform.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/economy/MathTool.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/MilestoneEvents.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/player/Boss.h"
#include "game/world/stores/StoreRows.h"

namespace Quindle
{

namespace
{
// Runs a purchase from offer to delivery. FreshView picks the cash floor or the standing pad; the
// floor reports a full payment through its callback, while TriggerEnter runs the ring and FillDone
// then charges diamonds or asks for an advert. Every route passes through RecordDeal, which writes
// the purchase, and then ShowDeal, which clears the pad. RecordDeal sets isMakeDealSuccessRecord,
// which blocks another fill until TriggerExit has started a timer that clears it and calls
// FreshView for the next offer.
constexpr int NewUserGuideStep = 4;
constexpr int HirePorterGuidePoint = 203;

void Show(const engine::Ref<engine::GameObject>& go, bool on)
{
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// The maxed case is tested first, so the step is not read when there is no next upgrade to name.
const char* Placement(RecruitmentProxy::RecruitmentUpgradeType step, bool isMax)
{
    if (isMax) return "success_porter_R";
    switch (step)
    {
    case RecruitmentProxy::RecruitmentUpgradeType::Porter:
        return "success_porter_number_R";
    case RecruitmentProxy::RecruitmentUpgradeType::Capacity:
        return "success_porter_capacity_R";
    case RecruitmentProxy::RecruitmentUpgradeType::Speed:
        return "success_porter_speed_R";
    }
    return "success_porter_R";
}

// Without the proxy the answer is a maxed porter at price 0, so FreshView hides both offers
// instead of showing one that could not be recorded.
RecruitmentProxy::AiPorterUpgardeInfo NextInfo(int id)
{
    RecruitmentProxy* proxy = ProxyManager::Get<RecruitmentProxy>();
    return proxy ? proxy->GetUpgardeNextInfo(id) : RecruitmentProxy::AiPorterUpgardeInfo{true, 0, {}};
}
} // namespace

// ---- The cash floor

void AiPorterPlatformPriceFloor::InitPlatformPriceFloor(int id, std::function<void()> actionSuccess,
                                                        std::int64_t priceValue, std::int64_t paidValue)
{
    aiPorterId = id;
    ActionSuccess = std::move(actionSuccess);
    Init(priceValue, paidValue);
}

// The order matters. The base check runs before isEnough is read, and the save comes before the
// callback: the callback ends in RecordDeal, which sets the stored sum to 0, and saving after it
// would write the old payment back against the next step.
void AiPorterPlatformPriceFloor::CheckEnough()
{
    UnlockItemObject::CheckEnough();
    SaveData();
    if (isEnough && ActionSuccess) ActionSuccess();
}

// Keeps a part payment under the porter's id. FreshPriceCon reads it back as PaidPrice, so 30 paid
// towards a price of 100 is still counted when the floor is set up again.
void AiPorterPlatformPriceFloor::SaveData()
{
    if (RecruitmentProxy* proxy = ProxyManager::Get<RecruitmentProxy>())
        proxy->SavePaidPrice(aiPorterId, static_cast<int>(paid));
}

// ---- The platform

void AiPorterPlatform::OnSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnSpawn(ppm);
    // 0.8 is the resting size. TriggerEnter grows the sign to 1 and TriggerExit shrinks it back,
    // so a reused pad has to start from here whatever size it was left at.
    if (engine::GameObject* ad = AdConObj.Get()) ad->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    // The flag pairs one registration with one removal in OnDeSpawn, so a repeated spawn does not
    // make the handler run twice per purchase.
    if (!m_listening)
    {
        EventManager::Instance().AddEventListener(
            Constant::Event::OnPurchaseSuccess,
            EventManager::EventDelegate::Bind<&AiPorterPlatform::OnPurchaseSuccess>(this));
        m_listening = true;
    }
}

void AiPorterPlatform::OnDeSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnDeSpawn(ppm);
    // A delayed show, refresh or deal must not act on the pad after it has been despawned.
    for (auto* t : {&m_showTimer, &m_refreshTimer, &m_dealTimer})
        if (*t) (*t)->Cancel();
    SetFillZero();
    // The porter goes with its pad. The reference is cleared as well because ShowAiPorter creates
    // nothing while it is set.
    if (AIPorter* porter = AiPorter.Get()) porter->DoRecycle();
    AiPorter.Reset();
    if (m_listening)
        EventManager::Instance().RemoveEventListener(
            Constant::Event::OnPurchaseSuccess,
            EventManager::EventDelegate::Bind<&AiPorterPlatform::OnPurchaseSuccess>(this));
    m_listening = false;
}

// Reads the diamond switch and price again, since a purchase may change them, and leaves a running
// fill and the choice of offer alone.
void AiPorterPlatform::OnPurchaseSuccess(const EventArgList&)
{
    FreshDiamondCon();
}

void AiPorterPlatform::AiPorterPlatformInit(int id)
{
    AiPorterPlatformId = id;
    for (const auto& t : TextMeshName)
        if (engine::TextRenderer2D* text = t.Get()) text->text = "PORTER " + std::to_string(id);
    // The platforms of a floor come up one after another.
    if (engine::Engine* e = engine::Engine::Current())
    {
        // Only the porter is delayed; the offer is drawn at once by FreshView below. The delay
        // grows by 0.05 s per id: id 1 appears after 0.15 s and id 4 after 0.3 s. A repeated init
        // replaces the pending timer.
        if (m_showTimer) m_showTimer->Cancel();
        engine::Ref<AiPorterPlatform> self(this);
        engine::TimerService::Options options;
        options.owner = this;
        m_showTimer = e->Timers().Register(
            static_cast<float>(id) * 0.05f + 0.1f,
            [self]
            {
                if (AiPorterPlatform* p = self.Get()) p->ShowAiPorter();
            },
            options);
    }
    FreshView();
}

void AiPorterPlatform::ShowAiPorter()
{
    // One porter per pad: a later call keeps the one already standing there.
    if (AiPorter) return;
    World* gm = world();
    engine::Transform* at = AiPorterTransf.Get();
    if (!gm) return;
    // Without a marker transform the porter is placed at the pad's own position with zero
    // rotation.
    AIPorter* porter = UnitCreator::Instance().CreateUnit<AIPorter>(
        PorterAssetId, gm->buildingRoot.Get(), at ? at->GetPosition() : GetTransform().GetPosition(),
        at ? at->GetEulerAngles() : engine::Vector3{});
    if (!porter) return;
    AiPorter = porter;
    porter->InitAIPorter(AiPorterPlatformId, false);
}

void AiPorterPlatform::FreshView()
{
    const auto next = NextInfo(AiPorterPlatformId);
    // With nothing left to sell, both offers are hidden and the pad's collider is off, so standing
    // there starts no fill.
    if (next.IsMax)
    {
        Show(AdConObj, false);
        Show(PriceConObj, false);
        SetAdProcessBarActive(false);
    }
    else
        FreshPriceCon(next.Price);
    FreshPlatformCon();
    FreshDiamondCon();
}

// Chooses how the step is paid. A negative price means the standing pad, and the IsAdsAiporter
// test forces the pad for any price. Without that test, 200 goes to the cash floor, as does 0,
// while -50 goes to the pad, where FreshDiamondCon reads it as 50 diamonds.
void AiPorterPlatform::FreshPriceCon(std::int64_t priceValue)
{
    if (priceValue < 0 || ABTestManager::IsAdsAiporter())
    {
        SetFillZero();
        Show(AdConObj, true);
        Show(PriceConObj, false);
        SetAdProcessBarActive(true);
        return;
    }
    Show(AdConObj, false);
    Show(PriceConObj, true);
    // On the cash route the pad's collider is off too, so one step cannot also be bought by
    // standing on the pad.
    SetAdProcessBarActive(false);
    if (AiPorterPlatformPriceFloor* floor = aiPorterPlatformPriceFloor.Get())
    {
        RecruitmentProxy* proxy = ProxyManager::Get<RecruitmentProxy>();
        const RecruitmentProxy::AiPorterData* data =
            proxy ? proxy->GetAiPorterData(AiPorterPlatformId) : nullptr;
        // The floor keeps its callback for as long as it likes, so it holds a reference that can
        // be tested and not a bare pointer to the pad.
        engine::Ref<AiPorterPlatform> self(this);
        floor->InitPlatformPriceFloor(
            AiPorterPlatformId,
            [self]
            {
                if (AiPorterPlatform* p = self.Get()) p->MakeDeal(0);
            },
            priceValue, data ? data->PaidPrice : 0);
    }
}

// At most one sign shows. Unlocked with cart 0 and shoes 0 shows the capacity sign, cart 1 with
// shoes 0 shows the shoes sign, and cart 1 with shoes 1 shows neither. A missing record hides
// both.
void AiPorterPlatform::FreshPlatformCon()
{
    RecruitmentProxy* proxy = ProxyManager::Get<RecruitmentProxy>();
    const RecruitmentProxy::AiPorterData* data = proxy ? proxy->GetAiPorterData(AiPorterPlatformId) : nullptr;
    Show(CapacityConObj, data && !data->IsLock && data->PushCartLevel == 0);
    Show(ShoesConObj, data && data->PushCartLevel > 0 && data->ShoesLevel == 0);
}

void AiPorterPlatform::FreshDiamondCon()
{
    isPayDiamondReplace = ABTestManager::IsPayDiamondReplace();
    Show(AdNormalConObj, !isPayDiamondReplace);
    Show(AdChangeDiamondConObj, isPayDiamondReplace);
    if (!isPayDiamondReplace) return;
    if (engine::FillRenderer* ring = fillpercentageRender.Get())
        ring->color = engine::Color::FromBytes(0xDD, 0x75, 0xFF);
    // Prices for the pad are stored as negatives, hence the absolute value. The number is kept
    // because FillDone spends this same field, so the player is charged what the sign showed.
    payDiamondNum = static_cast<int>(std::llabs(NextInfo(AiPorterPlatformId).Price));
    if (engine::TextRenderer2D* text = DiamondTxt.Get()) text->text = std::to_string(payDiamondNum);
}

// Ring and collider switch together, so a hidden ring cannot be filled. ShowDeal is the exception
// and turns the collider back on afterwards.
void AiPorterPlatform::SetAdProcessBarActive(bool isTrue)
{
    if (engine::FillRenderer* ring = fillpercentageRender.Get()) ring->GetGameObject().SetActive(isTrue);
    if (engine::Collider* pad = padCollider.Get()) pad->SetEnabled(isTrue);
}

void AiPorterPlatform::SetFillZero()
{
    // The tween is killed before the angle is reset. Left alive, it would write its own angle
    // again and on completion call FillDone for a player who has already left.
    m_fill.Kill();
    if (engine::FillRenderer* ring = fillpercentageRender.Get())
        ring->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, 0);
}

// The ring turns from 0 to 360 degrees at an even rate over FillSeconds, so with 1 second it
// stands at 90 degrees after 0.25 s. Completion is what buys, so a pad without a ring cannot sell
// by standing.
void AiPorterPlatform::StartADFill()
{
    engine::FillRenderer* ring = fillpercentageRender.Get();
    if (!ring) return;
    ring->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, 0);
    engine::Ref<AiPorterPlatform> self(this);
    m_fill = engine::Tweens::To(
                 [ring] { return ring->GetMaterial().GetFloat(engine::FillRenderer::AngleProperty); },
                 [ring](float v) { ring->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, v); },
                 360.0f, FillSeconds)
                 .SetEase(engine::Ease::Linear)
                 .SetTarget(*ring)
                 .OnComplete(
                     [self]
                     {
                         if (AiPorterPlatform* p = self.Get()) p->FillDone();
                     });
}

void AiPorterPlatform::FillDone()
{
    // Read before the deal is recorded, so the advert placement names the step being bought and
    // not the one after it.
    const auto next = NextInfo(AiPorterPlatformId);
    if (isPayDiamondReplace)
    {
        // The diamonds are taken and the hire written in the one save as the ring fills; the diamonds thrown
        // to the pad only show it, and the pad turns to the hire as they land. A game killed while they fly
        // finds the hire made and paid for. A player short of them is refused, and the refusal opens the
        // store.
        if (!Rewards::TrySpend(Currency::Diamonds, payDiamondNum, DiamondTransferType::Daoju,
                               [this] { RecordDeal(2); }))
            return;
        if (World* gm = world())
            if (Boss* boss = gm->boss()) boss->ThrowSomeDiamondsTo(GetTransform().GetPosition());
        // The timer only delays the display. Without an engine to run it, the hire is shown at
        // once, as it is already recorded.
        if (engine::Engine* e = engine::Engine::Current())
        {
            engine::Ref<AiPorterPlatform> self(this);
            engine::TimerService::Options options;
            options.owner = this;
            m_dealTimer = e->Timers().Register(
                DiamondsFlightSeconds,
                [self]
                {
                    if (AiPorterPlatform* p = self.Get()) p->ShowDeal();
                },
                options);
        }
        else
            ShowDeal();
        return;
    }
    // Only the reward callback makes the deal, so an advert that ends without a reward changes
    // nothing. The callback may come much later, so the pad is looked up again through its
    // reference.
    engine::Ref<AiPorterPlatform> self(this);
    if (CPAdManager* ads = CPAdManager::Instance())
        ads->ShowRewardedAD(Placement(next._RecruitmentUpgradeType, next.IsMax), {}, {}, {},
                            [self](const std::string&, const sdk::ads::Reward&)
                            {
                                if (AiPorterPlatform* p = self.Get()) p->MakeDeal(1);
                            },
                            {});
}

// For the cash and advert routes, where writing and showing happen together. The diamond route
// calls the two halves apart, with the flight between them.
void AiPorterPlatform::MakeDeal(int lockType)
{
    RecordDeal(lockType);
    ShowDeal();
}

// Writes one purchase without touching what the pad displays. lockType tells how it was paid: 0
// cash, 1 advert, 2 diamonds. Without the proxy nothing is recorded and the pad is not blocked.
void AiPorterPlatform::RecordDeal(int lockType)
{
    RecruitmentProxy* proxy = ProxyManager::Get<RecruitmentProxy>();
    if (!proxy) return;
    // Taken before UpgardeSuccess moves the porter on, so the analytics and milestones describe
    // the step just bought.
    const auto next = proxy->GetUpgardeNextInfo(AiPorterPlatformId);
    AnalyticsEvents::RecordPorterUpShow();
    AnalyticsEvents::RecordPorterUpClick(AiPorterPlatformId, static_cast<int>(next._RecruitmentUpgradeType),
                                         1, lockType);
    if (next._RecruitmentUpgradeType == RecruitmentProxy::RecruitmentUpgradeType::Porter)
    {
        MilestoneEvents::RecordPorterUnlockMilestone();
        if (StoreRows::WorldLevel() == 2) GuideTargets::RemovePoint(HirePorterGuidePoint);
    }
    else
        MilestoneEvents::RecordPorterUpgradeMilestone();
    proxy->UpgardeSuccess(AiPorterPlatformId);
    GuideProgress::Instance().NextGuide(NewUserGuideStep);
    // The pad takes no second fill from here: the next offer waits for the player to step off.
    isMakeDealSuccessRecord = true;
    // CheckEnough has just saved the full payment for this step; left there, it would count
    // towards the price of the next one.
    if (lockType == 0) proxy->SavePaidPrice(AiPorterPlatformId, 0);
}

// Takes the offers off the pad and lets the porter put on what was bought. It reads the purchase
// from what RecordDeal has written, so it must run after it.
void AiPorterPlatform::ShowDeal()
{
    if (AIPorter* porter = AiPorter.Get()) porter->RefreshAiPorterUpgrade();
    SetFillZero();
    SetAdProcessBarActive(false);
    Show(AdConObj, false);
    Show(PriceConObj, false);
    // The pad's volume stays on so that the player's leaving is seen; the next offer waits for it.
    if (engine::Collider* pad = padCollider.Get()) pad->SetEnabled(true);
    Show(CapacityConObj, false);
    Show(ShoesConObj, false);
}

// Only the boss starts a fill, and not while a finished deal still waits for him to step off.
void AiPorterPlatform::TriggerEnter(engine::Collider& other)
{
    if (!Boss::Of(other) || isMakeDealSuccessRecord) return;
    if (engine::GameObject* ad = AdConObj.Get()) engine::DOScale(ad->GetTransform(), 1.0f, 0.5f);
    StartADFill();
}

void AiPorterPlatform::TriggerExit(engine::Collider& other)
{
    if (!Boss::Of(other)) return;
    // Leaving early loses all progress: a ring at 270 degrees starts from 0 on the next visit.
    SetFillZero();
    if (engine::GameObject* ad = AdConObj.Get()) engine::DOScale(ad->GetTransform(), 0.8f, 0.5f);
    // Without a deal the same offer still stands, so there is nothing to refresh.
    if (!isMakeDealSuccessRecord) return;
    if (engine::Engine* e = engine::Engine::Current())
    {
        // Stepping on and off again during the wait starts the delay afresh, so a single refresh
        // follows the last exit.
        if (m_refreshTimer) m_refreshTimer->Cancel();
        engine::Ref<AiPorterPlatform> self(this);
        engine::TimerService::Options options;
        options.owner = this;
        m_refreshTimer = e->Timers().Register(
            NextOfferDelay,
            [self]
            {
                AiPorterPlatform* p = self.Get();
                if (!p) return;
                // The flag is cleared together with the new offer, so no fill can start in the gap
                // while the pad is still empty.
                p->isMakeDealSuccessRecord = false;
                p->FreshView();
            },
            options);
    }
}

} // namespace Quindle
