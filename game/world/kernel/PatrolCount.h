// How many overseers are out on patrol now: the overseers count themselves out and back, and what shows the
// number (the currency bar's overseer cell, the run report) reads it here without knowing the agents.
#pragma once

namespace Quindle
{

struct PatrolCount
{
    static inline int onPatrol = 0;
};

} // namespace Quindle
