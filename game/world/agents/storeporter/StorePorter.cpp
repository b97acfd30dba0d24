// The store porter's machine.
#include "game/world/agents/storeporter/StorePorter.h"

#include <memory>
#include <string>

#include "game/world/agents/storeporter/StorePorterStates.h"
#include "game/world/stores/StoreRows.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

// Ties the porter's five states to one machine and names them for reports. Init begins the work,
// creates the machine with its states and starts it waiting; each update runs the worker's part
// and then the machine, and despawning destroys it. A new state needs an enumerator, a name here
// and an instance in Init.
const char* StorePorterStateName(StorePorterState state)
{
    switch (state)
    {
    case StorePorterState::StorePorterWait:
        return "StorePorterWait";
    case StorePorterState::StorePorterMoveToStorage:
        return "StorePorterMoveToStorage";
    case StorePorterState::StorePorterWaitStorage:
        return "StorePorterWaitStorage";
    case StorePorterState::StorePorterMoveToShelf:
        return "StorePorterMoveToShelf";
    case StorePorterState::StorePorterPutOnShelf:
        return "StorePorterPutOnShelf";
    }
    return "StorePorterWait";
}

void StorePorter::Init(int id, int level)
{
    BeginWork(id, level);
    m_fsm.Create("StorePorter_" + std::to_string(StoreRows::WorldLevel()) + "_" + std::to_string(id), this,
                 std::make_unique<StorePorterWait>(), std::make_unique<StorePorterMoveToStorage>(),
                 std::make_unique<StorePorterWaitStorage>(), std::make_unique<StorePorterMoveToShelf>(),
                 std::make_unique<StorePorterPutOnShelf>());
    ChangeFsmState(StorePorterState::StorePorterWait);
    m_fsm.Start<StorePorterWait>();
}

void StorePorter::OnUpdate(float delta)
{
    StoreWorker::OnUpdate(delta);
    m_fsm.Update(delta, delta);
}

// Destroying the machine lets Init create a new one when the porter is used again, and clearing
// the shelf keeps an old target out of that next stay.
void StorePorter::OnDeSpawn(PrefabPoolManager& ppm)
{
    StoreWorker::OnDeSpawn(ppm);
    m_fsm.Destroy();
    targetShelf.Reset();
}

} // namespace Quindle
