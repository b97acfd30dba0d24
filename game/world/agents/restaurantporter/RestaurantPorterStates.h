// The waiter's five states (one file each): wait at the post for an order, walk to the storage, load there,
// walk to the diner's seat, serve the dishes.
#pragma once

#include "framework/fsm/FsmState.h"

namespace Quindle
{

class RestaurantPorter;
using RestaurantPorterFsm = framework::Fsm<RestaurantPorter>;

class RestaurantPorterWaitOrderState : public framework::FsmState<RestaurantPorter>
{
public:
    // How often a waiting waiter looks for a diner to serve (it does not search every frame).
    static constexpr float LookInterval = 0.25f;

protected:
    void OnEnter(RestaurantPorterFsm& fsm) override;
    void OnUpdate(RestaurantPorterFsm& fsm, float elapsed, float realElapsed) override;

private:
    float m_nextLook = 0;
};

class RestaurantPorterMoveToStorage : public framework::FsmState<RestaurantPorter>
{
protected:
    void OnEnter(RestaurantPorterFsm& fsm) override;
    void OnUpdate(RestaurantPorterFsm& fsm, float elapsed, float realElapsed) override;
};

class RestaurantPorterWaitStorage : public framework::FsmState<RestaurantPorter>
{
protected:
    void OnEnter(RestaurantPorterFsm& fsm) override;
    void OnUpdate(RestaurantPorterFsm& fsm, float elapsed, float realElapsed) override;
};

class RestaurantPorterMoveToTable : public framework::FsmState<RestaurantPorter>
{
protected:
    void OnUpdate(RestaurantPorterFsm& fsm, float elapsed, float realElapsed) override;
};

class RestaurantPorterServe : public framework::FsmState<RestaurantPorter>
{
protected:
    void OnEnter(RestaurantPorterFsm& fsm) override;
    void OnUpdate(RestaurantPorterFsm& fsm, float elapsed, float realElapsed) override;
};

} // namespace Quindle
