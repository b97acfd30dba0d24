// The diner's six states (one file each): wandering, waiting in the queue, walking to its seat, waiting for
// and eating its order, paying, leaving.
#pragma once

#include <vector>

#include "framework/fsm/FsmState.h"

namespace Quindle
{

class RestaurantCustomer;
using RestaurantCustomerFsm = framework::Fsm<RestaurantCustomer>;

class RestaurantCustomerWandering : public framework::FsmState<RestaurantCustomer>
{
public:
    static constexpr float PauseSeconds = 1;

protected:
    void OnEnter(RestaurantCustomerFsm& fsm) override;
    void OnUpdate(RestaurantCustomerFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(RestaurantCustomerFsm& fsm, bool isShutdown) override;

private:
    void Step(RestaurantCustomer& diner);
    // The pause between wander points, counted here rather than on a timer so that it ends with the state.
    float m_pause = -1;
    bool m_walking = false;
};

class RestaurantCustomerWaitInLine : public framework::FsmState<RestaurantCustomer>
{
protected:
    void OnEnter(RestaurantCustomerFsm& fsm) override;
    void OnUpdate(RestaurantCustomerFsm& fsm, float elapsed, float realElapsed) override;
};

class RestaurantCustomerMoveToSeat : public framework::FsmState<RestaurantCustomer>
{
protected:
    void OnEnter(RestaurantCustomerFsm& fsm) override;
    void OnUpdate(RestaurantCustomerFsm& fsm, float elapsed, float realElapsed) override;
};

class RestaurantCustomerWaitOrder : public framework::FsmState<RestaurantCustomer>
{
protected:
    void OnEnter(RestaurantCustomerFsm& fsm) override;
    void OnUpdate(RestaurantCustomerFsm& fsm, float elapsed, float realElapsed) override;
};

class RestaurantCustomerPay : public framework::FsmState<RestaurantCustomer>
{
protected:
    void OnEnter(RestaurantCustomerFsm& fsm) override;
    void OnUpdate(RestaurantCustomerFsm& fsm, float elapsed, float realElapsed) override;
};

class RestaurantCustomerLeave : public framework::FsmState<RestaurantCustomer>
{
protected:
    void OnEnter(RestaurantCustomerFsm& fsm) override;
};

// The free seats of the world (registry order).
class StoreSeat;
std::vector<StoreSeat*> FreeSeats();
// Gives the diner a seat picked at random among the free ones; false when none is free.
bool TakeRandomSeat(RestaurantCustomer& diner);

} // namespace Quindle
