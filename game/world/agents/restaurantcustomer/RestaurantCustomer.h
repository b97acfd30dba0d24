// A diner of the restaurant: it wanders, queues while every seat is taken, sits down, orders one kind of dish
// (one to five of it), eats each dish as it is served and pays once everything was served and eaten. Driven
// by a six-state machine with deferred requests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/Decimal.h"
#include "engine/time/Routine.h"
#include "game/core/EventArg.h"
#include "game/world/agents/StoreNPC.h"
#include "game/world/agents/storecustomer/CustomerOrder.h"
#include "game/world/kernel/AgentFsm.h"
#include "game/world/stores/StoreAgents.h"

namespace engine
{
class Animator;
class BillboardRenderer;
class LineRenderer;
class TextRenderer2D;
} // namespace engine

namespace Quindle
{

class GoodsStorage;
class Restaurant;
class StoreSeat;

enum class RestaurantCustomerState
{
    RestaurantCustomerWandering = 0,
    RestaurantCustomerWaitInLine = 1,
    RestaurantCustomerMoveToSeat = 2,
    RestaurantCustomerWaitOrder = 3,
    RestaurantCustomerPay = 4,
    RestaurantCustomerLeave = 5,
};
const char* RestaurantCustomerStateName(RestaurantCustomerState state);

class RestaurantCustomer : public StoreNPC, public Diner, public ReportedAgent
{
public:
    static constexpr float EatSeconds = 1.1f;
    static constexpr int ServeSoundId = 2006;
    static constexpr int PaySoundId = 2033;
    static constexpr int FirstEatSoundId = 2034;
    static constexpr int ServeTaskGuide = 216;

    std::vector<engine::Ref<engine::Animator>> Skins;
    std::vector<engine::Ref<engine::GameObject>> Forks;
    std::vector<engine::Ref<engine::GameObject>> Foods;
    engine::Ref<engine::GameObject> Bubble;
    std::vector<engine::Ref<engine::GameObject>> GoodsBubbles;
    std::vector<std::vector<engine::Ref<engine::BillboardRenderer>>> GoodsIcons;
    std::vector<std::vector<engine::Ref<engine::TextRenderer2D>>> GoodsTexts;
    engine::Ref<engine::GameObject> MoneyBubble;
    engine::Ref<engine::TextRenderer2D> MoneyText;
    engine::Ref<engine::LineRenderer> LineRenderer;

    int skinIndex = 0;
    float TakeSeatTimestamp = 0;
    CustomerOrder MyOrder;
    engine::Ref<engine::Transform> MyLinePosition;
    engine::Ref<StoreSeat> MySeat;
    engine::Decimal Bill;
    float EnterTime = 0;
    int ChairId = 0;
    int CustomerId = 0;
    float eatTime = EatSeconds;
    // The wandering walk reached its point (the wandering state takes it).
    bool wanderArrived = false;

    void Init(int id);
    void TakeOrder();
    int GetOrderCount(const std::vector<int>& itemList) const;
    void ServeOrder(ResourceItem& item) override;
    static engine::Decimal GetGoodsPrice(const World* world, int goodsId);
    void PayOrder();
    void PlayAnimaNormal(const char* name);
    void PlaySeat();
    GoodsStorage* FindTargetGoodsStorage() const override;
    void StartDeliverGuide() override;
    void StopDeliverGuide() override;
    // The seat the diner holds is given back (it starts to pay or to leave).
    void FreeSeat();
    bool Eating() const { return static_cast<bool>(m_eating); }
    // The restaurant of the diner's world, or null.
    Restaurant* Store() const;

    void ChangeFsmState(RestaurantCustomerState state) { m_fsm.Request(state); }
    bool OnFsmUpdateChangeAction(RestaurantCustomerState state, const std::function<void()>& action)
    {
        return m_fsm.Take(state, action);
    }
    RestaurantCustomerState CustomerCurrentState() const { return m_fsm.Last(); }

    // What the restaurant asks of its diners.
    void Arrive(int id) override { Init(id); }
    int GuestId() const override { return CustomerId; }
    bool Wandering() const override
    {
        return CustomerCurrentState() == RestaurantCustomerState::RestaurantCustomerWandering;
    }
    bool WaitingForOrder() const override
    {
        return CustomerCurrentState() == RestaurantCustomerState::RestaurantCustomerWaitOrder;
    }
    std::vector<const DRItem*> StillWanted() const override;
    void SetWalkPace(float speed, float angularSpeed, float acceleration) override;
    void ResetWalkPace() override;
    const char* ReportedState() const override { return RestaurantCustomerStateName(CustomerCurrentState()); }

    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void OnUpdate(float delta) override;

private:
    void OnBeltUpgraded(const EventArgList& args);
    void RefreshIcons();
    engine::Routine ShowOrderLater();
    engine::Routine Eat();
    engine::Routine DeliverGuide();
    engine::Animator* Skin() const;

    AgentFsm<RestaurantCustomer, RestaurantCustomerState> m_fsm{&RestaurantCustomerStateName, true};
    engine::RoutineHandle m_eating;
    engine::RoutineHandle m_guide;
    engine::RoutineHandle m_showOrder;
    bool m_listening = false;
};

} // namespace Quindle
