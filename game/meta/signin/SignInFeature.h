// The daily sign-in's part of the game: its proxy, the overseer trial as a kind of the grant rows, the kinds
// its prizes may be, and the start of its manager.
#pragma once

namespace Quindle
{

class GameRegistry;

struct SignInFeature
{
    // The grant kind "overseer_trial": the count is the seconds lent (one gold overseer out of the office,
    // and that much more time on the overseer's trial); the id is not used.
    static constexpr const char* OverseerTrialKind = "overseer_trial";

    static void Register(GameRegistry& registry);
};

} // namespace Quindle
