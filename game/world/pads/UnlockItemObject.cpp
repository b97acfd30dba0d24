// Paying into a spot: the label, the fill, the visible cash flow and the instalment routine.
#include "game/world/pads/UnlockItemObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/ProxyManager.h"
#include "game/core/VibrateManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/resources/EffectBase.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/CashBoxOffer.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"
#include "game/world/media/WorldSound.h"
#include "game/world/pads/VectorTool.h"
#include "game/world/player/Boss.h"
#include "game/world/player/ReceiveItem.h"
#include "game/world/widgets/ItemCountUI.h"

namespace Quindle
{

// Standing on the spot opens a payment: the enter trigger grows the label, then sets canPlaceItem,
// and Consume takes one instalment at a time from the cash balance until the price is met or
// canPlaceItem drops. The bundles sent flying by ReduceResource run alongside and change neither
// price nor paid; after Init, paid grows in the spend callback inside Consume. Leaving the spot or
// paying it off clears canPlaceItem, and the routine ends at its next check, while a despawn stops
// it at once. CheckEnough derives isEnough from paid and price, so it has to run after paid
// changes.
Boss* UnlockItemObject::CharacterOf(engine::Collider& other)
{
    return Boss::Of(other);
}

void UnlockItemObject::Init(std::int64_t priceValue, std::int64_t paidValue)
{
    price = priceValue;
    paid = paidValue;
    paying = 0;
    if (ItemCountUI* label = countUI.Get())
    {
        label->Set(price, paid, false);
        label->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    }
    // isEnough starts false even if paidValue already covers the price; it turns true when
    // CheckEnough next runs.
    isEnough = canPlaceItem = canConsume = false;
    SetFillMat();
}

float UnlockItemObject::FillAngle() const
{
    // The sweep is in degrees: 50 paid of 200 gives 90. A price of zero counts as full, which also
    // avoids the division by zero. The division is done in double because prices can be larger
    // than a float holds exactly.
    return price > 0 ? static_cast<float>(static_cast<double>(paid) / static_cast<double>(price) * 360.0)
                     : 360.0f;
}

void UnlockItemObject::SetFillMat()
{
    if (engine::FillRenderer* fill = RenderFillpercentage.Get())
        fill->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, FillAngle());
}

void UnlockItemObject::ScaleLabel(float to)
{
    ItemCountUI* label = countUI.Get();
    if (!label) return;
    // The previous tween is ended first, so that a quick enter and exit do not leave two tweens
    // pulling the same scale to different sizes.
    tweener.Kill();
    tweener = engine::DOScale(label->GetTransform(), to, 0.5f);
}

void UnlockItemObject::TriggerEnter(engine::Collider& other)
{
    // An open payment ignores further enter events, for example from a second collider of the same
    // character.
    if (canPlaceItem) return;
    Boss* boss = CharacterOf(other);
    if (!boss) return;
    // The start may run half a second later, when the label has finished growing. By then the spot
    // or the character may be gone, so both are held as references and looked up again.
    engine::Ref<UnlockItemObject> self(this);
    engine::Ref<Boss> bossRef(boss);
    ScaleLabel(1);
    const auto start = [self, bossRef]
    {
        UnlockItemObject* spot = self.Get();
        Boss* b = bossRef.Get();
        if (!spot || !b || spot->isEnough) return;
        b->SpendMoney(true);
        CPAdManager::Instance()->showInterstitialAD("success_use_cash_F", nullptr);
        spot->canPlaceItem = true;
        spot->ReduceResource(*b);
        // A player who leaves and returns during the routine's two-second wait finds the old
        // routine still alive, and it carries on. Starting another beside it would take two
        // instalments at a time.
        if (!spot->m_consume.IsRunning()) spot->m_consume = spot->StartRoutine(spot->Consume());
        // This settles a spot that needs no instalment, such as one with price zero or one already
        // paid up.
        spot->CheckEnough();
    };
    if (tweener.IsActive())
        tweener.OnComplete(start);
    else
        start();
}

void UnlockItemObject::TriggerExit(engine::Collider& other)
{
    Boss* boss = CharacterOf(other);
    if (!boss) return;
    // The routine is not stopped here; it sees the cleared canPlaceItem after its current wait and
    // returns.
    canPlaceItem = canConsume = false;
    ScaleLabel(0.8f);
    boss->SpendMoney(false);
}

void UnlockItemObject::TriggerStay(engine::Collider& other)
{
    if (!canPlaceItem) return;
    if (Boss* boss = CharacterOf(other)) ReduceResource(*boss);
}

void UnlockItemObject::ReduceResource(Boss& boss)
{
    if (paid + paying >= price) return;
    ItemProxy* items = ProxyManager::Get<ItemProxy>();
    const DRItem* cashRow =
        items && items->ItemTables ? items->ItemTables->GetDataRow(ItemProxy::CashId) : nullptr;
    if (!cashRow) return;
    ReceiveItem* bundle = boss.ReduceReceiveItem(*cashRow);
    engine::Transform* target = placePoint.Get() ? placePoint.Get() : &GetTransform();
    if (!bundle) return;
    // The bundle lands later, so the landing effect looks the target up again and is skipped if it
    // has gone.
    engine::Ref<engine::Transform> targetRef(target);
    bundle->FlyToPriceFloor(
        *target,
        [targetRef]
        {
            if (engine::Transform* t = targetRef.Get())
                if (EffectBase* fx = UnitCreator::Instance().CreateEffect(CashLandEffectAssetId, nullptr))
                    fx->GetTransform().SetPosition(t->GetPosition());
        });
}

std::int64_t UnlockItemObject::NextInstalment(std::int64_t priceValue, std::int64_t paidValue, double cash,
                                              float& remain)
{
    // The most this instalment may take: what is left to pay and what the player holds, in whole cash.
    const double upper = std::min(static_cast<double>(priceValue - paidValue), std::floor(cash));
    // Returning here also keeps the clamp below valid, since std::clamp needs its lower bound of 1
    // to be no greater than the upper one.
    if (upper < 1) return 0;
    // A fifteenth of the price, at least 1, at most the upper bound; in single precision with the fractions
    // carried over, so that the instalments add up to the price.
    const float s = std::clamp(static_cast<float>(priceValue) / 15.0f, 1.0f, static_cast<float>(upper));
    // With price 100 and plenty of cash, s is about 6.67: the first call pays 6 and carries 0.67,
    // the second reaches 1.33, pays 7 and carries 0.33.
    auto n = static_cast<std::int64_t>(s);
    remain += s - static_cast<float>(n);
    if (remain >= 1)
    {
        remain -= 1;
        n += 1;
    }
    // The float form of the upper bound can round up past it: 16777219 becomes 16777220. This
    // clamp in whole numbers keeps the instalment within what is owed and held.
    return std::clamp<std::int64_t>(n, 1, static_cast<std::int64_t>(upper));
}

engine::Routine UnlockItemObject::Consume()
{
    float remain = 0;
    for (;;)
    {
        if (isEnough || !canPlaceItem) co_return;
        co_await engine::WaitForEndOfFrame{};
        // The player may have left, or the spot may have been paid, during the frame wait, so the
        // conditions are tested again before money is taken.
        if (isEnough || !canPlaceItem) co_return;
        // While an ad is showing, the loop only polls once a frame and takes nothing.
        if (CPAdManager::HasInstance() && CPAdManager::Instance()->isShowingAds) continue;
        ItemProxy* items = ProxyManager::Get<ItemProxy>();
        const engine::Decimal cash = items ? items->ItemDecimalCount(ItemProxy::CashId) : engine::Decimal(0);
        const double cashValue = cash.ToDouble();
        const std::int64_t n = paid < price ? NextInstalment(price, paid, cashValue, remain) : 0;
        // The cash spent and the amount paid reach the disk in one write: a kill between two writes would
        // lose the instalment (spent, not paid) or pay it for nothing. The pad records its whole price once,
        // when it is paid.
        if (n > 0 && Rewards::TrySpend(Currency::Cash, n, CoinTransferType::Undefine,
                                       [this, n]
                                       {
                                           paid += n;
                                           SaveData();
                                       }))
        {
            if (ItemCountUI* label = countUI.Get()) label->Set(price, paid, true);
            CheckEnough();
            // Large prices take about fifteen instalments whatever their size, so a full payment
            // lasts roughly 15 × 0.2 = 3 seconds if the cash suffices.
            co_await engine::WaitForSeconds(CDms / 1000.0);
            WorldSound::PlayFast(InstalmentSoundId, 0.1f);
            if (VibrateManager* v = VibrateManager::Instance()) v->ViberateWeaklyOnce();
            continue;
        }
        // The offer needs a balance of exactly zero. With 0.5 cash the instalment is also 0, but
        // the routine just waits and tries again, picking up any cash earned meanwhile.
        if (cash == engine::Decimal(0)) CreateABoxOfCash();
        co_await engine::WaitForSeconds(2);
    }
}

void UnlockItemObject::CheckEnough()
{
    isEnough = paid >= price;
    SetFillMat();
    if (!isEnough) return;
    canPlaceItem = canConsume = false;
    if (World* gm = world())
        if (Boss* boss = gm->boss()) boss->SpendMoney(false);
    // The price is capped before the cast because it may exceed 32 bits; the minus sign records it
    // as money spent.
    AnalyticsEvents::RecordCoinTransfer(PaidSource(),
                                        -static_cast<int>(std::min<std::int64_t>(price, INT32_MAX)));
}

void UnlockItemObject::CreateABoxOfCash()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    if (!user || user->Level() < 2 || !showCash || !ABTestManager::IsPartOfRewardPropsCanShow()) return;
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    if (!props || props->IsRewardedPropsEventActive(RewardedPropsEventType::BoxOfCashItemShow) ||
        props->IsRewardedPropsEventActive(RewardedPropsEventType::BoxOfCashItemShowInterval))
        return;
    World* gm = world();
    engine::Transform* root = gm ? gm->buildingRoot.Get() : nullptr;
    if (!root) return;
    const engine::Vector3 dir = VectorTool::GetEmptyPlaceNearBy(world(), GetTransform(), 3);
    // A free side is a unit vector with squared length 1, and no free side is the zero vector, so
    // 0.5 tells them apart.
    if (dir.SqrMagnitude() < 0.5f) return;
    AnalyticsEvents::RecordCoinAddShow("no_coin");
    // One offer at a time: the first clerk's own cash gift waits for its next turn.
    const std::vector<CashGiftPost*> posts = gm->Registry().Units<CashGiftPost>();
    if (!posts.empty()) posts.front()->HoldCashGift();
    // The factor 3 repeats the distance GetEmptyPlaceNearBy probed; changing one without the other
    // would put the box on unchecked ground.
    TUnit* box = UnitCreator::Instance().CreateUnit(
        BoxOfCashAssetId, root, GetTransform().GetLocalPosition() + dir * 3, {}, {1, 1, 1}, true, true);
    if (!box) return;
    if (auto* cash = dynamic_cast<CashBoxOffer*>(box)) cash->Prepare("no_coin");
    engine::Ref<TUnit> boxRef(box);
    // The callback recycles the box if it still exists and then registers the interval event. The
    // check at the top of this method refuses a new box while either event is active.
    props->RegistRewardedPropsEvent(RewardedPropsEventType::BoxOfCashItemShow, {},
                                    [boxRef]
                                    {
                                        if (TUnit* b = boxRef.Get()) b->DoRecycle();
                                        if (RewardedPropsManager* p = RewardedPropsManager::Instance())
                                            p->RegistRewardedPropsEvent(
                                                RewardedPropsEventType::BoxOfCashItemShowInterval);
                                    });
}

void UnlockItemObject::OnDeSpawn(PrefabPoolManager& ppm)
{
    // A label tween left running could complete after the despawn and open a payment on a spot no
    // longer in play.
    tweener.Kill();
    m_consume.Stop();
    canPlaceItem = canConsume = false;
    TUnit::OnDeSpawn(ppm);
}

} // namespace Quindle
