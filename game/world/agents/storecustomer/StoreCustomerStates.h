// The shop customer's four states (one file each): to a shelf of its kind, taking goods there, to the counter
// to pay, out of the door.
#pragma once

#include "framework/fsm/FsmState.h"

namespace Quindle
{

class StoreCustomer;
using StoreCustomerFsm = framework::Fsm<StoreCustomer>;

class StoreCustomerMoveToShelf : public framework::FsmState<StoreCustomer>
{
protected:
    void OnEnter(StoreCustomerFsm& fsm) override;
    void OnUpdate(StoreCustomerFsm& fsm, float elapsed, float realElapsed) override;
};

class StoreCustomerWaitShelf : public framework::FsmState<StoreCustomer>
{
public:
    // How long, in all, a customer waits at an empty shelf before it looks again.
    static constexpr float Patience = 1;
    float WaitTime = Patience;

protected:
    void OnEnter(StoreCustomerFsm& fsm) override;
    void OnUpdate(StoreCustomerFsm& fsm, float elapsed, float realElapsed) override;
};

class StoreCustomerPay : public framework::FsmState<StoreCustomer>
{
protected:
    void OnEnter(StoreCustomerFsm& fsm) override;
    void OnUpdate(StoreCustomerFsm& fsm, float elapsed, float realElapsed) override;
};

class StoreCustomerLeave : public framework::FsmState<StoreCustomer>
{
protected:
    void OnEnter(StoreCustomerFsm& fsm) override;
    void OnUpdate(StoreCustomerFsm& fsm, float elapsed, float realElapsed) override;
};

} // namespace Quindle
