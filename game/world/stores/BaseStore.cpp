// The store's payment, cashier, cash box and double-revenue floor.
#include "game/world/stores/BaseStore.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "framework/datatable/DataTable.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/EconomyMath.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/StoreProxy.h"
#include "game/economy/UserProxy.h"
#include "game/world/kernel/CashBoxOffer.h"
#include "game/world/kernel/Floor.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/player/PlayerBuffHelper.h"
#include "game/world/player/ReceiveItem.h"
#include "game/world/stores/StoreAgents.h"
#include "game/world/stores/StoreGoods.h"

namespace Quindle
{

namespace
{
// Without a manager an event counts as not running.
bool EventActive(RewardedPropsEventType type)
{
    const RewardedPropsManager* props = RewardedPropsManager::Instance();
    return props && props->IsRewardedPropsEventActive(type);
}
} // namespace

BaseStore* BaseStore::Of(const World* world)
{
    return world ? world->Registry().Single<BaseStore>() : nullptr;
}

void BaseStore::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    Building::Init(data, placement);
    // The pile is set up before automatic collecting is switched, since switching it on collects
    // from this very pile.
    if (Treasury* pile = treasury.Get()) StoreGoods::InitPile(*pile, *this);
    StopCashierAnim();
    SetTreasuryAutoCollect(EventActive(RewardedPropsEventType::AutoCollectMoney));
    const World* gm = world();
    // The offer is looked up only once the main form exists. The floor shows if the offer stands
    // and no doubling is already running.
    const DoubleRevenuePort* offer = gm && gm->mainform ? gm->DoubleRevenue() : nullptr;
    ShowOrHideDoubleGoldFloor(offer && offer->Offered(*gm) &&
                              !EventActive(RewardedPropsEventType::DoubleRevenue));
}

void BaseStore::OnUpdate(float delta)
{
    Building::OnUpdate(delta);
    // Checked on every update, so the floor goes away as soon as the doubling is in use. This path
    // only hides it.
    if (const World* gm = world())
        if (const DoubleRevenuePort* offer = gm->DoubleRevenue(); offer && offer->InUse(*gm))
            ShowOrHideDoubleGoldFloor(false);
}

void BaseStore::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    // Unsubscribed while the reference still leads to the box; otherwise its later recycling would
    // call into a store that is back in the pool. The box itself is not recycled here.
    if (TUnit* box = boxOfCash.Get())
        box->UnsubscribeRecycle(TUnitRecycle::Bind<&BaseStore::OnBoxOfCashRecycled>(this));
    boxOfCash.Reset();
    StopRoutine(m_stopCashier);
}

// The bill takes one of two paths, and the bonuses must be applied in just one place: the pile
// gets the raw bill and adds them itself, while the direct path works them out with SaleValue.
void BaseStore::Pay(const engine::Decimal& money)
{
    if (!AutoCollectCash)
    {
        // The pile applies the doubling, the cash buff and the sale bonus itself.
        if (Treasury* pile = treasury.Get()) StoreGoods::AddToPile(*pile, money);
    }
    else
    {
        const engine::Decimal amount = PlayerBuffHelper::SaleValue(world(), money);
        if (amount > engine::Decimal(0))
            Rewards::Give(Rewards::CashRow, amount, TransferSource::Stream(CoinTransferType::Store));
        // The level's income is given the raw bill, not the raised amount paid to the player.
        StoreGoods::AddLevelIncome(world(), money);
    }
    // Counted on both paths, and before bonuses, so the totals don't depend on how the cash was
    // collected.
    ++m_billsPaid;
    m_cashTaken += money;
    PlayCashierAnim();
}

void BaseStore::SetTreasuryAutoCollect(bool autoCollect)
{
    // Switching on sends later bills straight to the player and also collects what already lies on
    // the pile. Switching off only changes the path of later bills.
    AutoCollectCash = autoCollect;
    if (autoCollect)
        if (Treasury* pile = treasury.Get()) StoreGoods::AutoCollectPile(*pile);
    PlayCashierAnim();
}

void BaseStore::PlayCashierAnim()
{
    // Cancels the pending stop so that each bill restarts the second. Bills at 0 and 0.6 s keep
    // the cashier busy until 1.6 s, instead of stopping at 1.
    StopRoutine(m_stopCashier);
    if (IsActiveAndEnabled()) m_stopCashier = StartRoutine(StopCashierLater());
    if (engine::ParticleSystem* fx = CashierEffect.Get()) fx->Play();
    if (engine::Animator* a = CashierAnim.Get()) a->SetInteger("workerState", 3);
}

engine::Routine BaseStore::StopCashierLater()
{
    co_await engine::WaitForSeconds(1);
    StopCashierAnim();
}

void BaseStore::StopCashierAnim()
{
    if (engine::Animator* a = CashierAnim.Get()) a->SetInteger("workerState", 1);
}

void BaseStore::ShowBoxOfCash()
{
    World* gm = world();
    engine::Transform* at = CashBoxPosition.Get();
    // A box that is still out blocks a second one, so repeated calls are harmless.
    if (!gm || !at || boxOfCash) return;
    TUnit* box = UnitCreator::Instance().CreateUnit(CashBoxAssetId, gm->buildingRoot.Get(), at->GetPosition(),
                                                    {0, 145, 0}, {1, 1, 1}, false, true);
    if (!box) return;
    box->GetGameObject().SetActive(true);
    // Ready to be taken, as a settlement's own.
    if (auto* cash = dynamic_cast<CashBoxOffer*>(box)) cash->Prepare("auto_cd");
    boxOfCash = box;
    // Tells the store when the box goes back to its pool by whatever way, so that it doesn't hold
    // on to a unit that may be reused elsewhere.
    box->SubscribeRecycle(TUnitRecycle::Bind<&BaseStore::OnBoxOfCashRecycled>(this));
}

void BaseStore::OnBoxOfCashRecycled(TUnit& box)
{
    // The pool can hand the same unit to another owner, so the subscription ends with this life of
    // the box. The comparison below keeps a different box that the store may hold by now.
    box.UnsubscribeRecycle(TUnitRecycle::Bind<&BaseStore::OnBoxOfCashRecycled>(this));
    if (boxOfCash.Get() == &box) boxOfCash.Reset();
}

void BaseStore::HideBoxOfCash()
{
    // Recycling may already clear the reference through the callback; the reset after it makes
    // sure of that in either case.
    if (TUnit* box = boxOfCash.Get()) box->DoRecycle();
    boxOfCash.Reset();
}

void BaseStore::ShowOrHideDoubleGoldFloor(bool isShow)
{
    engine::GameObject* floor = DoubleGoldFloor.Get();
    if (!floor) return;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // Hiding has no condition, but showing needs level 2 or more. Below that, a request to show
    // leaves the floor as it is.
    if (!isShow)
        floor->SetActive(false);
    else if (user && user->Level() > 1)
        floor->SetActive(true);
}

StoreHand* BaseStore::HireWorker(int assetId, int porterId, int porterLevel)
{
    World* gm = world();
    // The id doubles as an index into the slots, so it is checked against both ends before use.
    if (porterId < 0 || porterId >= static_cast<int>(PorterConfigs.size()) || !gm) return nullptr;
    const PorterConfig& slot = PorterConfigs[static_cast<std::size_t>(porterId)];
    engine::Transform* post = slot.WaitPos.Get();
    // A slot without a post puts its worker at the store's own position, with no rotation.
    const engine::Vector3 at = post ? post->GetPosition() : GetTransform().GetPosition();
    const engine::Vector3 facing = post ? post->GetEulerAngles() : engine::Vector3{};
    auto* worker = UnitCreator::Instance().CreateUnit<StoreHand>(assetId, gm->buildingRoot.Get(), at, facing);
    if (!worker) return nullptr;
    worker->Hire(post, slot.GoodsList, porterId, porterLevel);
    return worker;
}

void BaseStore::HireSavedWorkers()
{
    StoreProxy* proxy = ProxyManager::Get<StoreProxy>();
    if (!proxy) return;
    for (std::size_t i = 0; i < PorterConfigs.size(); ++i)
    {
        const int level = proxy->GetPorterLevel(static_cast<int>(i));
        // Goes through the virtual level-up, so each kind of store hires its own kind of worker. A
        // saved level of 0 means the slot was not hired.
        if (level > 0) OnPorterLevelUp(static_cast<int>(i), level);
    }
}

// The coin is only for show: the bill is paid at once at the end, whether or not a coin could be
// made, and doesn't wait for the half-second jump to land.
void BaseStore::TakeBill(engine::Vector3 from, const engine::Decimal& bill)
{
    constexpr int CashItemId = 1;
    const auto* items = ProxyManager::Table<DRItem>();
    if (const DRItem* cash = items ? items->GetDataRow(CashItemId) : nullptr)
        if (auto* coin = UnitCreator::Instance().CreateUnit<ReceiveItem>(
                cash->ItemAssetId(), nullptr, from + engine::Vector3{0, 1, 0}, {0, 0, 0}))
        {
            coin->Init(cash, nullptr);
            // The jump's callback holds this reference rather than the raw pointer, and checks it
            // on landing, as the coin may be gone by then.
            engine::Ref<ReceiveItem> ref(coin);
            engine::DOJump(coin->GetTransform(), CashierPosition(), 2, 1, 0.5f)
                .OnComplete(
                    [ref]
                    {
                        if (ReceiveItem* c = ref.Get()) c->DoRecycle();
                    });
        }
    Pay(bill);
}

engine::SpritePtr BaseStore::GetPorterGoodsImage(int porterId) const
{
    if (porterId < 0 || porterId >= static_cast<int>(PorterConfigs.size())) return nullptr;
    return GetStoreGoodsImage(world(), PorterConfigs[static_cast<std::size_t>(porterId)].GoodsList);
}

engine::SpritePtr BaseStore::GetStoreGoodsImage(const World* world, const std::vector<int>& goodsList)
{
    return StoreGoods::IconFor(world, goodsList);
}

engine::Vector3 BaseStore::PayPoint() const
{
    // Without a pay area customers pay at the store's own position.
    if (const RandomArea* area = PayArea.Get()) return area->GetPosition();
    return GetTransform().GetPosition();
}

engine::Vector3 BaseStore::CashierPosition() const
{
    // The cashier's effect doubles as the marker for the cash desk, so moving the effect also
    // moves where paid coins land.
    if (const engine::ParticleSystem* fx = CashierEffect.Get()) return fx->GetTransform().GetPosition();
    return GetTransform().GetPosition();
}

} // namespace Quindle
