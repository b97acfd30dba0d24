// The store porter's five states (one file each): wait at its post, walk to the storage, load there, walk to
// a shelf with room, put the goods on it.
#pragma once

#include "framework/fsm/FsmState.h"

namespace Quindle
{

class StorePorter;
using StorePorterFsm = framework::Fsm<StorePorter>;

class StorePorterWait : public framework::FsmState<StorePorter>
{
public:
    // How often a waiting porter looks for a shelf with room (it does not search every frame).
    static constexpr float LookInterval = 0.25f;

protected:
    void OnEnter(StorePorterFsm& fsm) override;
    void OnUpdate(StorePorterFsm& fsm, float elapsed, float realElapsed) override;

private:
    float m_nextLook = 0;
};

class StorePorterMoveToStorage : public framework::FsmState<StorePorter>
{
protected:
    void OnEnter(StorePorterFsm& fsm) override;
    void OnUpdate(StorePorterFsm& fsm, float elapsed, float realElapsed) override;
};

class StorePorterWaitStorage : public framework::FsmState<StorePorter>
{
protected:
    void OnEnter(StorePorterFsm& fsm) override;
    void OnUpdate(StorePorterFsm& fsm, float elapsed, float realElapsed) override;
};

class StorePorterMoveToShelf : public framework::FsmState<StorePorter>
{
protected:
    void OnEnter(StorePorterFsm& fsm) override;
    void OnUpdate(StorePorterFsm& fsm, float elapsed, float realElapsed) override;
};

class StorePorterPutOnShelf : public framework::FsmState<StorePorter>
{
protected:
    void OnEnter(StorePorterFsm& fsm) override;
    void OnUpdate(StorePorterFsm& fsm, float elapsed, float realElapsed) override;
};

} // namespace Quindle
