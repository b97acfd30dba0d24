// A buyer of the shop: it draws an order, walks to a shelf of that kind, takes the goods one by one, pays the
// bill (times the store level's price factor once the order is complete) at the counter and walks out. Driven
// by a four-state machine with the same requests as the store porter's.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/Decimal.h"
#include "game/core/EventArg.h"
#include "game/world/agents/StoreNPC.h"
#include "game/world/agents/storecustomer/CustomerOrder.h"
#include "game/world/kernel/AgentFsm.h"
#include "game/world/stores/StoreAgents.h"

namespace engine
{
class Animator;
class BillboardRenderer;
class TextRenderer2D;
} // namespace engine

namespace Quindle
{

class StoreShelf;

enum class StoreCustomerState
{
    StoreCustomerMoveToShelf = 0,
    StoreCustomerWaitShelf = 1,
    StoreCustomerPay = 2,
    StoreCustomerLeave = 3,
};
const char* StoreCustomerStateName(StoreCustomerState state);

// The pictures and the count texts that show one order line.
using GoodsIconList = std::vector<engine::Ref<engine::BillboardRenderer>>;
using GoodsTextList = std::vector<engine::Ref<engine::TextRenderer2D>>;

class StoreCustomer : public StoreNPC, public ShopCustomer, public ReportedAgent
{
public:
    static constexpr int CarryCapacity = 15;
    static constexpr int TakeSoundId = 2006;
    static constexpr int PaySoundId = 2033;
    static constexpr int CashItemId = 1;

    engine::Ref<engine::GameObject> Bubble;
    std::vector<engine::Ref<engine::GameObject>> GoodsBubbles;
    std::vector<GoodsIconList> GoodsIcons;
    std::vector<GoodsTextList> GoodsTexts;
    engine::Ref<engine::GameObject> MoneyBubble;
    engine::Ref<engine::TextRenderer2D> MoneyText;
    std::vector<engine::Ref<engine::Animator>> NPCList;
    int skinIndex = 0;
    CustomerOrder MyOrder;
    engine::Ref<StoreShelf> targetShelf;
    engine::Decimal Bill;
    bool IsIdle = true;
    bool IsCarrying = false;
    float EnterTime = 0;

    void Init(int id);
    void Arrive(int id) override { Init(id); }
    StoreShelf* FindStoreShelf();
    int GetOrderCount(const std::vector<int>& itemList) const;
    bool ServeOrder(ResourceItem& item);
    static engine::Decimal GetGoodsPrice(const World* world, int goodsId);
    void PayOrder();

    void ChangeFsmState(StoreCustomerState state) { m_fsm.Request(state); }
    bool OnFsmUpdateChangeAction(StoreCustomerState state, const std::function<void()>& action)
    {
        return m_fsm.Take(state, action);
    }
    StoreCustomerState CustomerCurrentState() const { return m_fsm.Last(); }
    const char* ReportedState() const override { return StoreCustomerStateName(CustomerCurrentState()); }
    std::string CurrentStateName() const { return m_fsm.CurrentStateName(); }
    void SetRunning();
    void SetIdle();
    void SetCarrying(bool carrying);
    void HideMoneyBubble();

    bool AddItem(ResourceItem& item) override;
    ResourceItem* ReduceStackItem(ItemCollectType collectType) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;

private:
    void OnBeltUpgraded(const EventArgList& args);
    void ShowOrder();
    void RefreshIcons();

    AgentFsm<StoreCustomer, StoreCustomerState> m_fsm{&StoreCustomerStateName, true};
    bool m_listening = false;
};

} // namespace Quindle
