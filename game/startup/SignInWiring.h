// Where the daily sign-in and the free trials meet the world at start-up: the overseer lent by the sign-in
// comes back out of the recruitment office each time a floor is built while its trial runs.
#pragma once

namespace Quindle
{

struct SignInWiring
{
    static void Wire();
};

} // namespace Quindle
