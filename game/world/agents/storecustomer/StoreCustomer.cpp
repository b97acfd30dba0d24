// The shop customer's order bubble, shelf choice, serving, bill and payment.
#include "game/world/agents/storecustomer/StoreCustomer.h"

#include <algorithm>
#include <memory>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "framework/datatable/DataTable.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/TransformUtility.h"
#include "game/datatables/DRItem.h"
#include "game/economy/MathTool.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/agents/storecustomer/StoreCustomerStates.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/ReceiveItem.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreRows.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

// Runs a shop customer from spawn to payment around one order and one bill. Init draws the order
// and starts the state machine; the states then call FindStoreShelf, ServeOrder and PayOrder as
// the customer walks, takes and pays. ServeOrder raises the delivered counts and the bill, and
// PayOrder hands the bill over and clears it. The object is pooled, so what one stay sets up must
// not leak into the next.
const char* StoreCustomerStateName(StoreCustomerState state)
{
    switch (state)
    {
    case StoreCustomerState::StoreCustomerMoveToShelf:
        return "StoreCustomerMoveToShelf";
    case StoreCustomerState::StoreCustomerWaitShelf:
        return "StoreCustomerWaitShelf";
    case StoreCustomerState::StoreCustomerPay:
        return "StoreCustomerPay";
    case StoreCustomerState::StoreCustomerLeave:
        return "StoreCustomerLeave";
    }
    return "StoreCustomerMoveToShelf";
}

void StoreCustomer::OnSpawn(PrefabPoolManager& ppm)
{
    StoreNPC::OnSpawn(ppm);
    if (!NPCList.empty())
    {
        std::uniform_int_distribution<int> pick(0, static_cast<int>(NPCList.size()) - 1);
        skinIndex = pick(CustomerOrder::Random());
    }
    for (std::size_t i = 0; i < NPCList.size(); ++i)
        if (engine::Animator* a = NPCList[i].Get())
            a->GetGameObject().SetActive(static_cast<int>(i) == skinIndex);
    Bill = engine::Decimal(0);
    for (const auto& b : GoodsBubbles)
        if (engine::GameObject* go = b.Get()) go->SetActive(false);
    HideMoneyBubble();
    if (CarryItemHelper* carry = Carry()) carry->SetCapacity(CarryCapacity);
    EnterTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
    IsIdle = true;
    IsCarrying = false;
    // The flag keeps the listener registered once even if one spawn follows another without a
    // despawn between.
    if (!m_listening)
    {
        EventManager::Instance().AddEventListener(
            Constant::Event::BeltUpgraded,
            EventManager::EventDelegate::Bind<&StoreCustomer::OnBeltUpgraded>(this));
        m_listening = true;
    }
}

// Stops the machine and drops the order, shelf and goods, so the next use from the pool starts
// without them. The event listener goes too; otherwise belt upgrades would still reach a customer
// lying in the pool.
void StoreCustomer::OnDeSpawn(PrefabPoolManager& ppm)
{
    StoreNPC::OnDeSpawn(ppm);
    m_fsm.Destroy();
    if (CarryItemHelper* carry = Carry()) carry->ClearItems(false);
    SetCarrying(false);
    EnterTime = 0;
    MyOrder.Clear();
    targetShelf.Reset();
    if (m_listening)
        EventManager::Instance().RemoveEventListener(
            Constant::Event::BeltUpgraded,
            EventManager::EventDelegate::Bind<&StoreCustomer::OnBeltUpgraded>(this));
    m_listening = false;
}

void StoreCustomer::Init(int id)
{
    // The order has to exist before the machine starts, because the first state looks for a shelf
    // by it. If no shelf offers a suitable row the order stays empty, FindStoreShelf returns null
    // and the customer goes on to pay a bill of zero.
    MyOrder.SetRandomGoodsFromShelves(world());
    ShowOrder();
    m_fsm.Create("Customer_" + std::to_string(StoreRows::WorldLevel()) + "_" + std::to_string(id), this,
                 std::make_unique<StoreCustomerMoveToShelf>(), std::make_unique<StoreCustomerWaitShelf>(),
                 std::make_unique<StoreCustomerPay>(), std::make_unique<StoreCustomerLeave>());
    ChangeFsmState(StoreCustomerState::StoreCustomerMoveToShelf);
    m_fsm.Start<StoreCustomerMoveToShelf>();
}

void StoreCustomer::ShowOrder()
{
    for (const auto& b : GoodsBubbles)
        if (engine::GameObject* go = b.Get()) go->SetActive(false);
    const std::size_t lines = MyOrder.Goods.size();
    // The layout is picked by the number of lines: one line shows GoodsBubbles[0], two show
    // GoodsBubbles[1]. Zero is ruled out first, since lines - 1 would wrap.
    if (lines > 0 && lines <= GoodsBubbles.size())
        if (engine::GameObject* go = GoodsBubbles[lines - 1].Get()) go->SetActive(true);
    if (engine::GameObject* bubble = Bubble.Get()) bubble->SetActive(lines > 0);
    RefreshIcons();
    for (std::size_t i = 0; i < lines && i < GoodsTexts.size(); ++i)
        for (const auto& t : GoodsTexts[i])
            if (engine::TextRenderer2D* text = t.Get())
                text->text =
                    std::to_string(MyOrder.DeliveredNum[i]) + "/" + std::to_string(MyOrder.DemandNum[i]);
}

void StoreCustomer::RefreshIcons()
{
    for (std::size_t i = 0; i < MyOrder.Goods.size() && i < GoodsIcons.size(); ++i)
    {
        // Ids that differ by whole thousands share a kind: 2005 % 1000 is 5, and the image is
        // looked up for 5, 1005 and 2005.
        const int kind = MyOrder.Goods[i]->Id() % 1000;
        const engine::SpritePtr icon =
            BaseStore::GetStoreGoodsImage(world(), {kind, kind + 1000, kind + 2000});
        for (const auto& r : GoodsIcons[i])
            if (engine::BillboardRenderer* sprite = r.Get()) sprite->sprite = icon;
    }
}

void StoreCustomer::OnBeltUpgraded(const EventArgList&)
{
    RefreshIcons();
}

void StoreCustomer::OnUpdate(float delta)
{
    StoreNPC::OnUpdate(delta);
    m_fsm.Update(delta, delta);
}

// Gathers the shelves whose kind the order still lacks and draws one at random, from the stocked
// ones if there are any. With three matching shelves of which one has goods, that one is certain.
// If all are empty it still gives a shelf, where the customer waits; null means that no shelf
// matches an open line.
StoreShelf* StoreCustomer::FindStoreShelf()
{
    std::vector<StoreShelf*> candidates, stocked;
    for (std::size_t i = 0; i < MyOrder.Goods.size(); ++i)
    {
        if (MyOrder.DeliveredNum[i] >= MyOrder.DemandNum[i]) continue;
        const int kind = MyOrder.Goods[i]->Id() % 1000;
        for (StoreShelf* shelf : StoreGoods::Shelves(world()))
        {
            if (shelf->Kind() != kind) continue;
            candidates.push_back(shelf);
            if (!shelf->IsEmpty()) stocked.push_back(shelf);
        }
    }
    const std::vector<StoreShelf*>& from = stocked.empty() ? candidates : stocked;
    if (from.empty()) return nullptr;
    std::uniform_int_distribution<std::size_t> pick(0, from.size() - 1);
    return from[pick(CustomerOrder::Random())];
}

// Gives what the first matching line still lacks: 5 demanded and 2 delivered give 3, and no match
// gives 0. Full ids are compared here, not the kind.
int StoreCustomer::GetOrderCount(const std::vector<int>& itemList) const
{
    for (std::size_t i = 0; i < MyOrder.Goods.size(); ++i)
        if (std::find(itemList.begin(), itemList.end(), MyOrder.Goods[i]->Id()) != itemList.end())
            return MyOrder.DemandNum[i] - MyOrder.DeliveredNum[i];
    return 0;
}

// The base price goes by kind and the player's factor by full id: for 2005 that is PriceOfKind
// with 5 and PriceChoice with 2005.
engine::Decimal StoreCustomer::GetGoodsPrice(const World* world, int goodsId)
{
    // The price the player set for the goods counts here as it does at the truck.
    return StoreGoods::PriceOfKind(world, goodsId % 1000) * StoreGoods::PriceChoice(goodsId);
}

// Books one item: counts it on the order line of its kind, adds its price to the bill and passes
// it to AddItem. Returns whether the order is now complete, which the shelf state turns into a
// request to pay.
bool StoreCustomer::ServeOrder(ResourceItem& item)
{
    const int kind = item.itemId() % 1000;
    for (std::size_t i = 0; i < MyOrder.Goods.size(); ++i)
    {
        if (MyOrder.Goods[i]->Id() % 1000 != kind) continue;
        ++MyOrder.DeliveredNum[i];
        if (i < GoodsTexts.size())
            for (const auto& t : GoodsTexts[i])
                if (engine::TextRenderer2D* text = t.Get())
                    text->text =
                        std::to_string(MyOrder.DeliveredNum[i]) + "/" + std::to_string(MyOrder.DemandNum[i]);
        Bill += GetGoodsPrice(world(), item.itemId());
    }
    const bool complete = MyOrder.IsComplete();
    AddItem(item);
    World* gm = world();
    if (gm && gm->IsInView(GetTransform())) WorldSound::Play(TakeSoundId);
    if (complete)
    {
        for (const auto& b : GoodsBubbles)
            if (engine::GameObject* go = b.Get()) go->SetActive(false);
        // The price factor is applied once, to the whole sum: three goods at 10 with a factor of 2
        // give 30, then 60. A customer that leaves after two of them pays the plain 20. A further
        // call on a complete order would multiply again.
        Bill = Bill * engine::Decimal(StoreRows::CurrentPriceMul());
        if (engine::GameObject* money = MoneyBubble.Get()) money->SetActive(true);
        if (engine::TextRenderer2D* text = MoneyText.Get()) text->text = MathTool::TranslateDecimalNum(Bill);
    }
    return complete;
}

void StoreCustomer::PayOrder()
{
    // The bill is handed over before it is cleared below; in the other order the store would get
    // zero.
    if (BaseStore* store = BaseStore::Of(world())) store->TakeBill(GetTransform().GetPosition(), Bill);
    Bill = engine::Decimal(0);
    HideMoneyBubble();
    World* gm = world();
    if (gm && gm->IsInView(GetTransform())) WorldSound::Play(PaySoundId);
    // The cast drops the fraction: 12.9 seconds since spawning are reported as 12.
    const int seconds = static_cast<int>(engine::Time::RealtimeSinceStartup() - EnterTime);
    AnalyticsEvents::RecordStoreCustomerStatus(MyOrder.GetGoodsNameList(), MyOrder.DemandNum, seconds, 0);
}

void StoreCustomer::HideMoneyBubble()
{
    if (engine::GameObject* money = MoneyBubble.Get()) money->SetActive(false);
}

void StoreCustomer::SetRunning()
{
    IsIdle = false;
    for (const auto& ref : NPCList)
        if (engine::Animator* a = ref.Get(); a && a->GetGameObject().ActiveInHierarchy())
            PlayAnimaNormal(*a, "Run");
}

void StoreCustomer::SetIdle()
{
    IsIdle = true;
    for (const auto& ref : NPCList)
        if (engine::Animator* a = ref.Get(); a && a->GetGameObject().ActiveInHierarchy())
            PlayAnimaNormal(*a, "Idle");
}

void StoreCustomer::SetCarrying(bool carrying)
{
    // AddItem calls this for each item taken, so an unchanged pose returns early and the fade is
    // not restarted.
    if (carrying == IsCarrying) return;
    IsCarrying = carrying;
    for (const auto& ref : NPCList)
        if (engine::Animator* a = ref.Get(); a && a->GetGameObject().ActiveInHierarchy())
            a->CrossFade(carrying ? "Idle_getsomething" : "None", 0.1f, 1);
}

bool StoreCustomer::AddItem(ResourceItem& item)
{
    SetCarrying(true);
    return StoreNPC::AddItem(item);
}

ResourceItem* StoreCustomer::ReduceStackItem(ItemCollectType collectType)
{
    const CarryItemHelper* carry = Carry();
    // The count is read before the base call removes an item: holding 2 leaves 1 and the pose
    // stays, holding 1 leaves none and the pose ends.
    SetCarrying(carry && carry->resourceCount() > 1);
    return StoreNPC::ReduceStackItem(collectType);
}

} // namespace Quindle
