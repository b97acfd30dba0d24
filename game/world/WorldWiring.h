// What one part of the world asks of another it does not include (the boosts of the lines, the recruitment
// office of its agents, the main form's double revenue). Start-up makes the one object, fills it before the
// world scene is built and hands it over; the world's parts fill their own answers into it when their units
// register. An empty answer means the part behind it is not there: the world then skips the step. What the
// features around the world serve it goes through the world's ports instead (game/world/kernel/WorldPorts.h).
#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "game/world/boosts/forms/ProductSystemRewardDialog.h"

namespace engine
{
class Transform;
} // namespace engine

namespace Quindle
{

class Recruitment;
class TUnit;

struct WorldWiring
{
    // The boosts.
    // The floor's total production in cash a second.
    std::function<float()> TotalProductiveEfficiency;
    // The first settlement clerk: where the diamond boxes that come back stand.
    std::function<engine::Transform*()> FirstCashier;
    // The first settlement clerk's automatic cash box: restart its countdown, take away the box it shows.
    std::function<void()> ResetFirstCashierAutoCash;
    std::function<void()> RemoveFirstCashierAutoCash;
    // Whether the main form's double-revenue offer is in use (its button in the using state).
    std::function<bool()> DoubleRevenueInUse;
    // The treasuries' own collecting, switched on and off by the automatic-collection boost.
    std::function<void(bool)> AutoCollect;

    // The recruitment office and its agents.
    // Places the porter a reward box granted; the office grants its overseers itself.
    std::function<void(Recruitment&, ProductSystemRewardDialog::RewardType)> RewardGrant;
    // Whether a granted porter can be placed; without it the boxes offer only overseers, so that a box never
    // shows a reward it cannot give.
    bool GrantsPorters = false;

    // The floor's total production in cash a second (0 without its answer).
    float Production() const { return TotalProductiveEfficiency ? TotalProductiveEfficiency() : 0.0f; }
    // Runs a hook that answers nothing, when it is there.
    static void Run(const std::function<void()>& hook)
    {
        if (hook) hook();
    }

    // The object start-up handed over (a blank one until then).
    static WorldWiring& Get();
    // Start-up hands its object over before the world scene is built; it lives for the whole run.
    static void Use(WorldWiring& wiring);
};

} // namespace Quindle
