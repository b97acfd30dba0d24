// Making parts: filling the ghost piece by piece, finishing and paying the product, and the variants.
#include "game/world/lines/GearSettlementPart.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/FaceCamera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/core/VibrateManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/resources/EffectBase.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/Treasury.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"
#include "game/world/player/Helicopter.h"
#include "game/world/player/PlayerBuffHelper.h"
#include "game/world/player/Porter.h"

namespace Quindle
{

namespace
{
// Turns delivered goods into finished products and money. PorterStay takes one item at a time from
// a porter, FillingItem makes it jump to the product, and Landed counts it towards the current
// piece until CheckFinishACar reports the last one done. Each variant extends that check with its
// own departure (car, dinosaur, claw or helicopter) and pays through PayProduct. finishCount,
// finishPercent, totalPlaceCount and IsCarArrived describe the product in hand, and ResetCarState
// sets them back together for the next one.
int UserLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

// True while the rewarded auto-collect event runs; PayProduct then sends money to the wallet
// instead of leaving it on the pile.
bool AutoCollecting()
{
    RewardedPropsManager* props =
        RewardedPropsManager::HasInstance() ? RewardedPropsManager::Instance() : nullptr;
    return props && props->IsRewardedPropsEventActive(RewardedPropsEventType::AutoCollectMoney);
}

void Show(engine::Transform* t, bool on)
{
    if (t) t->GetGameObject().SetActive(on);
}

// Price of one product in whole coins: the belt's price at this level is truncated first, then
// multiplied and truncated again. A belt price of 12.7 with a multiplier of 1.5 gives 12 * 1.5 =
// 18, not 19.
int ProductPriceOf(int beltId, int level, int multiplierItem)
{
    engine::Decimal multi(1);
    if (const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>())
        multi = proxy->GetProductMultiValue(UserLevel(), multiplierItem);
    // The multiplier can only raise the price; a value below 1 counts as 1.
    if (multi < engine::Decimal(1)) multi = engine::Decimal(1);
    const engine::Decimal p =
        engine::Decimal::Truncate(CBeltUpgradeHelper::Instance().ProductPrice(beltId, level));
    return static_cast<int>(engine::Decimal::Truncate(p * multi).ToInt64());
}
} // namespace

// ---- The base

void GearSettlementPart::OnInit(PrefabPoolManager& ppm)
{
    Building::OnInit(ppm);
    // The number of goods a whole product takes: needs of {2, 3} give 5. FillingItem compares
    // against it to know when enough goods are on their way.
    totalNeedCount = std::accumulate(needs.begin(), needs.end(), 0);
}

void GearSettlementPart::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    ResetCarState();
    ShowGearBubble(true);
    StopAllRoutines();
    // StopAllRoutines may have cut off an Unload during its wait, which would have left the gate
    // closed, so it is opened again after the stop.
    isCanSpaceFillingItem = true;
    m_made = 0;
}

void GearSettlementPart::SetGhostAlpha(engine::Renderer2D& ghost, float alpha)
{
    engine::Material& m = ghost.GetMaterial();
    engine::Color c = m.GetColor();
    c.a = alpha;
    m.SetColor(c);
}

// Starts an empty product: every ghost is transparent and off except the first, which is switched
// on to be filled, and the solid pieces are hidden. The variants add their own placing to this and
// call it once their finished product has left.
void GearSettlementPart::ResetCarState()
{
    for (const auto& ref : carRenderers)
        if (engine::Renderer2D* r = ref.Get())
        {
            SetGhostAlpha(*r, 0);
            r->GetGameObject().SetActive(false);
        }
    finishCount = 0;
    finishPercent = 0;
    isCanSpaceFillingItem = true;
    IsCarArrived = true;
    if (!carRenderers.empty() && carRenderers.front()) carRenderers.front()->GetGameObject().SetActive(true);
    for (const auto& ref : normalCarParts)
        Show(ref.Get(), false);
    Show(fadeCar.Get(), true);
    ShowGearBubble(true);
    // Zero here also tells CarMakingPart::CreateANewCar that the next item is the first of a new
    // car.
    totalPlaceCount = 0;
}

// Called by Landed after each completed piece. False while pieces remain; on the last one it hides
// the faded outline and counts the product. The variants call this first and start their departure
// only when it returns true.
bool GearSettlementPart::CheckFinishACar()
{
    if (finishCount < static_cast<int>(carRenderers.size())) return false;
    Show(fadeCar.Get(), false);
    ++m_made;
    return true;
}

// Where a computer-run porter should walk: the first listed place when isOnly is set, otherwise a
// random one, so that several porters spread out. With no places, or an empty entry, it is the
// part's own position.
engine::Vector3 GearSettlementPart::GetAiPorterFindPos(bool isOnly) const
{
    if (aiPorterFindPos.empty()) return GetTransform().GetPosition();
    const std::size_t i =
        isOnly ? 0
               : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(aiPorterFindPos.size())));
    const engine::Transform* p = aiPorterFindPos[i].Get();
    return p ? p->GetPosition() : GetTransform().GetPosition();
}

void GearSettlementPart::ShowGearBubble(bool show)
{
    engine::Transform* bubble = gearBubble.Get();
    if (!bubble) return;
    // The bubble is turned to the camera before it is switched on, so it does not appear at an old
    // angle.
    if (auto* face = bubble->GetGameObject().GetComponent<engine::FaceCamera>()) face->Refresh();
    bubble->GetGameObject().SetActive(show);
}

void GearSettlementPart::Hide()
{
    if (engine::Transform* p = parent.Get()) p->SetLocalScale({0, 0, 0});
}

void GearSettlementPart::PlayUnlockEffect()
{
    engine::Transform* p = parent.Get();
    if (!p) return;
    // Grows from whatever scale the parent has now, which is zero after Hide.
    engine::DOScale(*p, 1, 0.5f).SetEase(engine::Ease::OutBack).SetTarget(*p);
    if (EffectBase* fx = UnitCreator::Instance().CreateEffect(UnlockEffectAssetId, nullptr))
    {
        fx->GetTransform().SetPosition(p->GetPosition());
        fx->GetTransform().SetLocalScale({2, 2, 2});
    }
    // The bubble's visibility is passed back as it is; the call is made for the refresh of its
    // facing after the part has appeared.
    ShowGearBubble(gearBubble && gearBubble->GetGameObject().ActiveSelf());
}

// Takes at most one item per call, and only while the gate is open and the product still needs
// goods. A porter without goods of this type gives no item and nothing starts.
void GearSettlementPart::PorterStay(Porter& porter)
{
    if (!isCanSpaceFillingItem || !IsCarArrived) return;
    ResourceItem* item = porter.ReduceStackItem(itemCollectType);
    if (!item) return;
    StartRoutine(Unload(engine::Ref<ResourceItem>(item), porter.GetGameObject().CompareTag("AIPorter")));
}

void GearSettlementPart::PorterEnter(Porter& porter, TreasuryTrigger&)
{
    // Only the player brings up the ad, not the hired porters, and only in the test group that
    // keeps interstitials.
    if (!dynamic_cast<Boss*>(&porter) || ABTestManager::IsV352RemoveInterStittial()) return;
    if (CPAdManager* ads = CPAdManager::Instance()) ads->showInterstitialAD("success_sell_product_F", {});
}

// Sends the item off and closes the gate for GateSeconds, so that a porter standing here unloads a
// steady stream instead of the whole stack at once.
engine::Routine GearSettlementPart::Unload(engine::Ref<ResourceItem> item, bool isAi)
{
    if (!item) co_return;
    FillingItem(*item, isAi);
    isCanSpaceFillingItem = false;
    co_await engine::WaitForSeconds(GateSeconds);
    isCanSpaceFillingItem = true;
}

void GearSettlementPart::FillingItem(ResourceItem& item, bool isAi)
{
    // Counted at take-off, not on landing. With a total of 5, the fifth item clears IsCarArrived
    // while it is still in the air, so PorterStay takes no sixth one for a product that is already
    // covered.
    if (++totalPlaceCount >= totalNeedCount) IsCarArrived = false;
    engine::Transform& t = item.GetTransform();
    // The item may still be moving on the porter's stack; an old tween on the same transform would
    // fight the jump.
    engine::Tweens::Kill(t);
    const engine::Vector3 to = carPoint ? carPoint->GetPosition() : GetTransform().GetPosition();
    engine::Ref<GearSettlementPart> self(this);
    engine::Ref<ResourceItem> goods(&item);
    engine::DOJump(t, to, 3, 1, 0.35f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t)
        .OnComplete(
            [self, goods, isAi]
            {
                // Either the part or the item may be gone by the end of the jump, so both refs are
                // checked again.
                GearSettlementPart* part = self.Get();
                ResourceItem* g = goods.Get();
                if (part && g) part->Landed(*g, isAi);
            });
}

// Adds one landed item to the current piece. With needs of {2, 3}, the first item brings ghost 0
// to alpha 0.5 and the second to 1; piece 0 then turns solid, finishCount becomes 1 and the third
// item brings ghost 1 to a third.
void GearSettlementPart::Landed(ResourceItem& item, bool isAi)
{
    item.DoRecycle();
    // The item is used up in any case, but past the last piece there is no ghost or need to index.
    if (finishCount >= static_cast<int>(carRenderers.size()) || finishCount >= static_cast<int>(needs.size()))
        return;
    ++finishPercent;
    // At least 1, so a need of zero cannot divide by zero in the alpha.
    const int need = std::max(1, needs[static_cast<std::size_t>(finishCount)]);
    engine::Renderer2D* ghost = carRenderers[static_cast<std::size_t>(finishCount)].Get();
    if (ghost) SetGhostAlpha(*ghost, static_cast<float>(finishPercent) / static_cast<float>(need));
    if (finishPercent >= need)
    {
        if (finishCount < static_cast<int>(normalCarParts.size()))
            if (engine::Transform* piece = normalCarParts[static_cast<std::size_t>(finishCount)].Get())
            {
                piece->GetGameObject().SetActive(true);
                engine::DOScale(*piece, 1.25f, 0.15f).SetLoops(2, engine::LoopType::Yoyo).SetTarget(*piece);
            }
        // Raised before CheckFinishACar, which compares it with the number of pieces.
        ++finishCount;
        finishPercent = 0;
        const bool done = CheckFinishACar();
        if (ghost) ghost->GetGameObject().SetActive(false);
        // The variant's departure has taken over the product, so the squash, sound and bubble
        // steps below are left out.
        if (done) return;
        if (finishCount < static_cast<int>(carRenderers.size()))
        {
            // From here ghost means the next piece, so the squash below plays on the one that has
            // just been switched on.
            ghost = carRenderers[static_cast<std::size_t>(finishCount)].Get();
            if (ghost) ghost->GetGameObject().SetActive(true);
        }
    }
    if (ghost)
    {
        engine::Transform& g = ghost->GetTransform();
        // Items can land faster than the squash ends. Killing the tween and restoring scale 1
        // keeps a half-done squash from becoming the new resting size.
        engine::Tweens::Kill(g);
        g.SetLocalScale({1, 1, 1});
        engine::DOScale(g, engine::Vector3{1, 1.25f, 1}, 0.1f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetTarget(g);
    }
    // Only the player's own deliveries make a sound and vibrate; hired porters work silently.
    if (!isAi)
    {
        WorldSound::Play(PlaceSoundId);
        if (VibrateManager* v = VibrateManager::Instance()) v->ViberateWeaklyOnce();
    }
    // The hint goes once goods have arrived, and ResetCarState shows it again for the next
    // product.
    ShowGearBubble(false);
}

// Pays one product in one of three ways. With the player standing in the treasury, the money goes
// straight to the wallet; with auto-collect running it does too, with an effect on the pile;
// otherwise it is added to the pile to be collected.
void GearSettlementPart::PayProduct(Treasury* pile, CoinTransferType source)
{
    // Straight to the wallet, worth what the pile would have paid for the product.
    const engine::Decimal paid = PlayerBuffHelper::SaleValue(world(), engine::Decimal(price));
    const auto pay = [&paid, source]
    {
        if (paid > engine::Decimal(0)) Rewards::Give(Rewards::CashRow, paid, TransferSource::Stream(source));
    };
    if (pile && pile->isBossInsideTreasury)
        pay();
    else if (AutoCollecting())
    {
        pay();
        if (pile) pile->PlayLineAutoCollectEffect(price);
    }
    else if (pile)
        pile->AddCoin(engine::Decimal(price));
}

// ---- Cars

void CarMakingPart::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    GearSettlementPart::Init(data, placement);
    if (Treasury* t = curTreasury.Get()) t->Init(*this, 0);
    // The car guide's steps: the gear to pick up (at the part, where its belt's goods come) and the treasury
    // where it is placed.
    GuideTargets::Put(GuideTargets::StepName(CarGearStep),
                      {GuideTargets::Kind::Point, GetTransform().GetPosition(), false, &GetTransform()});
    if (Treasury* t = curTreasury.Get())
        GuideTargets::Put(
            GuideTargets::StepName(CarTreasuryStep),
            {GuideTargets::Kind::Point, t->GetTransform().GetPosition(), false, &t->GetTransform()});
}

void CarMakingPart::OnSpawn(PrefabPoolManager& ppm)
{
    GearSettlementPart::OnSpawn(ppm);
    if (engine::Transform* p = CarParent.Get())
        p->SetLocalPosition({0, 0, UserLevel() == 2 ? -2.35f : -9.6f});
    // The belt of an earlier placement is forgotten; until OnRelativeBuildingsEnough sets a new
    // one, CreateANewCar makes no car.
    Belt.Reset();
}

void CarMakingPart::OnRelativeBuildingsEnough()
{
    GearSettlementPart::OnRelativeBuildingsEnough();
    Building* first = relativeBuildings.empty() ? nullptr : relativeBuildings.front().Get();
    if (auto* belt = dynamic_cast<ConveyorBelt*>(first))
    {
        // The first related building is the belt whose level sets the car's look and price. The
        // guide step registered in Init at the part itself is put again, now at this belt.
        Belt = belt;
        GuideTargets::Put(
            GuideTargets::StepName(CarGearStep),
            {GuideTargets::Kind::Point, belt->GetTransform().GetPosition(), false, &belt->GetTransform()});
    }
}

// Swaps in a car that fits the belt's present level, but only before the first item of a product.
// Level and price are therefore fixed for the whole car, and an upgrade halfway through shows on
// the next one.
void CarMakingPart::CreateANewCar()
{
    ConveyorBelt* belt = Belt.Get();
    engine::Transform* holder = CarObj.Get();
    if (totalPlaceCount != 0 || !holder || !belt) return;
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    const int level = levels ? levels->GetCBLevelData(belt->buildingId).CBeltBuildingLev : 1;
    price = ProductPriceOf(belt->buildingId, level, MultiplierItemId);
    auto* car = UnitCreator::Instance().CreateUnit<CarMakingCar>(
        CBeltUpgradeHelper::GetCbeltCarAssetId(level), holder, {}, {}, {1, 1, 1}, true);
    if (!car) return;
    // CreateUnit can hand back the very car that is still held, and that one must not be recycled.
    if (CarMakingCar* old = CurrenCar.Get(); old && old != car) old->DoRecycle();
    // The base fills whatever these lists point at, so they are taken over from the new car before
    // ResetCarState clears its pieces.
    fadeCar = car->fadeCar;
    carRenderers = car->carRenderers;
    normalCarParts = car->normalCarParts;
    CurrenCar = car;
    ResetCarState();
}

void CarMakingPart::FillingItem(ResourceItem& item, bool isAi)
{
    // Must come before the base call, which raises totalPlaceCount from zero; afterwards
    // CreateANewCar would return without a car.
    CreateANewCar();
    GearSettlementPart::FillingItem(item, isAi);
}

void CarMakingPart::ResetCarState()
{
    GearSettlementPart::ResetCarState();
    // Brings the car's place back from the end of the drive made in CheckFinishACar.
    if (engine::Transform* p = carPoint.Get()) p->SetLocalPosition({-3.25f, 0, 2.25f});
}

bool CarMakingPart::CheckFinishACar()
{
    if (!GearSettlementPart::CheckFinishACar()) return false;
    engine::Transform* point = carPoint.Get();
    engine::Transform* block = roadBlock.Get();
    engine::Ref<CarMakingPart> self(this);
    engine::Sequence seq = engine::Tweens::Sequence();
    if (block) seq.Append(engine::DOScale(*block, engine::Vector3{1, 0.03f, 1}, 0.5f));
    if (point)
    {
        const float start = block ? 0.5f : 0.0f;
        seq.Insert(start, engine::DOLocalMoveZ(*point, -20, 1.5f));
        seq.Insert(0, engine::DOScale(*point, 1.1f, 0.15f));
        seq.Insert(0.15f, engine::DOScale(*point, 1, 0.15f));
    }
    seq.InsertCallback(0.6f,
                       [self]
                       {
                           CarMakingPart* part = self.Get();
                           if (!part) return;
                           part->PayProduct(part->curTreasury.Get(), CoinTransferType::CarMakingPart);
                           if (engine::Animator* door = part->doorAnimator.Get()) door->SetTrigger("Sell");
                       });
    if (block) seq.Insert(1, engine::DOScale(*block, engine::Vector3{1, 1, 1}, 0.5f));
    // Later than the end of the drive at 2 s, so the car is not pulled back in sight; keep it so
    // if the times above change.
    seq.InsertCallback(2.1f,
                       [self]
                       {
                           CarMakingPart* part = self.Get();
                           if (!part) return;
                           CarMakingCar* car = part->CurrenCar.Get();
                           // The car is let go first but recycled last: ResetCarState still works
                           // on this car's renderers and pieces, which must be cleared before it
                           // returns to the pool.
                           part->CurrenCar.Reset();
                           part->ResetCarState();
                           if (car) car->DoRecycle();
                       });
    seq.SetTarget(GetTransform());
    if (UserLevel() == 2) GuideProgress::TryDoneTaskGuide(208);
    return true;
}

void CarMakingPart::ShowOrHideAutoCollectCashObj(bool isshow)
{
    if (Treasury* t = curTreasury.Get()) t->ShowOrHideAutoCollectCashObj(isshow);
}

// ---- Dinosaurs

void Rex::WalkAway()
{
    // A walk still running would move the same transform and fire its callbacks during the new
    // one.
    if (sequence.IsActive()) sequence.Kill();
    GetGameObject().SetActive(true);
    if (engine::Animator* a = animator.Get()) a->CrossFadeInFixedTime("Run", 0.3f);
    engine::Transform& t = GetTransform();
    engine::Ref<Rex> self(this);
    sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOLocalRotate(t, {0, 180, 0}, 1).SetEase(engine::Ease::InSine));
    sequence.Join(engine::DOLocalMoveZ(t, -20, 3.5f).SetEase(engine::Ease::InSine));
    sequence.InsertCallback(2.5f,
                            [self]
                            {
                                if (Rex* r = self.Get(); r && r->OnRewardCash) r->OnRewardCash();
                            });
    sequence.AppendCallback(
        [self]
        {
            if (Rex* r = self.Get()) r->Reset();
        });
    sequence.SetTarget(t);
    WorldSound::Play(RunSoundId);
}

void Rex::Reset()
{
    if (engine::Animator* a = animator.Get()) a->Play("Idle");
    GetTransform().SetLocalPosition({});
    GetTransform().SetLocalRotation(engine::Quaternion::identity());
    GetGameObject().SetActive(false);
}

void PiledMakingPart::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    // Set before the base Init, so no ShowGearBubble call made from now on can show the bubble
    // until the related buildings stand.
    shouldShowGearBubble = false;
    GearSettlementPart::Init(data, placement);
    if (Treasury* t = curTreasury.Get()) t->Init(*this, 0);
    InitProduct();
    for (const auto& ref : itemHideAtFirst)
        Show(ref.Get(), false);
}

void PiledMakingPart::OnRelativeBuildingsEnough()
{
    GearSettlementPart::OnRelativeBuildingsEnough();
    // The flag has to be raised first, because ShowGearBubble hides the bubble while it is false.
    shouldShowGearBubble = true;
    ShowGearBubble(true);
    for (const auto& ref : itemHideAtFirst)
        Show(ref.Get(), true);
}

void PiledMakingPart::PorterEnter(Porter& porter, TreasuryTrigger& trigger)
{
    GearSettlementPart::PorterEnter(porter, trigger);
    if (dynamic_cast<Boss*>(&porter)) GuideTargets::RemovePoint(9);
}

void PiledMakingPart::ShowGearBubble(bool show)
{
    // The base class asks for the bubble on each reset; joining the request with the flag keeps it
    // hidden on a part that cannot get goods yet.
    GearSettlementPart::ShowGearBubble(show && shouldShowGearBubble);
}

void PiledMakingPart::ShowOrHideAutoCollectCashObj(bool isshow)
{
    if (Treasury* t = curTreasury.Get()) t->ShowOrHideAutoCollectCashObj(isshow);
}

void RexMakingPart::InitProduct()
{
    engine::Ref<RexMakingPart> self(this);
    if (Rex* r = rex.Get())
    {
        // The callback keeps a Ref to the part rather than a bare pointer, since the dinosaur may
        // outlive it.
        r->OnRewardCash = [self]
        {
            if (RexMakingPart* part = self.Get())
            {
                part->PayProduct(part->curTreasury.Get(), CoinTransferType::RexMakingPart);
                part->ResetCarState();
            }
        };
        // Leaves the dinosaur hidden and idle at its starting place until the first product is
        // finished.
        r->Reset();
    }
}

void RexMakingPart::ResetCarState()
{
    GearSettlementPart::ResetCarState();
    // CheckFinishACar hid the half-made model when the walking dinosaur took its place; it is
    // needed again for the next one.
    Show(carPoint.Get(), true);
    Show(fadeCar.Get(), true);
}

bool RexMakingPart::CheckFinishACar()
{
    if (!GearSettlementPart::CheckFinishACar()) return false;
    Show(carPoint.Get(), false);
    Show(fadeCar.Get(), false);
    if (Rex* r = rex.Get()) r->WalkAway();
    return true;
}

// ---- Bears

void Claw::Catch()
{
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Claw");
    WorldSound::Play(2021);
}

void Claw::OnAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function == "StartClawCatch")
        WorldSound::Play(2022);
    else if (event.function == "OnCatch")
    {
        // The bear keeps its world position when it changes parent, so it does not jump at the
        // moment it is caught.
        if (engine::Transform* b = bear.Get()) b->SetParent(claw.Get(), true);
    }
    else if (event.function == "StartClawUp")
    {
        WorldSound::Play(2021);
        if (OnStartClawUp) OnStartClawUp();
    }
    else if (event.function == "OnClawUp")
    {
        if (BearMakingPart* part = bearMakingPart.Get()) part->ResetCarState();
    }
}

void BearMakingPart::InitProduct()
{
    engine::Ref<BearMakingPart> self(this);
    if (Claw* c = claw.Get())
    {
        c->bearMakingPart = this;
        c->OnStartClawUp = [self]
        {
            if (BearMakingPart* part = self.Get())
                part->PayProduct(part->curTreasury.Get(), CoinTransferType::BearMakingPart);
        };
    }
}

void BearMakingPart::ResetCarState()
{
    GearSettlementPart::ResetCarState();
    if (engine::Transform* p = carPoint.Get())
    {
        // Parent first, then the local position and rotation, as these values are relative to the
        // part and not to whatever held the product before.
        p->SetParent(&GetTransform(), false);
        p->SetLocalPosition({0, 1.49f, -0.93f});
        p->SetLocalRotation(engine::Quaternion::identity());
    }
}

bool BearMakingPart::CheckFinishACar()
{
    if (!GearSettlementPart::CheckFinishACar()) return false;
    if (Claw* c = claw.Get()) c->Catch();
    return true;
}

// ---- Planes

void PlaneMakingPart::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    GearSettlementPart::Init(data, placement);
    // Each treasury is told its index in the list, which tells this part's several piles apart.
    for (std::size_t i = 0; i < treasuries.size(); ++i)
        if (Treasury* t = treasuries[i].Get()) t->Init(*this, static_cast<int>(i));
}

void PlaneMakingPart::PorterEnter(Porter& porter, TreasuryTrigger& trigger)
{
    GearSettlementPart::PorterEnter(porter, trigger);
    // The pile last entered becomes the current one, so a finished plane is paid where goods were
    // last brought.
    if (trigger.treasury) curTreasury = trigger.treasury;
}

bool PlaneMakingPart::CheckFinishACar()
{
    if (!GearSettlementPart::CheckFinishACar()) return false;
    if (Helicopter* h = helicopter.Get()) h->Fly();
    Treasury* pile = curTreasury.Get();
    if (pile)
    {
        CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
        const int level = levels ? levels->GetCurrentUpgradeLevel(PlaneBeltId) : 1;
        price = ProductPriceOf(PlaneBeltId, level, MultiplierItemId);
    }
    else if (!treasuries.empty())
        pile = treasuries.front().Get();
    PayProduct(pile, CoinTransferType::PlaneMakingPart);
    return true;
}

void PlaneMakingPart::ShowOrHideAutoCollectCashObj(bool isshow)
{
    for (const auto& ref : treasuries)
        if (Treasury* t = ref.Get()) t->ShowOrHideAutoCollectCashObj(isshow);
}

// ---- Goods with several looks

void Gear::OnSpawn(PrefabPoolManager& ppm)
{
    ResourceItem::OnSpawn(ppm);
    // A pooled unit comes back with its last look still on; it is switched off before a new one is
    // drawn, or two could show at once.
    if (engine::Transform* old = currentGear.Get()) old->GetGameObject().SetActive(false);
    if (gears.empty()) return;
    currentGear = gears[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(gears.size())))];
    if (engine::Transform* g = currentGear.Get()) g->GetGameObject().SetActive(true);
}

void PokemonMiddle::OnSpawn(PrefabPoolManager& ppm)
{
    ResourceItem::OnSpawn(ppm);
    // Same order as in Gear: the old look goes off before the new one is chosen, even when the
    // list is empty.
    if (engine::Transform* old = currentPokemon.Get()) old->GetGameObject().SetActive(false);
    if (pokemons.empty()) return;
    currentPokemon =
        pokemons[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pokemons.size())))];
    if (engine::Transform* p = currentPokemon.Get()) p->GetGameObject().SetActive(true);
}

const std::array<engine::Color, 5> Lipstick::lipsticksColor = {
    engine::Color::FromBytes(149, 46, 40), engine::Color::FromBytes(185, 60, 81),
    engine::Color::FromBytes(231, 101, 104), engine::Color::FromBytes(226, 73, 58),
    engine::Color::FromBytes(241, 49, 135)};

void Lipstick::OnSpawn(PrefabPoolManager& ppm)
{
    ResourceItem::OnSpawn(ppm);
    if (engine::Renderer2D* r = GetComponentInChildren<engine::Renderer2D>())
        r->GetMaterial().SetColor("_Color",
                                  lipsticksColor[static_cast<std::size_t>(engine::Random::Range(0, 5))]);
}

} // namespace Quindle
