// What one part of the world asks of another it does not include, while the last of those answers move to the
// parts themselves. Start-up makes the one object, fills it before the world scene is built and hands it
// over; the world's parts fill their own answers into it when their units register. An empty answer means the
// part behind it is not there: the world then skips the step. What the features around the world serve it
// goes through the world's ports instead (game/world/kernel/WorldPorts.h).
#pragma once

namespace Quindle
{

struct WorldWiring
{
    // The object start-up handed over (a blank one until then).
    static WorldWiring& Get();
    // Start-up hands its object over before the world scene is built; it lives for the whole run.
    static void Use(WorldWiring& wiring);
};

} // namespace Quindle
