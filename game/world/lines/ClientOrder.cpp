// The client order: the visitor's arrival, its order, its clock, the goods the player hands over and its
// departure.
#include "game/world/lines/ClientOrder.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/setting/SettingManager.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/datatables/DRLevel.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/LevelIncome.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/Worker.h"
#include "game/world/lines/forms/UIClientOrder.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

namespace
{
// The visitor's reward grows with what the world levels earn a minute; none outside a world.
std::int64_t TotalEfficiency(const World* world)
{
    // The visitor's reward is built on this value, and GetTotalReward turns a 0 into a fresh
    // attempt at the next call.
    const LevelIncome* income = world ? world->Income() : nullptr;
    return income ? income->TotalProductiveEfficiency() : 0;
}
} // namespace

// ---- Stored flags

bool ClientOrder::IsCilentOrderInit()
{
    return ProxyManager::Settings().GetBool(InitKey, false);
}
void ClientOrder::SetIsCilentOrderInit(bool value)
{
    ProxyManager::Settings().SetBool(InitKey, value);
}

int ClientOrder::UserLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

// The key carries the level's id, so the first visit is remembered separately for each level; the
// player's level fills in while no level is loaded.
std::string ClientOrder::UnlockedKey() const
{
    const World* gm = world();
    const DRLevel* level = gm ? gm->currentLevel() : nullptr;
    return UnlockedKeyPrefix + std::to_string(level ? level->Id() : UserLevel());
}

std::string ClientOrder::GetProductImage(int itemId)
{
    return WorldArt::GoodsSprite(itemId);
}

// ---- Life in the world

void ClientOrder::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    Building::Init(data, placement);
    // The guided start happens once, at player level 2. The flag is stored before the visit
    // begins, so a visit that is cut short does not bring it back.
    if (UserLevel() == 2 && !IsCilentOrderInit())
    {
        SetIsCilentOrderInit(true);
        InitStart(true);
    }
    else
        InitStart(false);
}

// Puts the building back to the state before a visit. The routines stop first, so that none left
// from an earlier visit can switch the visitor or a bubble on again.
void ClientOrder::InitStart(bool isGuiding)
{
    StopAllRoutines();
    m_CheckGoodsCoroutine = {};
    if (engine::GameObject* land = landObject.Get()) land->SetActive(false);
    if (engine::GameObject* air = airObject.Get()) air->SetActive(false);
    if (engine::GameObject* npc = clientNPC.Get()) npc->SetActive(false);
    for (const auto& bubble : {rewardBubble, goodsBubble, complteBubble})
        if (engine::GameObject* b = bubble.Get()) b->SetActive(false);
    orderStarted = false;
    m_phase = "waiting";
    // Without the client order in the test group the building stays in this hidden state and no
    // visitor is scheduled.
    if (!ABTestManager::HasClientOrder()) return;
    float delay = GuideDelay;
    // The stored value becomes 1 when a visitor has landed, so the first-visit delay applies until
    // then.
    if (!isGuiding)
        delay = ProxyManager::Settings().GetInt(UnlockedKey(), 0) < 1 ? FirstVisitDelay : LaterVisitDelay;
    StartRoutine(ShowOrderDelayed(delay));
}

// Stops the visit when the building goes back to the pool. Clearing orderStarted makes the trigger
// handlers ignore contacts until a new visitor has landed.
void ClientOrder::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    StopAllRoutines();
    m_CheckGoodsCoroutine = {};
    m_UIClientOrder = nullptr;
    orderStarted = false;
}

// ---- The visitor

int ClientOrder::GetTotalReward()
{
    // The reward is worked out on first use and then kept, so the bubble and the dialog show the
    // same sum even if income grows during the visit. ShowOrderDelayed sets it to 0 for the next
    // visitor.
    if (mTotalReward < 1)
        mTotalReward = static_cast<int>(std::max<std::int64_t>(0, TotalEfficiency(world())));
    return mTotalReward;
}

// Offers what the workers make at this moment, so the order asks for goods that the floor can
// produce. Two workers on the same product give one candidate, because the rows are compared by
// address.
void ClientOrder::PickOrder()
{
    std::vector<const DRItem*> candidates;
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    if (World* gm = world(); gm && items && items->ItemTables)
        for (Worker* worker : gm->Registry().Units<Worker>())
        {
            if (worker->recyled) continue;
            const DRItem* row = items->ItemTables->GetDataRow(worker->TrueProductId());
            if (row && std::find(candidates.begin(), candidates.end(), row) == candidates.end())
                candidates.push_back(row);
        }
    Order order =
        MakeOrder(std::move(candidates), [](int lo, int hi) { return engine::Random::Range(lo, hi); });
    orderGoods = std::move(order.goods);
    orderTotal = std::move(order.totals);
    // Goods, totals and counts are read with one shared index, so the counts must be as long as
    // the goods before anyone delivers.
    orderCounts.assign(orderGoods.size(), 0);
}

// Runs one visit from the wait to the open order: waiting, landing, ordering. orderStarted stays
// false until the landing is over, so the player cannot open or deliver an order before that.
engine::Routine ClientOrder::ShowOrderDelayed(float delay)
{
    orderGoods.clear();
    orderTotal.clear();
    orderCounts.clear();
    jumpingGoods = 0;
    orderTime = OrderSeconds;
    m_phase = "waiting";
    co_await engine::WaitForSeconds(delay);
    // A floor whose lines have no worker yet (they open with the order's section) has nothing to order: the
    // visitor waits for the first one.
    while (true)
    {
        PickOrder();
        if (!orderGoods.empty()) break;
        co_await engine::WaitForSeconds(NoWorkerRetrySeconds);
    }

    mTotalReward = 0;
    m_rewardTaken = false;
    m_phase = "landing";
    if (engine::GameObject* air = airObject.Get()) air->SetActive(true);
    if (engine::GameObject* npc = clientNPC.Get()) npc->SetActive(true);
    if (engine::Animator* a = clientAnimator.Get()) a->CrossFadeInFixedTime("Land", 0.1f);
    co_await engine::WaitForSeconds(LandSeconds);

    const World* gm = world();
    // Used for the analytics event below alone; it is taken here, before the visitor's objects are
    // switched.
    const bool onScreen = gm && clientNPC && gm->IsInView(clientNPC->GetTransform());
    ProxyManager::Settings().SetInt(UnlockedKey(), 1);
    orderStarted = true;
    popupShown = false;
    m_phase = "ordering";
    if (engine::GameObject* air = airObject.Get()) air->SetActive(false);
    if (engine::GameObject* land = landObject.Get()) land->SetActive(true);
    if (engine::Animator* a = clientAnimator.Get()) a->CrossFadeInFixedTime("Idle", 0.1f);

    if (engine::GameObject* b = rewardBubble.Get()) b->SetActive(true);
    if (engine::GameObject* b = goodsBubble.Get()) b->SetActive(false);
    if (engine::GameObject* b = complteBubble.Get()) b->SetActive(false);
    const int reward = GetTotalReward();
    if (engine::TextRenderer2D* t = cashText.Get()) t->text = MathTool::TranslateNum(reward);
    AnalyticsEvents::RecordSuccessOrderNpcShow(reward, onScreen ? 1 : 0);
    ProxyManager::Settings().SetInt(GuideKey, 1);
    // The countdown runs as its own routine, so this one can end while the order is open.
    StartRoutine(HideOrderDelayed());
}

// Counts the order's time down in steps of one second and stands still while the player is in the
// homeland. With 3 seconds left it takes three counted steps to leave the loop at 0.
engine::Routine ClientOrder::HideOrderDelayed()
{
    while (orderTime >= 1)
    {
        co_await engine::WaitForSeconds(1);
        if (!IsPlayerInHomeland) --orderTime;
    }
    // The visitor may be on its way already (its reward was taken).
    if (!orderStarted) co_return;
    // The dialog is closed before the visitor leaves, so that no reward can be taken from an order
    // that has run out.
    if (UIClientOrder* dialog = m_UIClientOrder.Get(); dialog && dialog->GetGameObject().ActiveInHierarchy())
        dialog->OnClickClose("TimeOut");
    StartRoutine(HideOrder());
}

engine::Routine ClientOrder::HideOrder()
{
    m_phase = "leaving";
    // Reported before anything is reset: the time used is OrderSeconds less what is left, and the
    // counts still tell whether the order was filled.
    AnalyticsEvents::RecordSuccessOrderNpcLeave(0, IsOrderFinished() ? 1 : 0, OrderSeconds - orderTime);
    if (engine::GameObject* land = landObject.Get()) land->SetActive(false);
    if (engine::GameObject* air = airObject.Get()) air->SetActive(true);
    for (const auto& bubble : {rewardBubble, goodsBubble, complteBubble})
        if (engine::GameObject* b = bubble.Get()) b->SetActive(false);
    UIComponentExtend::CloseIfOpen(GuideFormId);
    // Cleared before the first wait, so triggers, the reward and the countdown's end are ignored
    // while the visitor takes off.
    orderStarted = false;
    co_await engine::WaitForSeconds(TakeOffSeconds);
    if (engine::Animator* a = clientAnimator.Get()) a->CrossFadeInFixedTime("Fly", 0.1f);
    co_await engine::WaitForSeconds(FlyAwaySeconds);
    if (engine::GameObject* npc = clientNPC.Get()) npc->SetActive(false);
    if (engine::GameObject* air = airObject.Get()) air->SetActive(false);
    if (UserLevel() == 3) GuideTargets::RemovePoint(GuidePoint);
    // The countdown and the delivery end here; this routine hands over to the next visitor's.
    StopAllRoutines();
    m_CheckGoodsCoroutine = {};
    // Must come after StopAllRoutines, which would otherwise stop the next visit as well.
    StartRoutine(ShowOrderDelayed(NextVisitDelay));
}

// A good without a count is treated as undelivered, and an order without any goods as finished.
bool ClientOrder::IsOrderFinished() const
{
    for (std::size_t i = 0; i < orderTotal.size(); ++i)
        if (i >= orderCounts.size() || orderCounts[i] < orderTotal[i]) return false;
    return true;
}

void ClientOrder::ShowOrderDetail()
{
    UIClientOrder::Data data;
    data.clientOrder = this;
    data.orderTime = orderTime;
    data.orderRewards = GetTotalReward();
    UIComponentExtend::OpenIfBuilt(DialogFormId, framework::UserData(data));
}

void ClientOrder::OnOrderDetailClosed()
{
    popupShown = true;
    // Cleared before the refresh, which would otherwise pass new data to the dialog that is just
    // closing.
    m_UIClientOrder = nullptr;
    RefreshOrderBubble();
}

void ClientOrder::OnRewardReceived()
{
    // Guards against a second press: m_rewardTaken stays true until the next visitor lands, so the
    // departure starts once.
    if (m_rewardTaken || !orderStarted) return;
    m_rewardTaken = true;
    StartRoutine(HideOrder());
}

// ---- Delivery

void ClientOrder::TriggerEnter(engine::Collider& other)
{
    Boss* boss = Boss::Of(other);
    if (!boss || !orderStarted) return;
    ShowOrderDetail();
    if (UserLevel() == 3) GuideTargets::RemovePoint(GuidePoint);
    // Ends an earlier delivery first; two loops at once would take goods at double speed.
    StopRoutine(m_CheckGoodsCoroutine);
    m_CheckGoodsCoroutine = StartRoutine(CheckGoods(engine::Ref<Boss>(boss)));
}

// Walking away closes the dialog and stops further hand-overs. Goods already in the air still
// land, because their jump is a tween and not part of the routine.
void ClientOrder::TriggerExit(engine::Collider& other)
{
    if (!Boss::Of(other) || !orderStarted) return;
    if (UIClientOrder* dialog = m_UIClientOrder.Get()) dialog->OnClickClose("move");
    StopRoutine(m_CheckGoodsCoroutine);
}

// Hands over at most one item per interval. What is missing is worked out anew on every pass, so a
// good drops out of the list as soon as its count is full.
engine::Routine ClientOrder::CheckGoods(engine::Ref<Boss> bossRef)
{
    co_await engine::WaitForSeconds(DeliverStartDelay);
    while (true)
    {
        std::vector<const DRItem*> missing;
        for (std::size_t i = 0; i < orderGoods.size(); ++i)
            if (orderCounts[i] < orderTotal[i]) missing.push_back(orderGoods[i]);
        if (!missing.empty())
            if (Boss* boss = bossRef.Get())
                if (ResourceItem* item = boss->RemoveOrderItemById(missing)) DeliverItem(*item);
        // A full count is not enough: goods count when they leave the player, so the completion
        // bubble waits until the last one has landed.
        if (missing.empty() && jumpingGoods == 0)
        {
            if (engine::GameObject* b = rewardBubble.Get()) b->SetActive(false);
            if (engine::GameObject* b = goodsBubble.Get()) b->SetActive(false);
            if (engine::GameObject* b = complteBubble.Get()) b->SetActive(true);
            co_return;
        }
        co_await engine::WaitForSeconds(DeliverInterval);
    }
}

void ClientOrder::DeliverItem(ResourceItem& item)
{
    const int id = item.itemId();
    for (std::size_t i = 0; i < orderGoods.size(); ++i)
    {
        const DRItem* row = orderGoods[i];
        // An item also counts in any of its four transformed forms, so goods changed along the
        // line still fill the order for their base product.
        if (row->Id() == id || row->TransformItem1Id() == id || row->TransformItem2Id() == id ||
            row->TransformItem3Id() == id || row->TransformItem4Id() == id)
        {
            // Counted at the hand-over and not on landing, so the next pass of CheckGoods does not
            // ask for the same piece again. The break credits one entry only.
            ++orderCounts[i];
            break;
        }
    }
    // The item jumps over to the visitor whether it counted or not.
    engine::Transform& t = item.GetTransform();
    t.SetParent(&GetTransform(), true);
    // Ends tweens still moving the item. It has to come before the two new ones, which have the
    // same target and would be ended too.
    engine::Tweens::Kill(t);
    engine::DOLocalRotate(t, {0, 0, 0}, JumpSeconds).SetTarget(t);
    ++jumpingGoods;
    const engine::Vector3 to = goodsJumpPoint ? goodsJumpPoint->GetLocalPosition() : engine::Vector3{0, 1, 0};
    // Order and item may both be gone when the jump ends, so the callback holds weak handles and
    // tests each.
    const engine::Ref<ClientOrder> self(this);
    const engine::Ref<ResourceItem> ref(&item);
    engine::DOLocalJump(t, to, 3, 1, JumpSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t)
        .OnComplete(
            [self, ref]
            {
                if (ResourceItem* landed = ref.Get())
                {
                    landed->GetTransform().SetParent(nullptr, true);
                    landed->DoRecycle();
                }
                WorldSound::Play(DeliverSoundId);
                // Held at 0 because a new visit resets the counter, and a good from the last one
                // may land after that.
                if (ClientOrder* order = self.Get())
                    order->jumpingGoods = std::max(0, order->jumpingGoods - 1);
            });
    RefreshOrderBubble();
}

// ---- The bubble

void ClientOrder::RefreshOrderBubble()
{
    if (engine::GameObject* b = rewardBubble.Get()) b->SetActive(false);
    if (engine::GameObject* b = goodsBubble.Get()) b->SetActive(false);
    const std::size_t kinds = orderGoods.size();
    // One background per number of kinds: an order of two goods shows goodsbg[1] and hides the
    // rest.
    for (std::size_t i = 0; i < goodsbg.size(); ++i)
        if (engine::GameObject* bg = goodsbg[i].Get()) bg->SetActive(kinds == i + 1);
    bool incomplete = false;
    for (std::size_t i = 0; i < kinds && i < goodsIcon.size(); ++i)
    {
        const engine::SpritePtr sprite = WorldArt::Get(GetProductImage(orderGoods[i]->Id()));
        for (const auto& icon : goodsIcon[i])
            if (engine::BillboardRenderer* r = icon.Get()) r->sprite = sprite;
        const std::string count = std::to_string(orderCounts[i]) + "/" + std::to_string(orderTotal[i]);
        for (const auto& text : goodsText[i])
            if (engine::TextRenderer2D* r = text.Get()) r->text = count;
        if (orderCounts[i] < orderTotal[i]) incomplete = true;
    }
    // With everything delivered no bubble is shown here; CheckGoods brings up the completion
    // bubble once the last good has landed.
    if (incomplete && orderStarted)
        if (engine::GameObject* b = goodsBubble.Get()) b->SetActive(true);
    // An open dialog gets the same counts and the remaining time, so it follows each delivery.
    if (UIClientOrder* dialog = m_UIClientOrder.Get())
    {
        UIClientOrder::Data data;
        data.clientOrder = this;
        data.orderTime = orderTime;
        data.orderRewards = GetTotalReward();
        dialog->Refresh(data);
    }
}

// ---- The zones

void OrderDialogArea::OnTriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player")) return;
    // This zone opens the dialog without starting a delivery; that is left to
    // ClientOrder::TriggerEnter.
    if (ClientOrder* order = clientOrder.Get(); order && order->orderStarted) order->ShowOrderDetail();
}

void OrderTipArea::OnTriggerEnter(engine::Collider& other)
{
    // Reaching the zone means the player has found the visitor, so the guide form has done its
    // work.
    if (other.GetGameObject().CompareTag("Player")) UIComponentExtend::CloseIfOpen(ClientOrder::GuideFormId);
}

} // namespace Quindle
