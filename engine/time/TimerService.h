// One-shot and repeating timers on game or real time, optionally bound to an owner object.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine
{

class Timer
{
public:
    float Duration() const { return m_duration; }
    bool IsLooped() const { return m_looped; }
    bool UsesRealTime() const { return m_realTime; }
    bool IsCompleted() const { return m_completed; }
    bool IsCancelled() const { return m_cancelled; }
    bool IsPaused() const { return m_paused; }
    // Finished one way or another: completed (one-shot), cancelled, or its owner destroyed.
    bool IsDone() const;
    float GetTimeElapsed() const { return m_elapsed; }
    float GetTimeRemaining() const { return m_duration - m_elapsed; }
    float GetRatioComplete() const { return m_duration > 0 ? m_elapsed / m_duration : 1.0f; }

    void Cancel() { m_cancelled = true; }
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }

private:
    friend class TimerService;
    float m_duration = 0;
    float m_elapsed = 0;
    bool m_looped = false;
    bool m_realTime = false;
    bool m_completed = false;
    bool m_cancelled = false;
    bool m_paused = false;
    bool m_hasOwner = false;
    LifeToken m_owner;
    std::function<void()> m_onComplete;
    std::function<void(float)> m_onUpdate;
};

using TimerHandle = std::shared_ptr<Timer>;

class TimerService
{
public:
    struct Options
    {
        bool looped = false;
        bool realTime = false;
        const Object* owner = nullptr; // the timer ends, without completing, when its owner is destroyed
    };

    // `onUpdate` gets the seconds elapsed in the current cycle, every frame.
    TimerHandle Register(float duration, std::function<void()> onComplete,
                         std::function<void(float)> onUpdate, Options options);
    TimerHandle Register(float duration, std::function<void()> onComplete, Options options)
    {
        return Register(duration, std::move(onComplete), nullptr, options);
    }
    TimerHandle Register(float duration, std::function<void()> onComplete)
    {
        return Register(duration, std::move(onComplete), nullptr, Options{});
    }

    void Update(float deltaTime, float unscaledDeltaTime);
    void CancelAll();
    void CancelAll(const Object* owner);
    void PauseAll();
    void ResumeAll();
    std::size_t Count() const { return m_timers.size() + m_added.size(); }

private:
    std::vector<TimerHandle> m_timers;
    std::vector<TimerHandle> m_added;
};

} // namespace engine
