// Milliseconds of real time for the world's throttles (hand-outs, pulses, notices): the engine's real-time
// clock, which follows the frame clock, so that runs with a fixed frame time repeat exactly.
#pragma once

#include <cstdint>

#include "engine/time/Time.h"

namespace Quindle
{

struct WorldClock
{
    static std::int64_t NowMs()
    {
        return static_cast<std::int64_t>(engine::Time::RealtimeSinceStartup() * 1000.0);
    }
};

} // namespace Quindle
