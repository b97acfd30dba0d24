// What one part of the world asks of another it does not include (the recruitment office of its agents, the
// main form's double-revenue button, the store's cash box). Start-up makes the one object, fills it before
// the world scene is built and hands it over; the world's parts fill their own answers into it when their
// units register. An empty answer means the part behind it is not there: the world then skips the step. What
// the features around the world serve it goes through the world's ports instead
// (game/world/kernel/WorldPorts.h).
#pragma once

#include <functional>
#include <string>

namespace Quindle
{

class TUnit;

struct WorldWiring
{
    // Whether the main form's double-revenue button is in the scene, and whether it is in use.
    std::function<bool()> DoubleRevenueButtonActive;
    std::function<bool()> DoubleRevenueButtonUsing;
    // Starts the store's automatic cash box with its tag.
    std::function<void(TUnit& box, const std::string& tag)> InitCashBox;

    // What an agent upgrade does in the world.
    std::function<void()> AddLeaderPorter;   // one more porter from the recruitment building
    std::function<void()> RefreshPorters;    // its porters take their new speed and load
    std::function<void()> AddLeaderOverseer; // one more overseer from the recruitment building
    std::function<void()> RefreshOverseers;  // every overseer takes its new shoes and speed

    // The object start-up handed over (a blank one until then).
    static WorldWiring& Get();
    // Start-up hands its object over before the world scene is built; it lives for the whole run.
    static void Use(WorldWiring& wiring);
};

} // namespace Quindle
