// The character rides a lift: no way out of it by request.
#pragma once

#include "framework/fsm/FsmState.h"

namespace Quindle
{

class Boss;

class BossTakeLiftState : public framework::FsmState<Boss>
{
};

} // namespace Quindle
