// A waiter of the restaurant: it waits at its post, takes the diner that has waited longest for its goods,
// fetches dishes from the storage of the line that makes them, walks to the diner's seat and hands them over
// one at a time.
#pragma once

#include "engine/core/Object.h"
#include "game/world/agents/StoreWorker.h"
#include "game/world/kernel/AgentFsm.h"

namespace Quindle
{

class RestaurantCustomer;

enum class RestaurantPorterState
{
    RestaurantWaitOrderState = 0,
    RestaurantMoveToStorage = 1,
    RestaurantWaitStorage = 2,
    RestaurantMoveToTable = 3,
    RestaurantServe = 4,
};
const char* RestaurantPorterStateName(RestaurantPorterState state);

class RestaurantPorter : public StoreWorker, public ReportedAgent
{
public:
    engine::Ref<RestaurantCustomer> servingCustomer;

    void Init(int porterId, int porterLevel) override;
    void ChangeFsmState(RestaurantPorterState state) { m_fsm.Request(state); }
    bool OnFsmUpdateChangeAction(RestaurantPorterState state, const std::function<void()>& action)
    {
        return m_fsm.Take(state, action);
    }
    RestaurantPorterState StorePorterCurrentState() const { return m_fsm.Last(); }
    const char* ReportedState() const override
    {
        return RestaurantPorterStateName(StorePorterCurrentState());
    }
    // The seated diner waiting longest (earliest order) that still needs this waiter's goods.
    RestaurantCustomer* FindNextCustomer() const;
    // What the diner still needs of this waiter's goods.
    int Need(const RestaurantCustomer* diner) const;

    void OnUpdate(float delta) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    AgentFsm<RestaurantPorter, RestaurantPorterState> m_fsm{&RestaurantPorterStateName, true};
};

} // namespace Quindle
