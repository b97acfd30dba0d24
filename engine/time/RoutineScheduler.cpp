// Routine scheduling: starting, waiting kinds, stopping and clean-up of finished frames.
#include "engine/time/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine
{

namespace
{
// Runs coroutines in stretches between waits. Start runs a routine up to its first wait; each
// awaiter then records what it waits for, and which coroutine to continue, in the state this
// pointer names. The three frame-point methods look for states whose wait is met and pass them to
// Resume, which sets this pointer for the length of the stretch. Kill destroys a finished or
// stopped coroutine, and Compact later drops its entry from the list.
RoutineState* g_current = nullptr;

RoutineState& CurrentOrDie()
{
    // Awaiting outside a started routine is a programming error; a plain resume keeps it from hanging.
    static RoutineState orphan;
    return g_current ? *g_current : orphan;
}

Engine* CurrentEngine()
{
    return Engine::Current();
}
} // namespace

// Runs in whichever coroutine threw, possibly a nested child. Dropping the continuation keeps the
// awaiting parent from resuming as if the child had succeeded, and the stopped flag makes Resume
// kill the whole routine once control returns.
void Routine::promise_type::unhandled_exception()
{
    std::string what = "unknown exception";
    try
    {
        throw;
    }
    catch (const std::exception& e)
    {
        what = e.what();
    }
    catch (...)
    {
    }
    Log::Exception("Routine stopped by an exception: " + what);
    continuation = nullptr;
    if (g_current) g_current->stopped = true;
}

// The child joins its parent's state instead of getting one of its own. Returning its handle
// starts it at once, and its final suspend hands control back to the parent. The awaiter holding
// the child lives in the parent's frame, so destroying the root destroys nested children too.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(std::coroutine_handle<> parent)
{
    auto h = child.Handle();
    h.promise().continuation = parent;
    return h;
}

bool RoutineHandle::IsRunning() const
{
    auto s = m_state.lock();
    return s && !s->stopped && s->root && !s->root.done();
}

void RoutineHandle::Stop()
{
    if (auto* e = Engine::Current()) e->Routines().Stop(*this);
}

static void SetWait(std::coroutine_handle<> h, RoutineWait wait)
{
    RoutineState& s = CurrentOrDie();
    // The leaf is the innermost suspended coroutine; resuming the root instead would skip past a
    // child that is still waiting.
    s.leaf = h;
    s.wait = std::move(wait);
}

static std::uint64_t Frame()
{
    auto* e = CurrentEngine();
    return e ? e->GetTime().frameCount : 0;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const
{
    SetWait(h, {WaitKind::NextFrame, 0, Frame(), {}});
}

// Stores an absolute deadline: awaiting 2 seconds at time 5 sets 7. The recorded frame makes even
// a wait of 0 last until the next frame.
void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const
{
    auto* e = CurrentEngine();
    SetWait(h, {WaitKind::Seconds, (e ? e->GetTime().time : 0) + seconds, Frame(), {}});
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const
{
    auto* e = CurrentEngine();
    SetWait(h,
            {WaitKind::SecondsRealtime, (e ? e->GetTime().realtimeSinceStartup : 0) + seconds, Frame(), {}});
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<> h) const
{
    // No frame is recorded, since ResumeEndOfFrame checks only the kind; the wait can therefore
    // end within the same frame.
    SetWait(h, {WaitKind::EndOfFrame, 0, 0, {}});
}

void WaitForFixedUpdate::await_suspend(std::coroutine_handle<> h) const
{
    SetWait(h, {WaitKind::FixedUpdate, 0, 0, {}});
}

void WaitUntil::await_suspend(std::coroutine_handle<> h)
{
    SetWait(h, {WaitKind::Until, 0, Frame(), std::move(condition)});
}

WaitUntil WaitForRoutine(RoutineHandle handle)
{
    // The captured handle is weak, so waiting on a routine does not keep its state alive.
    return WaitUntil([handle] { return !handle.IsRunning(); });
}

RoutineScheduler::~RoutineScheduler()
{
    StopEverything();
}

std::size_t RoutineScheduler::Count() const
{
    std::size_t n = 0;
    for (const auto& s : m_routines)
        n += s->stopped ? 0 : 1;
    return n;
}

RoutineState* RoutineScheduler::Current()
{
    return g_current;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner)
{
    // An empty or finished routine yields a handle that reads as not running.
    if (!routine.Valid() || routine.Done()) return {};
    auto state = std::make_shared<RoutineState>();
    state->root = routine.Release();
    state->leaf = state->root;
    state->owner = owner;
    // Listed before its first stretch runs, so a StopAll made from inside that stretch already
    // finds it.
    m_routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state)
{
    if (state->stopped || !state->leaf) return;
    // A routine may start another while running, so resumes nest and the outer routine must become
    // current again afterwards.
    RoutineState* previous = g_current;
    g_current = state.get();
    state->wait = {};
    state->running = true;
    auto leaf = std::exchange(state->leaf, {});
    leaf.resume();
    state->running = false;
    g_current = previous;
    if (state->root.done() || state->stopped)
    {
        Kill(*state);
        return;
    }
    if (state->wait.kind == WaitKind::None)
    {
        // Suspended on an awaitable we do not know: treat as one frame.
        state->wait = {WaitKind::NextFrame, 0, Frame(), {}};
        if (!state->leaf) Kill(*state);
    }
}

void RoutineScheduler::Kill(RoutineState& state)
{
    state.stopped = true;
    // A coroutine cannot be destroyed while it is executing. The flag set above is enough: Resume
    // calls Kill again after clearing running.
    if (state.running) return; // destroyed when its resume returns
    if (state.root)
    {
        // The handle is taken out first because destroying the frame runs its locals' destructors;
        // a Kill re-entered from one of them finds no root and cannot destroy it twice.
        auto root = std::exchange(state.root, {});
        root.destroy();
    }
    state.leaf = {};
    state.wait.condition = nullptr;
    m_needsCompact = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    if (auto s = handle.State().lock()) Kill(*s);
}

void RoutineScheduler::StopAll(Component* owner)
{
    for (auto& s : m_routines)
        if (s->owner == owner && !s->stopped) Kill(*s);
}

void RoutineScheduler::StopEverything()
{
    for (auto& s : m_routines)
        Kill(*s);
    Compact();
}

void RoutineScheduler::Compact()
{
    if (!m_needsCompact) return;
    // A stopped routine that is still running keeps its entry; the Kill at the end of its Resume
    // requests another pass.
    std::erase_if(m_routines,
                  [](const std::shared_ptr<RoutineState>& s) { return s->stopped && !s->running; });
    m_needsCompact = false;
}

void RoutineScheduler::ResumeAfterUpdate(std::uint64_t frame, double time, double realTime)
{
    // The count is fixed up front, so routines started during the pass, which have already run
    // their first stretch, wait for a later one.
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        // Copy: a resumed routine may start others and grow the vector.
        auto& slot = m_routines[i];
        RoutineState& s = *slot;
        // A wait made in frame 10 is first considered in frame 11.
        if (s.stopped || frame <= s.wait.afterFrame) continue;
        bool ready = false;
        switch (s.wait.kind)
        {
        case WaitKind::NextFrame:
            ready = true;
            break;
        case WaitKind::Seconds:
            ready = time >= s.wait.until;
            break;
        case WaitKind::SecondsRealtime:
            ready = realTime >= s.wait.until;
            break;
        case WaitKind::Until:
            ready = s.wait.condition && s.wait.condition();
            break;
        default:
            break;
        }
        if (ready)
        {
            auto keep = m_routines[i];
            Resume(keep);
        }
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame(std::uint64_t)
{
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        if (m_routines[i]->stopped || m_routines[i]->wait.kind != WaitKind::EndOfFrame) continue;
        // Holds the state for the whole resume, even if the list changes meanwhile.
        auto keep = m_routines[i];
        Resume(keep);
    }
    Compact();
}

void RoutineScheduler::ResumeAfterFixedUpdate(std::uint64_t)
{
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        if (m_routines[i]->stopped || m_routines[i]->wait.kind != WaitKind::FixedUpdate) continue;
        auto keep = m_routines[i];
        Resume(keep);
    }
    Compact();
}

} // namespace engine
