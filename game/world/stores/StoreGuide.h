// The short camera moment when a store opens: the camera shows its first shelf (or seat) for a moment; in a
// restaurant it then follows the first diner to its seat and points at the storage of its dish. The follow
// has a bounded wait: a diner that never sits down does not keep the world in its guide state.
#pragma once

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace Quindle
{

class World;

class StoreGuide
{
public:
    static constexpr float StartDelay = 1;
    static constexpr float ShowSeconds = 2.5f;
    static constexpr float AfterSeatSeconds = 1.5f;
    // The longest the camera follows the first diner before play goes on.
    static constexpr float MaxFollowSeconds = 20;
    // The longest it waits for the store's first shelf or seat to stand.
    static constexpr float MaxBuildWaitSeconds = 30;
    static constexpr float GuideSpeed = 5, GuideAngularSpeed = 600, GuideAcceleration = 50;
    static constexpr int StoreStorageGuide = 403;
    static constexpr int DeliverGuideEvent = 2;

    // Runs the moment on the world controller, which outlives the floor that opened the store (the store's
    // price floor starts it once paid).
    static void Start(World& world);
    static bool Running() { return s_running; }

private:
    static engine::Routine Run(engine::Ref<World> home);
    static inline bool s_running = false;
};

} // namespace Quindle
