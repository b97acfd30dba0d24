// A porter hired by the shop: it fetches goods of its slot's kinds from the storages at the belt ends and
// puts them on shelves with room, driven by a five-state machine.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/world/agents/StoreWorker.h"
#include "game/world/kernel/AgentFsm.h"

namespace Quindle
{

class StoreShelf;

enum class StorePorterState
{
    StorePorterWait = 0,
    StorePorterMoveToStorage = 1,
    StorePorterWaitStorage = 2,
    StorePorterMoveToShelf = 3,
    StorePorterPutOnShelf = 4,
};
const char* StorePorterStateName(StorePorterState state);

class StorePorter : public StoreWorker, public ReportedAgent
{
public:
    static constexpr float StorageReach = 2.5f;

    engine::Ref<StoreShelf> targetShelf;

    void Init(int porterId, int porterLevel) override;
    void ChangeFsmState(StorePorterState state) { m_fsm.Request(state); }
    bool OnFsmUpdateChangeAction(StorePorterState state, const std::function<void()>& action)
    {
        return m_fsm.Take(state, action);
    }
    StorePorterState StorePorterCurrentState() const { return m_fsm.Last(); }
    const char* ReportedState() const override { return StorePorterStateName(StorePorterCurrentState()); }
    std::string CurrentStateName() const { return m_fsm.CurrentStateName(); }

    void OnUpdate(float delta) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    AgentFsm<StorePorter, StorePorterState> m_fsm{&StorePorterStateName, true};
};

} // namespace Quindle
