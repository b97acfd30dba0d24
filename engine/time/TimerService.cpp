// Timer bookkeeping: per-frame advance, completion, looping and owner-bound cancellation.
#include "engine/time/TimerService.h"

#include <algorithm>

namespace engine
{

// Advances shared timers once per Update, runs their callbacks and erases the ones that are done.
// New timers wait in a second list that the next Update merges in, so callbacks can register more
// without disturbing the loop. Cancelling a timer or losing its owner only changes what it
// reports; Update does the removal.
bool Timer::IsDone() const
{
    if (m_completed || m_cancelled) return true;
    if (!m_hasOwner) return false;
    return !m_owner.Alive();
}

TimerHandle TimerService::Register(float duration, std::function<void()> onComplete,
                                   std::function<void(float)> onUpdate, Options options)
{
    auto t = std::make_shared<Timer>();
    t->m_duration = duration;
    t->m_looped = options.looped;
    t->m_realTime = options.realTime;
    t->m_onComplete = std::move(onComplete);
    t->m_onUpdate = std::move(onUpdate);
    if (options.owner)
    {
        t->m_hasOwner = true;
        // Keeps the owner's life token, not its pointer, so checking the timer never reads a
        // destroyed object.
        t->m_owner = options.owner->Life();
    }
    // Timers made during an update start counting on the next one.
    m_added.push_back(t);
    return t;
}

void TimerService::Update(float deltaTime, float unscaledDeltaTime)
{
    if (!m_added.empty())
    {
        m_timers.insert(m_timers.end(), m_added.begin(), m_added.end());
        m_added.clear();
    }
    const std::size_t n = m_timers.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        // Hold a copy: callbacks may register or cancel timers.
        TimerHandle t = m_timers[i];
        if (t->IsDone() || t->m_paused) continue;
        t->m_elapsed += t->m_realTime ? unscaledDeltaTime : deltaTime;
        if (t->m_onUpdate) t->m_onUpdate(std::min(t->m_elapsed, t->m_duration));
        // Checked again because onUpdate may just have cancelled the timer or destroyed its owner;
        // onComplete must not follow.
        if (t->IsDone() || t->m_elapsed < t->m_duration) continue;
        // A loop carries its excess over: duration 0.5 reached at 0.6 restarts at 0.1. Each Update
        // completes at most one cycle.
        if (t->m_looped)
            t->m_elapsed = t->m_duration > 0 ? t->m_elapsed - t->m_duration : 0;
        else
            t->m_completed = true;
        if (t->m_onComplete) t->m_onComplete();
    }
    std::erase_if(m_timers, [](const TimerHandle& t) { return t->IsDone(); });
}

void TimerService::CancelAll()
{
    for (auto& t : m_timers)
        t->Cancel();
    for (auto& t : m_added)
        t->Cancel();
}

void TimerService::CancelAll(const Object* owner)
{
    if (!owner) return;
    const LifeToken& life = owner->Life();
    auto match = [&](const TimerHandle& t) { return t->m_hasOwner && t->m_owner == life; };
    for (auto& t : m_timers)
        if (match(t)) t->Cancel();
    for (auto& t : m_added)
        if (match(t)) t->Cancel();
}

void TimerService::PauseAll()
{
    for (auto& t : m_timers)
        t->Pause();
    for (auto& t : m_added)
        t->Pause();
}

void TimerService::ResumeAll()
{
    for (auto& t : m_timers)
        t->Resume();
    for (auto& t : m_added)
        t->Resume();
}

} // namespace engine
