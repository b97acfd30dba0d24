// Routines: C++20 coroutines that wait across frames, owned by a component and run by the scheduler.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine
{

class Component;
class RoutineScheduler;

enum class WaitKind : std::uint8_t
{
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    EndOfFrame,
    FixedUpdate,
    Until,
    Child,
};

// What a suspended routine is waiting for.
struct RoutineWait
{
    WaitKind kind = WaitKind::None;
    double until = 0;                // time to reach, scaled or real
    std::uint64_t afterFrame = 0;    // resume no earlier than the frame after this one
    std::function<bool()> condition; // for Until
};

struct RoutineState;

// The coroutine type: `Routine Blink() { co_await WaitForSeconds(1); ... }`
class Routine
{
public:
    struct promise_type
    {
        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept
            {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> continuation;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o)
        {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }

    // Awaiting a routine runs it at once, as a child, until it finishes.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

    std::coroutine_handle<promise_type> Release() { return std::exchange(m_handle, {}); }
    std::coroutine_handle<promise_type> Handle() const { return m_handle; }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : m_handle(h) {}
    void Reset()
    {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    std::coroutine_handle<promise_type> m_handle;
};

struct Routine::ChildAwaiter
{
    Routine child;
    bool await_ready() const { return child.Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
    void await_resume() {}
};

inline Routine::ChildAwaiter Routine::operator co_await() &&
{
    return ChildAwaiter{std::move(*this)};
}

// A handle to a started routine; it reads as finished once the routine ends or is stopped.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();
    const std::weak_ptr<RoutineState>& State() const { return m_state; }

private:
    std::weak_ptr<RoutineState> m_state;
};

// Awaitables.
struct WaitBase
{
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
// Resumes on the next frame, after update.
struct NextFrame : WaitBase
{
    void await_suspend(std::coroutine_handle<> h) const;
};
// Resumes once this many seconds of scaled game time have passed (never at time scale 0).
struct WaitForSeconds : WaitBase
{
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    void await_suspend(std::coroutine_handle<> h) const;
};
// Resumes once this many seconds of real time have passed.
struct WaitForSecondsRealtime : WaitBase
{
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    void await_suspend(std::coroutine_handle<> h) const;
};
// Resumes at the end of this frame, after drawing.
struct WaitForEndOfFrame : WaitBase
{
    void await_suspend(std::coroutine_handle<> h) const;
};
// Resumes after the next fixed update.
struct WaitForFixedUpdate : WaitBase
{
    void await_suspend(std::coroutine_handle<> h) const;
};
// Resumes on the first frame (checked after update) on which the condition holds.
struct WaitUntil
{
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
// Resumes on the first frame on which the condition no longer holds.
struct WaitWhile : WaitUntil
{
    explicit WaitWhile(std::function<bool()> c) : WaitUntil([c = std::move(c)] { return !c(); }) {}
};
// Waits for another started routine to finish.
WaitUntil WaitForRoutine(RoutineHandle handle);

} // namespace engine
