// The data-table manager's read outcomes as events of the framework's event pool.
#pragma once

#include "framework/datatable/DataTableManager.h"
#include "framework/event/GameEventArgs.h"

namespace framework
{

// Fired when the data-table manager reports a read; `args` holds the manager's own outcome record.
struct LoadDataTableSuccessEvent : GameEventArgsOf<LoadDataTableSuccessEvent>
{
    LoadDataTableSuccessEventArgs args;
    void Clear() override { args = {}; }
};

struct LoadDataTableFailureEvent : GameEventArgsOf<LoadDataTableFailureEvent>
{
    LoadDataTableFailureEventArgs args;
    void Clear() override { args = {}; }
};

} // namespace framework
