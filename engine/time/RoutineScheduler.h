// Runs suspended routines at the points of the frame they wait for.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine
{

struct RoutineState
{
    std::coroutine_handle<Routine::promise_type> root;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    Component* owner = nullptr;
    bool running = false;
    bool stopped = false;
};

class RoutineScheduler
{
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component* owner);
    void StopEverything();

    // Frame points; `frame`, `time` and `realTime` are the current frame's values.
    void ResumeAfterUpdate(std::uint64_t frame, double time, double realTime);
    void ResumeEndOfFrame(std::uint64_t frame);
    void ResumeAfterFixedUpdate(std::uint64_t frame);

    // Routines still running.
    std::size_t Count() const;

    // The routine being resumed right now (for the awaiters); null outside a routine.
    static RoutineState* Current();

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Kill(RoutineState& state);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> m_routines;
    bool m_needsCompact = false;
};

} // namespace engine
