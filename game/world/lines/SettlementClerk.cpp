// The settlement: unloading onto the truck, payment, the truck's trips, the boxes and the colours.
#include "game/world/lines/SettlementClerk.h"
#include "game/economy/Rewards.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/ProxyManager.h"
#include "game/core/VibrateManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/LevelPassTimerHelper.h"
#include "game/economy/UserProxy.h"
#include "game/resources/EffectBase.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/CashBoxOffer.h"
#include "game/world/kernel/CashBoxSpot.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/CBeltLevUpFloor.h"
#include "game/world/lines/Treasury.h"
#include "game/world/media/SoundManager.h"
#include "game/world/media/WorldSound.h"
#include "game/world/pads/VectorTool.h"
#include "game/world/player/Boss.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/PlayerBuffHelper.h"
#include "game/world/player/ReceiveItem.h"

namespace Quindle
{

namespace
{
// A missing user proxy counts as level 1, so the features here that need a higher level stay off
// until the user data exists.
int UserLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

RewardedPropsManager* Props()
{
    return RewardedPropsManager::HasInstance() ? RewardedPropsManager::Instance() : nullptr;
}

// A missing props manager reads as an inactive prop, so callers need no null test of their own.
bool PropActive(RewardedPropsEventType type)
{
    RewardedPropsManager* props = Props();
    return props && props->IsRewardedPropsEventActive(type);
}

void Show(const engine::Ref<engine::Transform>& t, bool on)
{
    if (engine::Transform* x = t.Get()) x->GetGameObject().SetActive(on);
}

// Blends to the named state over a fixed 0.1 s. An empty reference is skipped, so a settlement
// without that animator still runs its logic.
void CrossFade(const engine::Ref<engine::Animator>& a, const char* state)
{
    if (engine::Animator* anim = a.Get()) anim->CrossFadeInFixedTime(state, 0.1f);
}
} // namespace

// ---- Life

float SettlementClerk::BoxOfCashAutoCD() const
{
    return ABTestManager::IsBossOfCashNewTimeV339() ? 45.0f : 60.0f;
}

void SettlementClerk::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    Building::Init(data, placement);
    // The animator is read from the truck's own object and replaces whatever the field held. The
    // truck methods then drive it through CrossFade.
    if (engine::Transform* truck = Truck.Get())
        CarAnimator = truck->GetGameObject().GetComponent<engine::Animator>();
    if (Treasury* t = treasury.Get()) t->Init(*this, 0);
    if (UserLevel() > 3) RegisterBoxOfDiamonds();
    // The overseer hiring platform stands by the counter from the second level on.
    ShowOverseerPlatform();
}

// Hands the props manager a callback that puts the diamond box beside the clerk each time the
// interval event fires. The event outlives this call, so OnDeSpawn has to unregister it.
void SettlementClerk::RegisterBoxOfDiamonds()
{
    RewardedPropsManager* props = Props();
    if (!props) return;
    // The callback holds a reference rather than a raw pointer and looks both the clerk and the
    // manager up again, because either may be gone by the time it fires.
    engine::Ref<SettlementClerk> self(this);
    props->RegistRewardedPropsEvent(
        RewardedPropsEventType::BoxOfDiamondShowInterval, {},
        [self]
        {
            SettlementClerk* clerk = self.Get();
            RewardedPropsManager* p = Props();
            if (!clerk || !p) return;
            p->isShowingBoxOfDiamond = true;
            // The box moves from z 1 to z 3.5 while the double revenue prop is showing, so the two
            // do not stand on the same ground.
            const engine::Vector3 at = PropActive(RewardedPropsEventType::DoubleRevenuePropShow)
                                           ? engine::Vector3{5.5f, 0, 3.5f}
                                           : engine::Vector3{5.5f, 0, 1};
            UnitCreator::Instance().CreateUnit(BoxOfDiamondAssetId, &clerk->GetTransform(), at, {}, {1, 1, 1},
                                               true);
        });
}

// Brings a pooled settlement back to a fresh state: no goods, truck parked, cash countdown full,
// trips at zero. TruckReset is virtual, so a variant's own truck fields must be set before this
// runs.
void SettlementClerk::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    StopAllRoutines();
    FilledItems.clear();
    TruckReset();
    SetCarAndPieceColor();
    // StopAllRoutines can cut Unload off during its wait, before it opens the gate again. Without
    // this line such a settlement would come back from the pool refusing all goods.
    isCanSpaceFillingItem = true;
    AutoCashAppearTime = BoxOfCashAutoCD();
    isShowCash = false;
    m_trips = 0;
}

// Gives back the units this settlement had made. Each is recycled before its reference is reset,
// because the reference is what reaches it. The emptied references also let ShowOverseerPlatform
// build a new pair later.
void SettlementClerk::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    if (TUnit* p = OverseerPlatform.Get()) p->DoRecycle();
    if (TUnit* l = overseerLeader.Get()) l->DoRecycle();
    OverseerPlatform.Reset();
    overseerLeader.Reset();
    if (RewardedPropsManager* props = Props())
        props->UnregistRewardedPropsEvent(RewardedPropsEventType::BoxOfDiamondShowInterval);
    if (WaitCreatOverseerLeaderTimer) WaitCreatOverseerLeaderTimer->Cancel();
    WaitCreatOverseerLeaderTimer.reset();
    RecycleParcels();
    if (TUnit* box = unitCash.Get()) box->DoRecycle();
    unitCash.Reset();
}

void SettlementClerk::OnEnable()
{
    Building::OnEnable();
    World* gm = world();
    // The double-gold spot shows only if the world has its main form and a double revenue port,
    // the doubling is not already running, and the player is above level 1.
    const bool offered = gm && gm->mainform && gm->DoubleRevenue();
    ShowOrHideDoubleGoldFloor(offered && !PropActive(RewardedPropsEventType::DoubleRevenue) &&
                              UserLevel() > 1);
}

// Can be called repeatedly: an existing platform ends the call at once. The leader is therefore
// made only in the same call that makes the platform, and a missing born point leaves both unmade.
void SettlementClerk::ShowOverseerPlatform()
{
    UnitCreator& creator = UnitCreator::Instance();
    if (UserLevel() <= 1 || OverseerPlatform || !creator.CanMake(MadeUnit::OverseerPlatform)) return;
    engine::Transform* born = OverseerBornPoint.Get();
    if (!born) return;
    // The pad and its leader at their points (placed there, so they follow a settlement still on its way
    // to its place, and the pad's volume stands where it shows).
    OverseerPlatform = creator.Make(MadeUnit::OverseerPlatform, born, {});
    // Its leader beside it, whose screen upgrades the overseers.
    if (engine::Transform* at = OverseerLeaderPoint.Get();
        at && !overseerLeader && creator.CanMake(MadeUnit::OverseerLeader))
        overseerLeader = creator.Make(MadeUnit::OverseerLeader, at, {});
}

// ---- Boxes and spots

void SettlementClerk::ResetAutoCashAppearTime()
{
    AutoCashAppearTime = BoxOfCashAutoCD();
    isShowCash = false;
}

// Acts only while isShowCash is set, so it has to run before ResetAutoCashAppearTime, which clears
// that flag. In the other order the box would be left standing.
void SettlementClerk::RemoveAutoCash()
{
    if (isShowCash)
    {
        if (TUnit* box = unitCash.Get()) box->DoRecycle();
        unitCash.Reset();
        isShowCash = false;
    }
}

void SettlementClerk::ShowOrHideDoubleGoldFloor(bool isshow)
{
    engine::Transform* floor = m_DoubleGoldFloor.Get();
    if (!floor) return;
    // The level is tested again here, so even a call with true keeps the spot hidden at level 1.
    floor->GetGameObject().SetActive(isshow && UserLevel() > 1);
}

void SettlementClerk::ShowOrHideAutoCollectCashObj(bool isshow)
{
    if (Treasury* t = treasury.Get()) t->ShowOrHideAutoCollectCashObj(isshow);
}

// Hides the truck for half a second, then shows it and replays the drive to the counter.
// TruckMoveClerk also recycles the parcels on board, so the truck comes in empty.
void SettlementClerk::PlayGuideAnim()
{
    Show(Truck, false);
    engine::Ref<SettlementClerk> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    if (engine::Engine* e = engine::Engine::Current())
        e->Timers().Register(
            0.5f,
            [self]
            {
                if (SettlementClerk* c = self.Get())
                {
                    Show(c->Truck, true);
                    c->TruckMoveClerk();
                }
            },
            options);
}

engine::Vector3 SettlementClerk::GetAIWorkerFindPoint(int index) const
{
    // Index 1 is the first place; anything at or beyond the number of places (and the guide's 0) is the
    // money marker.
    if (index >= 1 && index < static_cast<int>(AiPorterFindPos.size()))
        if (const engine::Transform* p = AiPorterFindPos[static_cast<std::size_t>(index - 1)].Get())
            return p->GetPosition();
    if (const engine::Transform* marker = PieceMoneyTrasf.Get()) return marker->GetPosition();
    return GetTransform().GetPosition();
}

// Puts one box of cash on free ground near the counter, at most one at a time and from level 2 on.
// The box, unitCash and isShowCash belong together: whoever removes the box must clear the other
// two.
void SettlementClerk::CreateABoxOfCash()
{
    if (UserLevel() < 2 || isShowCash || !ABTestManager::IsPartOfRewardPropsCanShow()) return;
    const engine::Vector3 free = VectorTool::GetEmptyPlaceNearBy(world(), GetTransform(), 3);
    // A zero vector is the answer for no free ground, so nothing is placed on this attempt.
    if (free == engine::Vector3{}) return;
    AnalyticsEvents::RecordCoinAddShow("auto_cd");
    World* gm = world();
    const engine::Transform& me = GetTransform();
    // On the free ground the test found beside the clerk: the spot ahead and to the right of the desk lies
    // off the floor in front of the settlements, where the player cannot walk.
    const engine::Vector3 at = me.GetLocalPosition() + free * 3;
    TUnit* box = UnitCreator::Instance().CreateUnit(BoxOfCashAssetId, gm ? gm->buildingRoot.Get() : nullptr,
                                                    at, {}, {1, 1, 1}, true, true);
    if (!box) return;
    if (auto* cash = dynamic_cast<CashBoxOffer*>(box)) cash->Prepare("auto_cd");
    unitCash = box;
    isShowCash = true;
    engine::Ref<SettlementClerk> self(this);
    // When the event fires, the box is recycled, the full countdown starts again and the other
    // cash spots put theirs away, so all the boxes vanish together.
    if (RewardedPropsManager* props = Props())
        props->RegistRewardedPropsEvent(RewardedPropsEventType::AutoBoxOfCash, {},
                                        [self]
                                        {
                                            SettlementClerk* c = self.Get();
                                            if (!c) return;
                                            if (TUnit* b = c->unitCash.Get()) b->DoRecycle();
                                            c->unitCash.Reset();
                                            c->ResetAutoCashAppearTime();
                                            for (CashBoxSpot* spot : CashBoxSpot::Of(c->world()))
                                                spot->HideBoxOfCash();
                                        });
    // The store puts out its own beside its desk, for as long as this one stays.
    for (CashBoxSpot* spot : CashBoxSpot::Of(gm))
        spot->ShowBoxOfCash();
}

void SettlementClerk::OnUpdate(float delta)
{
    Building::OnUpdate(delta);
    const World* in = world();
    const DoubleRevenuePort* doubleRevenue = in ? in->DoubleRevenue() : nullptr;
    // This only ever hides the spot while the double revenue is in use. Showing it again is left
    // to OnEnable or an outside call.
    if (doubleRevenue && doubleRevenue->InUse(*in)) ShowOrHideDoubleGoldFloor(false);
    AutoCashAppearTime -= delta;
    if (AutoCashAppearTime <= 0)
    {
        CreateABoxOfCash();
        // The countdown restarts whether or not a box was made. An attempt refused for level, lack
        // of ground or a box already standing waits a whole period instead of being retried every
        // frame.
        AutoCashAppearTime = BoxOfCashAutoCD();
    }
}

// ---- Unloading

void SettlementClerk::TriggerEnter(engine::Collider& other)
{
    Building::TriggerEnter(other);
    Boss* boss = Boss::Of(other);
    if (!boss) return;
    if (engine::Transform* marker = PieceMoneyTrasf.Get()) marker->SetLocalScale({1.1f, 1.1f, 1.1f});
    if (!ABTestManager::IsV352RemoveInterStittial())
        if (CPAdManager* ads = CPAdManager::Instance())
            ads->showInterstitialAD("success_sell_product_F", {}, InterstitialValType::ValTypeDefault, false);
    auto& settings = ProxyManager::Settings();
    // The setting defaults to true, so the first visit records the novice step, and storing false
    // keeps later visits from recording it again.
    if (settings.GetBool(FirstPlaceGoodsKey, true))
    {
        AnalyticsEvents::RecordNoviceLevel1(5);
        settings.SetBool(FirstPlaceGoodsKey, false);
    }
    const CarryItemHelper* carry = boss->Carry();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // The first value tells whether he arrived with a full load. It is read on entry, before
    // unloading shrinks the stack; a missing carry helper counts as not full.
    AnalyticsEvents::RecordSaleGoods(carry && carry->resourceCount() >= carry->capacity(),
                                     LevelPassTimerHelper::GetPlayerLifeTime(),
                                     user ? user->userModel().UsingTransport : 0);
}

void SettlementClerk::TriggerExit(engine::Collider& other)
{
    Building::TriggerExit(other);
    if (!Boss::Of(other)) return;
    if (engine::Transform* marker = PieceMoneyTrasf.Get()) marker->SetLocalScale({0.9f, 0.9f, 0.9f});
}

// Takes one item per open gate from whichever carrier is inside. The gate and the parked truck are
// tested before ReduceStackItem, so nothing leaves a carrier's stack that could not be loaded.
void SettlementClerk::TriggerStay(engine::Collider& other)
{
    Building::TriggerStay(other);
    if (!isCanSpaceFillingItem || !IsCarArrived) return;
    engine::GameObject& go = other.GetGameObject();
    Porter* porter = go.GetComponent<Porter>();
    bool isAi = false;
    if (go.CompareTag("Player"))
    {
        if (!porter) porter = Boss::Of(other);
        // A showing ad pauses the player's unloading only; AI porters carry on behind it.
        if (CPAdManager* ads = CPAdManager::Instance(); ads && ads->isShowingAds) return;
    }
    else if (go.CompareTag("AIPorter"))
        isAi = true;
    else
        return;
    if (!porter) return;
    ResourceItem* item = porter->ReduceStackItem(ItemCollectType::Stack);
    if (!item) return;
    StartRoutine(Unload(engine::Ref<ResourceItem>(item), isAi));
}

// Loads one item and then closes the gate for GateSeconds. All carriers share the one gate, so
// loading runs at about 20 items a second at most, and a truck of 72 needs at least 71 waits, or
// 3.55 s.
engine::Routine SettlementClerk::Unload(engine::Ref<ResourceItem> item, bool isAi)
{
    if (!item) co_return;
    FillingItem(*item, isAi);
    isCanSpaceFillingItem = false;
    co_await engine::WaitForSeconds(GateSeconds);
    isCanSpaceFillingItem = true;
}

// Stacks goods in layers of 12, two across and six deep, each layer 0.45 higher. Index 29 is slot
// 5 of layer 2, which gives x 1, y 0.9 and z 1.4.
engine::Vector3 SettlementClerk::GetResourceItemPosition(int index) const
{
    return {static_cast<float>((index % 12) % 2), static_cast<float>(index / 12) * 0.45f,
            static_cast<float>((index % 12) / 2) * 0.7f};
}

// Reserves a parcel at once but shows it only on landing: the item jumps to its slot for 0.35 s,
// and Pay then swaps it for the parcel. Counting at the start of the jump keeps items in flight
// from sharing a slot or overfilling the truck.
void SettlementClerk::FillingItem(ResourceItem& item, bool isAi)
{
    engine::Transform* bed = TruckPiece.Get();
    if (!bed) bed = &GetTransform();
    auto* parcel = UnitCreator::Instance().CreateUnit<TruckPackageItem>(
        TruckPackageItem::AssetId, bed, item.GetTransform().GetPosition(), {});
    if (parcel) parcel->GetGameObject().SetActive(false);
    engine::Transform& t = item.GetTransform();
    t.SetParent(bed, true);
    // Tweens left over from being carried would fight the jump. They are killed before the new
    // ones start, because a later kill would end those too.
    engine::Tweens::Kill(t);
    // The count is taken before this item's parcel is added, so the first item gets slot 0.
    const int n = static_cast<int>(FilledItems.size());
    engine::DOLocalRotate(t, {0, 0, 0}, 0.35f).SetTarget(t);
    engine::Ref<SettlementClerk> self(this);
    engine::Ref<ResourceItem> goods(&item);
    engine::Ref<TruckPackageItem> box(parcel);
    engine::DOLocalJump(t, GetResourceItemPosition(n), 3, 1, 0.35f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t)
        .OnComplete(
            [self, goods, box, isAi]
            {
                SettlementClerk* c = self.Get();
                ResourceItem* g = goods.Get();
                // Payment happens only if both the clerk and the item still exist at landing. The
                // parcel may be null, and Pay allows for that.
                if (c && g) c->Pay(*g, box.Get(), isAi);
            });
    CrossFade(ClerkAnimator, "Settlement");
    if (parcel) FilledItems.emplace_back(parcel);
    Show(DuckBubbleObj, false);
    // The list grows by one per call, so equality is met exactly once per load. TruckMoveFull then
    // clears IsCarArrived, which stops TriggerStay from taking more.
    if (static_cast<int>(FilledItems.size()) == FillMaxNum() && IsCarArrived) TruckMoveFull();
}

// Runs when an item lands: credits its price, swaps the item for its parcel and shows the sum
// above the clerk. Effects for AI porters leave out the sound and vibration, so only the player's
// own unloading is felt.
void SettlementClerk::Pay(ResourceItem& item, TruckPackageItem* parcel, bool isAi)
{
    engine::Decimal price = item.itemPrice();
    if (item.IsGoldenMat) price = price * engine::Decimal(2);
    // This buff goes into the floating label alone; the wallet amount comes from SaleValue. A
    // golden item priced 10 becomes 20, and with a buff of 1.5 the label is given 30.
    const engine::Decimal multiplier(PlayerBuffHelper::GetBuffValueType(world(), PlayerBuffType::Cash));
    Treasury* pile = treasury.Get();
    if ((pile && pile->isBossInsideTreasury) || PropActive(RewardedPropsEventType::AutoCollectMoney))
    {
        // Straight to the wallet, worth what the pile would have paid for it: the double revenue, the buff
        // and the sale bonus, in count and amount alike.
        const engine::Decimal paid = PlayerBuffHelper::SaleValue(world(), price);
        if (paid > engine::Decimal(0))
            Rewards::Give(Rewards::CashRow, paid, TransferSource::Stream(CoinTransferType::SettlementClerk));
    }
    if (pile) pile->AddCoin(price);
    // The landing position is saved before the item is recycled, because the parcel and the
    // landing effect both need it.
    const engine::Vector3 at = item.GetTransform().GetPosition();
    if (parcel)
    {
        parcel->GetGameObject().SetActive(true);
        parcel->GetTransform().SetPosition(at);
        parcel->GetTransform().SetLocalRotation(engine::Quaternion::identity());
        parcel->GetTransform().SetLocalScale({1.4f, 1.4f, 1.4f});
    }
    item.DoRecycle();
    CarShakeAnima();
    if (EffectBase* fx = UnitCreator::Instance().CreateEffect(LandEffectAssetId, nullptr))
        fx->GetTransform().SetPosition(at);
    if (!isAi)
    {
        WorldSound::Play(PlaceSoundId);
        if (VibrateManager* v = VibrateManager::Instance()) v->ViberateWeaklyOnce();
    }
    const engine::Vector3 above =
        (ClerkAnimator ? ClerkAnimator->GetTransform().GetPosition() : GetTransform().GetPosition()) +
        engine::Vector3{0, 2.5f, 0};
    if (auto* label =
            UnitCreator::Instance().CreateUnit<AniCoin>(FloatingCashAssetId, &GetTransform(), above, {}))
    {
        label->SetCashText(price * multiplier, PropActive(RewardedPropsEventType::DoubleRevenue));
        engine::Transform& t = label->GetTransform();
        engine::Ref<AniCoin> ref(label);
        engine::DOMoveY(t, above.y + 1.5f, 0.3f)
            .SetTarget(t)
            .OnComplete(
                [ref]
                {
                    if (AniCoin* a = ref.Get()) a->DoRecycle();
                });
    }
}

// ---- The truck

void SettlementClerk::PositionalSound(int soundId)
{
    SoundManager::Instance().PlaySoundInView(
        soundId, ClerkAnimator ? ClerkAnimator->GetTransform() : GetTransform(), {});
}

void SettlementClerk::TruckLeaveSound()
{
    PositionalSound(2012);
}

void SettlementClerk::TruckComeSound()
{
    PositionalSound(2013);
}

// Sets a flag that TruckShake clears at the end of the shake, so the next parcel can set it off
// again.
void SettlementClerk::CarShakeAnima()
{
    if (engine::Animator* a = TruckShakeAnimator.Get()) a->SetBool("Collected", true);
}

void SettlementClerk::RecycleParcels()
{
    for (const auto& ref : FilledItems)
        if (TruckPackageItem* p = ref.Get()) p->DoRecycle();
    FilledItems.clear();
}

void SettlementClerk::TruckMoveFull()
{
    TruckLeaveSound();
    IsCarArrived = false;
    ++m_trips;
    CrossFade(CarAnimator, "CarMove");
    engine::Transform* truck = Truck.Get();
    engine::Transform* away = TruckMovePoints[2].Get();
    if (!truck || !away)
    {
        // Without a truck or an exit point the return starts at once. It has its own fallback to
        // TruckReset, so a missing point cannot leave the settlement closed.
        TruckMoveClerk();
        return;
    }
    engine::Ref<SettlementClerk> self(this);
    engine::Sequence seq = engine::Tweens::Sequence();
    seq.Append(engine::DOMove(*truck, away->GetPosition(), 1).SetEase(engine::Ease::InCubic));
    seq.Append(engine::DOMove(*truck, away->GetPosition() - engine::Vector3{0, 99, 0}, 0.1f));
    seq.AppendCallback(
        [self]
        {
            if (SettlementClerk* c = self.Get()) c->TruckMoveClerk();
        });
    seq.SetTarget(*truck);
}

// Empties the truck while it is away, sets it at point 0 and drives it to point 1 in 1.8 s. The
// parcels must be recycled here, since TruckReset merely clears the list.
void SettlementClerk::TruckMoveClerk()
{
    TruckComeSound();
    RecycleParcels();
    engine::Transform* truck = Truck.Get();
    engine::Transform* from = TruckMovePoints[0].Get();
    engine::Transform* park = TruckMovePoints[1].Get();
    if (!truck || !from || !park)
    {
        TruckReset();
        return;
    }
    truck->SetPosition(from->GetPosition());
    engine::Ref<SettlementClerk> self(this);
    engine::DOMove(*truck, park->GetPosition(), 1.8f)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(*truck)
        .OnComplete(
            [self]
            {
                if (SettlementClerk* c = self.Get()) c->TruckReset();
            });
}

// Opens the settlement for unloading. Clearing the list drops references without recycling
// anything, so parcels still standing must go through RecycleParcels first. The bubble returns
// only at level 1, and FillingItem hides it with the next item.
void SettlementClerk::TruckReset()
{
    CrossFade(CarAnimator, "CarWait");
    IsCarArrived = true;
    FilledItems.clear();
    Show(DuckBubbleObj, UserLevel() == 1);
}

void SettlementClerk::SetCarAndPieceColor()
{
    if (engine::Renderer2D* fence = FenceRender.Get())
        fence->GetMaterial().SetColor(LevelColorMgr::Instance().GetColor(LevelColorType::SettlementPiece));
    if (engine::Renderer2D* car = CarRender.Get())
        car->GetMaterial().SetColor(LevelColorMgr::Instance().GetColor(LevelColorType::SettlementCar));
}

// ---- Two trucks

void DinosaurSettlementClerk::OnSpawn(PrefabPoolManager& ppm)
{
    currentTruck = Truck;
    currentTruckPieceParent = TruckPieceParent1;
    currentAnimator = CarAnimator;
    currentTruckShakeAnimator = TruckShakeAnimator;
    nextTruck = Truck2;
    nextTruckPieceParent = TruckPieceParent2;
    nextAnimator = CarAnimator2;
    nextTruckShakeAnimator = TruckShakeAnimator2;
    Show(Truck, true);
    Show(Truck2, false);
    SettlementClerk::OnSpawn(ppm);
}

void DinosaurSettlementClerk::TruckComeSound()
{
    WorldSound::Play(2025);
}

// Unlike the single truck, the relief sets off in the same call instead of waiting for this one to
// be gone. The full truck takes 2 s to leave and is then switched off.
void DinosaurSettlementClerk::TruckMoveFull()
{
    ++m_trips;
    IsCarArrived = false;
    CrossFade(currentAnimator, "CarMove");
    if (engine::Transform* truck = currentTruck.Get())
        if (engine::Transform* away = TruckMovePoints[2].Get())
        {
            // The callback keeps this truck itself, not currentTruck, because TruckMoveClerk swaps
            // that field just below and the wrong truck would be hidden.
            engine::Ref<engine::Transform> gone(truck);
            engine::DOMove(*truck, away->GetPosition(), 2)
                .SetEase(engine::Ease::InSine)
                .SetTarget(*truck)
                .OnComplete(
                    [gone]
                    {
                        if (engine::Transform* t = gone.Get()) t->GetGameObject().SetActive(false);
                    });
        }
    TruckMoveClerk();
}

// Makes the waiting truck the current one and drives it in, arriving after a 1 s delay and a 4 s
// drive. The trucks and animators swap at once, the bed's parents only on arrival, so the loaded
// bed stays with the departing truck.
void DinosaurSettlementClerk::TruckMoveClerk()
{
    TruckComeSound();
    engine::Transform* truck = nextTruck.Get();
    std::swap(currentTruck, nextTruck);
    std::swap(currentAnimator, nextAnimator);
    std::swap(currentTruckShakeAnimator, nextTruckShakeAnimator);
    engine::Transform* from = TruckMovePoints[0].Get();
    engine::Transform* park = TruckMovePoints[1].Get();
    engine::Ref<DinosaurSettlementClerk> self(this);
    const auto arrived = [self]
    {
        DinosaurSettlementClerk* c = self.Get();
        if (!c) return;
        // The order matters: parcels are recycled while the list still holds them, and the parents
        // swap before TruckReset hangs the bed on the current one.
        c->RecycleParcels();
        std::swap(c->currentTruckPieceParent, c->nextTruckPieceParent);
        c->TruckReset();
    };
    if (!truck || !from || !park)
    {
        arrived();
        return;
    }
    truck->GetGameObject().SetActive(true);
    CrossFade(currentAnimator, "CarMove");
    truck->SetPosition(from->GetPosition());
    engine::DOMove(*truck, park->GetPosition(), 4)
        .SetDelay(1)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(*truck)
        .OnComplete(arrived);
}

// Moves the one shared bed onto the truck now at the counter. The local position is set after the
// parent changes, so it is measured from the new truck.
void DinosaurSettlementClerk::TruckReset()
{
    if (engine::Transform* bed = TruckPiece.Get())
        if (engine::Transform* parent = currentTruckPieceParent.Get())
        {
            bed->SetParent(parent, false);
            bed->SetLocalPosition({7, -0.1f, -0.47f});
        }
    CrossFade(currentAnimator, "CarWait");
    IsCarArrived = true;
    FilledItems.clear();
}

void DinosaurSettlementClerk::CarShakeAnima()
{
    if (engine::Animator* a = currentTruckShakeAnimator.Get()) a->SetBool("Collected", true);
}

// ---- The ship

void ShipSettlementClerk::TruckMoveFull()
{
    SettlementClerk::TruckMoveFull();
    if (engine::ParticleSystem* wake = shipEffect.Get()) wake->Play();
}

void ShipSettlementClerk::TruckReset()
{
    SettlementClerk::TruckReset();
    if (engine::ParticleSystem* wake = shipEffect.Get()) wake->Stop();
}

// Only the end of the shake matters. Clearing the flag here, rather than on a timer, ties it to
// the animation's real length.
void TruckShake::OnAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function != "ShakeDone") return;
    if (auto* a = GetComponent<engine::Animator>()) a->SetBool("Collected", false);
}

// ---- The fence

void SettlementFence::Awake()
{
    if (!mat1) mat1 = GetComponentInChildren<engine::Renderer2D>();
}

// The colour is applied at every enable, so a fence switched on again takes the colour that holds
// at that moment.
void SettlementFence::OnEnable()
{
    if (engine::Renderer2D* r = mat1.Get())
        r->GetMaterial().SetColor(LevelColorMgr::Instance().GetColor(LevelColorType::SettlementFench));
}

} // namespace Quindle
