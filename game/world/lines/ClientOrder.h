// A client order: now and then a visitor flies in, lands on its mat, and asks for a few kinds of the goods
// the floor's lines make. The player brings them by walking into the order; each fitting carried item jumps
// over to the visitor. With every line complete the order dialog pays a cash reward (three times as much for
// a watched advert or a video ticket); the visitor then flies off and the next one comes later. Only where
// the client orders experiment is on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/time/Routine.h"
#include "game/world/kernel/Building.h"

namespace engine
{
class Animator;
class Collider;
class SpriteRenderer;
class BillboardRenderer;
class TextRenderer2D;
class GameObject;
} // namespace engine

namespace Quindle
{

class Boss;
class DRItem;
class ResourceItem;
class UIClientOrder;

class ClientOrder : public Building
{
public:
    static constexpr int AssetId = 21230;
    static constexpr int OrderSeconds = 180;
    static constexpr float GuideDelay = 0.1f, FirstVisitDelay = 30, LaterVisitDelay = 90,
                           NextVisitDelay = 115;
    static constexpr float NoWorkerRetrySeconds = 1;
    static constexpr float LandSeconds = 3, TakeOffSeconds = 1, FlyAwaySeconds = 4;
    static constexpr float DeliverStartDelay = 0.7f, DeliverInterval = 0.1f, JumpSeconds = 0.35f;
    static constexpr int MinDemand = 5, MaxDemand = 15, MaxKinds = 3;
    static constexpr int DialogFormId = 10034;
    static constexpr int GuideFormId = 10033;
    static constexpr int GuidePoint = 302;
    static constexpr int DeliverSoundId = 2006;
    static constexpr const char* InitKey = "GMData_IsCilentOrderInit";
    static constexpr const char* UnlockedKeyPrefix = "order_client_unlocked_";
    static constexpr const char* GuideKey = "order_client_guide";

    // The visitor and what it shows (template references).
    engine::Ref<engine::GameObject> clientNPC, airObject, landObject;
    engine::Ref<engine::Animator> clientAnimator;
    engine::Ref<engine::GameObject> rewardBubble, complteBubble, goodsBubble;
    engine::Ref<engine::TextRenderer2D> cashText;
    // The goods bubble's backgrounds for one, two and three kinds, and each line's icons and counts.
    std::array<engine::Ref<engine::GameObject>, 3> goodsbg;
    std::array<std::vector<engine::Ref<engine::BillboardRenderer>>, 3> goodsIcon;
    std::array<std::vector<engine::Ref<engine::TextRenderer2D>>, 3> goodsText;
    engine::Ref<engine::Transform> goodsJumpPoint;

    bool orderStarted = false;
    bool popupShown = false;
    std::vector<const DRItem*> orderGoods;
    std::vector<int> orderTotal;
    std::vector<int> orderCounts;
    int orderTime = OrderSeconds;
    // Set by the home land while the player is there: the visitor's clock waits.
    bool IsPlayerInHomeland = false;
    int jumpingGoods = 0;
    engine::Ref<UIClientOrder> m_UIClientOrder;
    // The visitor's reward; 0 until it is first asked for.
    int mTotalReward = 0;

    static bool IsCilentOrderInit();
    static void SetIsCilentOrderInit(bool value);
    // The sprite of a product in the goods art (the kind's own when the item has none).
    static std::string GetProductImage(int itemId);
    // An order from the kinds the floor makes: 1 to 3 kinds (never more than there are), drawn without
    // repeats, each wanted 5 to 15 times. `random(lo, hiExclusive)` draws the numbers.
    struct Order
    {
        std::vector<const DRItem*> goods;
        std::vector<int> totals;
    };
    template <typename Random> static Order MakeOrder(std::vector<const DRItem*> candidates, Random&& random);

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void InitStart(bool isGuiding);
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

    int GetTotalReward();
    void ShowOrderDetail();
    bool IsOrderFinished() const;
    void OnOrderDetailClosed();
    // Pays nothing itself: the dialog has paid; the visitor leaves. A second call for the same visitor does
    // nothing.
    void OnRewardReceived();
    void RefreshOrderBubble();
    // What the visitor is doing now, for the run report: "waiting", "landing", "ordering" or "leaving".
    const char* Phase() const { return m_phase; }
    // Whether this visitor's reward has been handed over.
    bool RewardTaken() const { return m_rewardTaken; }

private:
    engine::Routine ShowOrderDelayed(float delay);
    engine::Routine HideOrderDelayed();
    engine::Routine HideOrder();
    engine::Routine CheckGoods(engine::Ref<Boss> boss);
    void PickOrder();
    void DeliverItem(ResourceItem& item);
    static int UserLevel();
    std::string UnlockedKey() const;

    engine::RoutineHandle m_CheckGoodsCoroutine;
    const char* m_phase = "waiting";
    bool m_rewardTaken = false;
};

template <typename Random>
ClientOrder::Order ClientOrder::MakeOrder(std::vector<const DRItem*> candidates, Random&& random)
{
    Order order;
    if (candidates.empty()) return order;
    const int n = static_cast<int>(candidates.size());
    const int count = random(1, std::min(n + 1, MaxKinds + 1));
    for (int i = 0; i < count; ++i)
    {
        const int pick = random(0, static_cast<int>(candidates.size()));
        order.goods.push_back(candidates[static_cast<std::size_t>(pick)]);
        candidates.erase(candidates.begin() + pick);
        order.totals.push_back(random(MinDemand, MaxDemand + 1));
    }
    return order;
}

// A zone by the order: the player walking into it opens the order's dialog.
class OrderDialogArea : public engine::Component, public engine::TriggerListener
{
public:
    engine::Ref<ClientOrder> clientOrder;
    void OnTriggerEnter(engine::Collider& other) override;
};

// A zone on the way to the order: the player walking into it takes the guide's pointer at the order away.
class OrderTipArea : public engine::Component, public engine::TriggerListener
{
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Quindle
