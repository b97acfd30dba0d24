// Where the daily sign-in and the free trials meet the rest of the game at start-up: the overseer trial as a
// kind of the grant rows, and the overseer it lends back out of the recruitment office each time a floor is
// built while its trial runs.
#pragma once

namespace Quindle
{

struct SignInWiring
{
    // The grant kind "overseer_trial": the count is the seconds lent (one gold overseer out of the office,
    // and that much more time on the overseer's trial); the id is not used.
    static constexpr const char* OverseerTrialKind = "overseer_trial";
    static void RegisterGrantKinds();
    static void Wire();
};

} // namespace Quindle
