// Where the free trials meet the world: the overseer the trial lends back out of the recruitment office each
// time a floor is built while it runs.
#pragma once

namespace Quindle
{

struct SignInWiring
{
    static void Wire();
};

} // namespace Quindle
