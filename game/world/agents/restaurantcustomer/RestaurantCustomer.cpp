// The diner's order, its dishes and eating, its bill and payment, and the delivery guide line.
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"

#include <memory>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/LineRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "framework/datatable/DataTable.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/MathTool.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomerStates.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/ReceiveItem.h"
#include "game/world/stores/Restaurant.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreRows.h"
#include "game/world/stores/StoreSeat.h"

namespace Quindle
{

// Carries a diner from spawn to payment. Init must follow each spawn, because despawning destroys
// the state machine it builds. TakeOrder draws the order, ServeOrder counts each dish and adds its
// price to Bill, Eat closes the bill once the order is complete and asks for the pay state, and
// PayOrder hands the sum to the restaurant. MyOrder, Bill and eatTime link these steps, and the
// bubbles, the meal and the guide line run as routines that despawning stops.
const char* RestaurantCustomerStateName(RestaurantCustomerState state)
{
    switch (state)
    {
    case RestaurantCustomerState::RestaurantCustomerWandering:
        return "RestaurantCustomerWandering";
    case RestaurantCustomerState::RestaurantCustomerWaitInLine:
        return "RestaurantCustomerWaitInLine";
    case RestaurantCustomerState::RestaurantCustomerMoveToSeat:
        return "RestaurantCustomerMoveToSeat";
    case RestaurantCustomerState::RestaurantCustomerWaitOrder:
        return "RestaurantCustomerWaitOrder";
    case RestaurantCustomerState::RestaurantCustomerPay:
        return "RestaurantCustomerPay";
    case RestaurantCustomerState::RestaurantCustomerLeave:
        return "RestaurantCustomerLeave";
    }
    return "RestaurantCustomerWandering";
}

namespace
{
// Without a world nothing counts as in view, so the sounds that depend on it stay silent.
bool InView(const World* gm, const engine::Transform& t)
{
    return gm && gm->IsInView(t);
}
} // namespace

// Null when the world's store is of another kind, so callers must check it.
Restaurant* RestaurantCustomer::Store() const
{
    return dynamic_cast<Restaurant*>(BaseStore::Of(world()));
}

// Null when skinIndex is out of range or the slot is empty; the animation methods then do nothing.
engine::Animator* RestaurantCustomer::Skin() const
{
    if (skinIndex < 0 || skinIndex >= static_cast<int>(Skins.size())) return nullptr;
    return Skins[static_cast<std::size_t>(skinIndex)].Get();
}

// A pooled diner comes back with the looks of its last visit, so the skin, cutlery, bubbles, bill
// and guide line are all reset here.
void RestaurantCustomer::OnSpawn(PrefabPoolManager& ppm)
{
    StoreNPC::OnSpawn(ppm);
    if (!Skins.empty())
    {
        // Both ends of the range are included, hence the minus one: three skins give 0 to 2. The
        // draw comes from the generator the orders share, so adding or dropping a draw shifts the
        // later ones.
        std::uniform_int_distribution<int> pick(0, static_cast<int>(Skins.size()) - 1);
        skinIndex = pick(CustomerOrder::Random());
    }
    for (std::size_t i = 0; i < Skins.size(); ++i)
        if (engine::Animator* a = Skins[i].Get())
            a->GetGameObject().SetActive(static_cast<int>(i) == skinIndex);
    for (auto* list : {&Forks, &Foods})
        for (const auto& ref : *list)
            if (engine::GameObject* go = ref.Get()) go->SetActive(false);
    Bill = engine::Decimal(0);
    for (const auto& b : GoodsBubbles)
        if (engine::GameObject* go = b.Get()) go->SetActive(false);
    if (engine::GameObject* money = MoneyBubble.Get()) money->SetActive(false);
    if (engine::LineRenderer* line = LineRenderer.Get()) line->SetEnabled(false);
    EnterTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
    eatTime = EatSeconds;
    // The flag keeps the listener from being added twice, and OnDeSpawn removes it only if it is
    // set.
    if (!m_listening)
    {
        EventManager::Instance().AddEventListener(
            Constant::Event::BeltUpgraded,
            EventManager::EventDelegate::Bind<&RestaurantCustomer::OnBeltUpgraded>(this));
        m_listening = true;
    }
}

// The machine and the routines are stopped before the order is cleared, since they work on it. The
// seat reference is only dropped here; clearing the seat's own link to the diner is the work of
// FreeSeat.
void RestaurantCustomer::OnDeSpawn(PrefabPoolManager& ppm)
{
    StoreNPC::OnDeSpawn(ppm);
    m_fsm.Destroy();
    StopRoutine(m_eating);
    StopRoutine(m_showOrder);
    EnterTime = 0;
    ChairId = 0;
    MyLinePosition.Reset();
    MySeat.Reset();
    MyOrder.Clear();
    StopDeliverGuide();
    if (m_listening)
        EventManager::Instance().RemoveEventListener(
            Constant::Event::BeltUpgraded,
            EventManager::EventDelegate::Bind<&RestaurantCustomer::OnBeltUpgraded>(this));
    m_listening = false;
}

// The machine's name joins the world level and the id: level 2 and id 7 give "Customer_2_7". All
// six states are handed over before the start, as the machine can only change to states it holds.
void RestaurantCustomer::Init(int id)
{
    CustomerId = id;
    m_fsm.Create(
        "Customer_" + std::to_string(StoreRows::WorldLevel()) + "_" + std::to_string(id), this,
        std::make_unique<RestaurantCustomerWandering>(), std::make_unique<RestaurantCustomerWaitInLine>(),
        std::make_unique<RestaurantCustomerMoveToSeat>(), std::make_unique<RestaurantCustomerWaitOrder>(),
        std::make_unique<RestaurantCustomerPay>(), std::make_unique<RestaurantCustomerLeave>());
    ChangeFsmState(RestaurantCustomerState::RestaurantCustomerWandering);
    m_fsm.Start<RestaurantCustomerWandering>();
}

// The states get the same delta as both elapsed and real elapsed time.
void RestaurantCustomer::OnUpdate(float delta)
{
    StoreNPC::OnUpdate(delta);
    m_fsm.Update(delta, delta);
}

void RestaurantCustomer::PlayAnimaNormal(const char* name)
{
    engine::Animator* a = Skin();
    if (!a) return;
    StoreNPC::PlayAnimaNormal(*a, name);
}

// The sitting pose is played first, then layer 1 fades to "None" in 0.1 s. That ends the eating
// gesture, which Eat plays on layer 1 above the pose.
void RestaurantCustomer::PlaySeat()
{
    engine::Animator* a = Skin();
    if (!a) return;
    StoreNPC::PlayAnimaNormal(*a, "Idle_BossChair");
    a->CrossFade("None", 0.1f, 1);
}

// Draws the order and seats the diner at once; the bubble follows half a second later. An older
// routine is stopped first, so that only one shows the order.
void RestaurantCustomer::TakeOrder()
{
    MyOrder.SetRandomGoodsFromWorkers(world());
    for (const auto& b : GoodsBubbles)
        if (engine::GameObject* go = b.Get()) go->SetActive(false);
    TakeSeatTimestamp = static_cast<float>(engine::Time::RealtimeSinceStartup());
    PlaySeat();
    StopRoutine(m_showOrder);
    if (IsActiveAndEnabled()) m_showOrder = StartRoutine(ShowOrderLater());
}

engine::Routine RestaurantCustomer::ShowOrderLater()
{
    co_await engine::WaitForSeconds(0.5);
    const std::size_t lines = MyOrder.Goods.size();
    // There is one bubble for each order length, so an order of two lines shows GoodsBubbles[1].
    // An empty order, or one longer than the bubbles allow, shows none.
    if (lines == 0 || lines > GoodsBubbles.size()) co_return;
    if (engine::GameObject* go = GoodsBubbles[lines - 1].Get())
    {
        go->SetActive(true);
        engine::Transform& t = go->GetTransform();
        // The bubble pops up, growing from half to full size in 0.3 s.
        t.SetLocalScale({0.5f, 0.5f, 0.5f});
        engine::DOScale(t, 1.0f, 0.3f);
    }
    RefreshIcons();
    // A line can have several texts, and all of them get the same count.
    for (std::size_t i = 0; i < lines && i < GoodsTexts.size(); ++i)
        for (const auto& t : GoodsTexts[i])
            if (engine::TextRenderer2D* text = t.Get())
                text->text = "0/" + std::to_string(MyOrder.DemandNum[i]);
}

void RestaurantCustomer::RefreshIcons()
{
    for (std::size_t i = 0; i < MyOrder.Goods.size() && i < GoodsIcons.size(); ++i)
    {
        // The id modulo 1000 is the kind, and ids 1000 apart belong to one kind: 2005 gives kind 5
        // and the candidates 5, 1005 and 2005.
        const int kind = MyOrder.Goods[i]->Id() % 1000;
        const engine::SpritePtr icon =
            BaseStore::GetStoreGoodsImage(world(), {kind, kind + 1000, kind + 2000});
        for (const auto& r : GoodsIcons[i])
            if (engine::BillboardRenderer* sprite = r.Get()) sprite->sprite = icon;
    }
}

// An upgrade can change the picture of a kind already ordered, so a diner with an order redraws
// its icons.
void RestaurantCustomer::OnBeltUpgraded(const EventArgList&)
{
    if (!MyOrder.Empty()) RefreshIcons();
}

// Gives what is still owed on the first line whose id is in the list: 3 asked and 1 delivered
// leave 2. Ids are compared whole here, not by kind. Zero means either no such line or one fully
// served.
int RestaurantCustomer::GetOrderCount(const std::vector<int>& itemList) const
{
    for (std::size_t i = 0; i < MyOrder.Goods.size(); ++i)
        if (std::find(itemList.begin(), itemList.end(), MyOrder.Goods[i]->Id()) != itemList.end())
            return MyOrder.DemandNum[i] - MyOrder.DeliveredNum[i];
    return 0;
}

engine::Decimal RestaurantCustomer::GetGoodsPrice(const World* world, int goodsId)
{
    return StoreCustomer::GetGoodsPrice(world, goodsId);
}

// Takes one dish: counts it, adds its price, lets it fly to the table and starts or prolongs the
// meal. The item goes back to the pool after the flight, so the caller must not use it afterwards.
void RestaurantCustomer::ServeOrder(ResourceItem& item)
{
    const int id = item.itemId();
    for (std::size_t i = 0; i < MyOrder.Goods.size(); ++i)
    {
        // Compared by kind, so a dish 1005 serves a line that asked for 5.
        if (MyOrder.Goods[i]->Id() % 1000 != id % 1000) continue;
        ++MyOrder.DeliveredNum[i];
        if (i < GoodsTexts.size())
            for (const auto& t : GoodsTexts[i])
                if (engine::TextRenderer2D* text = t.Get())
                    text->text =
                        std::to_string(MyOrder.DeliveredNum[i]) + "/" + std::to_string(MyOrder.DemandNum[i]);
        // The price is that of the dish brought, not of the id ordered; the two can differ within
        // a kind.
        Bill += GetGoodsPrice(world(), id);
    }
    const bool complete = MyOrder.IsComplete();
    // The dish flies onto the table in front of the diner and is eaten there.
    engine::Transform& t = item.GetTransform();
    // Tweens still moving the item must end before it changes parent, or they would pull against
    // the jump.
    engine::DOKill(t);
    t.SetParent(&GetTransform(), true);
    engine::DOLocalRotate(t, {0, 0, 0}, 0.35f);
    engine::Ref<ResourceItem> dish(&item);
    engine::DOLocalJump(t, {0, 1, 0.5f}, 2, 1, 0.35f)
        .SetEase(engine::Ease::Linear)
        .OnComplete(
            [dish]
            {
                if (ResourceItem* d = dish.Get())
                {
                    // Detached first, so the pooled item doesn't stay a child of this diner.
                    d->GetTransform().SetParent(nullptr, true);
                    d->DoRecycle();
                }
            });
    if (InView(world(), GetTransform())) WorldSound::Play(ServeSoundId);
    if (complete)
        for (const auto& b : GoodsBubbles)
            if (engine::GameObject* go = b.Get()) go->SetActive(false);
    // Each dish sets the eating time back to its full length. A meal under way reads the new value
    // and goes on, so a second dish prolongs it instead of starting a second routine.
    eatTime = EatSeconds;
    if (!m_eating && IsActiveAndEnabled()) m_eating = StartRoutine(Eat());
    StopDeliverGuide();
}

// One meal, which may cover several dishes. It ends in the pay state if the order is complete by
// then; otherwise the diner sits and waits for the next dish.
engine::Routine RestaurantCustomer::Eat()
{
    auto show = [this](bool on)
    {
        // Forks and foods are listed in the order of the skins, so the skin's index picks the pair
        // that fits it.
        for (auto* list : {&Forks, &Foods})
            if (skinIndex >= 0 && skinIndex < static_cast<int>(list->size()))
                if (engine::GameObject* go = (*list)[static_cast<std::size_t>(skinIndex)].Get())
                    go->SetActive(on);
    };
    show(true);
    if (engine::Animator* a = Skin()) a->CrossFade("KanFa", 0.1f, 1);
    // The sound is drawn whether or not it is heard: what the camera shows must not change the customers'
    // later draws (a seeded run would seat them elsewhere once a guide moved the camera).
    std::uniform_int_distribution<int> pick(0, 2);
    const int eatSound = FirstEatSoundId + pick(CustomerOrder::Random());
    if (InView(world(), GetTransform())) WorldSound::Play(eatSound);
    // Counted down frame by frame instead of one fixed wait, so that ServeOrder can raise eatTime
    // meanwhile.
    while (eatTime > 0)
    {
        co_await engine::NextFrame{};
        eatTime -= engine::Time::DeltaTime();
    }
    show(false);
    PlaySeat();
    // Cleared before the early return, because ServeOrder starts a meal only when none is held;
    // otherwise the next dish of an unfinished order would not be eaten.
    m_eating = {};
    if (!MyOrder.IsComplete()) co_return;
    // The multiplier is applied to the whole sum at the end, not to each dish: 10 and 20 with a
    // multiplier of 2 make 60. The bubble's text and PayOrder both use this final amount.
    Bill = Bill * engine::Decimal(StoreRows::CurrentPriceMul());
    if (engine::GameObject* money = MoneyBubble.Get()) money->SetActive(true);
    if (engine::TextRenderer2D* text = MoneyText.Get()) text->text = MathTool::TranslateDecimalNum(Bill);
    ChangeFsmState(RestaurantCustomerState::RestaurantCustomerPay);
    GuideProgress::TryDoneTaskGuide(ServeTaskGuide);
}

// The bill goes to the restaurant before it is set to zero, so a second call would hand over
// nothing more.
void RestaurantCustomer::PayOrder()
{
    if (Restaurant* store = Store()) store->TakeBill(GetTransform().GetPosition(), Bill);
    Bill = engine::Decimal(0);
    if (engine::GameObject* money = MoneyBubble.Get()) money->SetActive(false);
    if (InView(world(), GetTransform())) WorldSound::Play(PaySoundId);
    // Real time since the spawn, not since sitting down, cut to whole seconds: 42.9 becomes 42.
    const int seconds = static_cast<int>(engine::Time::RealtimeSinceStartup() - EnterTime);
    AnalyticsEvents::RecordStoreCustomerStatus(MyOrder.GetGoodsNameList(), MyOrder.DemandNum, seconds,
                                               ChairId);
}

// The seat is cleared only if it still names this diner, so a late call can't take it from the
// next one. Calling it without a seat does no harm.
void RestaurantCustomer::FreeSeat()
{
    if (StoreSeat* seat = MySeat.Get())
        if (seat->CustomerOnSeat.Get() == this) seat->CustomerOnSeat.Reset();
    MySeat.Reset();
}

// Looks at the first line of the order only, served or not; null with an empty order.
GoodsStorage* RestaurantCustomer::FindTargetGoodsStorage() const
{
    if (MyOrder.Empty()) return nullptr;
    return StoreGoods::StorageForKind(world(), MyOrder.Goods.front()->Id() % 1000);
}

// Does nothing while a guide runs, so repeated calls keep a single routine.
void RestaurantCustomer::StartDeliverGuide()
{
    if (!m_guide && IsActiveAndEnabled()) m_guide = StartRoutine(DeliverGuide());
}

// The line must be switched off here, since a stopped routine would leave it as last drawn.
// Clearing the handle lets the guide start again.
void RestaurantCustomer::StopDeliverGuide()
{
    StopRoutine(m_guide);
    m_guide = {};
    if (engine::LineRenderer* line = LineRenderer.Get()) line->SetEnabled(false);
}

// Keeps the order's sequence and gives each open line once, however many dishes it lacks: 1 of 3
// delivered still adds a single entry.
std::vector<const DRItem*> RestaurantCustomer::StillWanted() const
{
    std::vector<const DRItem*> wanted;
    for (std::size_t i = 0; i < MyOrder.Goods.size(); ++i)
        if (MyOrder.DeliveredNum[i] < MyOrder.DemandNum[i]) wanted.push_back(MyOrder.Goods[i]);
    return wanted;
}

void RestaurantCustomer::SetWalkPace(float speed, float angularSpeed, float acceleration)
{
    if (engine::NavMeshAgent* agent = navMeshAgent.Get())
    {
        agent->speed = speed;
        agent->angularSpeed = angularSpeed;
        agent->acceleration = acceleration;
    }
}

// Undoes whatever SetWalkPace changed, going back to the base values and not to those the agent
// had before.
void RestaurantCustomer::ResetWalkPace()
{
    SetWalkPace(BaseSpeed, BaseAngularSpeed, BaseAcceleration);
}

// Has no end of its own and runs until StopDeliverGuide. World, player and carried goods are read
// anew each frame, so the line appears when the player picks up an ordered item and goes when it
// is no longer carried.
engine::Routine RestaurantCustomer::DeliverGuide()
{
    for (;;)
    {
        World* gm = world();
        Boss* boss = gm ? gm->boss() : nullptr;
        engine::LineRenderer* line = LineRenderer.Get();
        const CarryItemHelper* carry = boss ? boss->Carry() : nullptr;
        if (line && carry && carry->HasOrderItem(MyOrder.Goods))
        {
            // The other guide line gives way while this one shows, so the player isn't led two
            // ways.
            GuideProgress::StopLineGuide();
            engine::Vector3 a = GetTransform().GetPosition(), b = boss->GetTransform().GetPosition();
            // Both ends get the same height, which keeps the line level whatever the heights of
            // the two figures.
            a.y = b.y = 0.5f;
            line->SetPositions(a, b);
            line->SetEnabled(true);
        }
        else if (line)
            line->SetEnabled(false);
        co_await engine::NextFrame{};
    }
}

} // namespace Quindle
