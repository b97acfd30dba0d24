// Handles to running tweens: the controls, settings and callbacks that every tween and sequence shares.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine
{

class TweenManager;
class Sequence;

namespace detail
{
struct TweenCore;
}

// A light, copyable reference to a tween of a manager. It reads as inactive once the tween is killed
// (which happens by itself when it completes, unless auto-kill is off); every call on an inactive handle
// does nothing. Tweens inside a sequence are driven by the sequence: their playback controls are ignored.
class TweenHandle
{
public:
    TweenHandle() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsSequence() const;
    bool IsNested() const;

    // One cycle, or all cycles (infinite for endless loops); without the delay.
    float Duration(bool includeLoops = true) const;
    // Time played, over all cycles or within the current one; without the delay.
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const;
    float ElapsedDelay() const;
    int Loops() const;
    int CompletedLoops() const;

    TweenManager* Manager() const { return m_manager; }
    bool operator==(const TweenHandle& o) const
    {
        return m_manager == o.m_manager && m_slot == o.m_slot && m_generation == o.m_generation;
    }

protected:
    friend class TweenManager;
    friend class Sequence;

    TweenHandle(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
        : m_manager(manager), m_slot(slot), m_generation(generation)
    {
    }
    detail::TweenCore* Core() const;

    void DoPause();
    void DoPlay();
    void DoRestart(bool includeDelay);
    void DoRewind(bool includeDelay);
    void DoGoto(float time, bool andPlay);
    void DoKill(bool complete);
    void DoComplete(bool withCallbacks);

    void DoSetDelay(float seconds);
    void DoSetEase(Ease ease, float overshootOrAmplitude, float period);
    void DoSetEase(std::shared_ptr<const AnimationCurve> curve);
    void DoSetLoops(int loops, LoopType type);
    void DoSetUpdate(bool realTime);
    void DoSetTimeScale(float scale);
    void DoSetId(int id);
    void DoSetId(std::string id);
    void DoSetTarget(const Object* target);
    void DoSetAutoKill(bool autoKill);
    enum class Callback
    {
        Start,
        Update,
        StepComplete,
        Complete,
        Kill,
    };
    void DoSetCallback(Callback which, std::function<void()> callback);

    TweenManager* m_manager = nullptr;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

// The chainable face of a handle: `Tweens::To(...).SetEase(Ease::InSine).SetLoops(-1, LoopType::Yoyo)`.
template <typename Self> class TweenApi : public TweenHandle
{
public:
    TweenApi() = default;
    explicit TweenApi(const TweenHandle& handle) : TweenHandle(handle) {}

    // Playback.
    Self& Pause()
    {
        DoPause();
        return Me();
    }
    Self& Play()
    {
        DoPlay();
        return Me();
    }
    // Back to the start and playing again (the delay too, unless told otherwise).
    Self& Restart(bool includeDelay = true)
    {
        DoRestart(includeDelay);
        return Me();
    }
    // Back to the start, paused.
    Self& Rewind(bool includeDelay = true)
    {
        DoRewind(includeDelay);
        return Me();
    }
    // Jumps to `time` (over all cycles, without the delay) and pauses unless `andPlay`. No callback runs on
    // the way; a jump to the very end completes the tween, with OnComplete and auto-kill as usual.
    Self& Goto(float time, bool andPlay = false)
    {
        DoGoto(time, andPlay);
        return Me();
    }
    // Stops the tween for good. OnComplete runs only when asked to complete first; OnKill always runs.
    void Kill(bool complete = false) { DoKill(complete); }
    // Jumps to the end (of the current cycle for endless loops) and completes: OnComplete runs, and the
    // tween is killed unless auto-kill is off. With `withCallbacks` a sequence also runs the callbacks and
    // nested tweens' callbacks that it passes on the way.
    void Complete(bool withCallbacks = true) { DoComplete(withCallbacks); }

    // Settings. Timing (delay, loops) can only change before the tween first advances.
    // A tween's delay passes once before its first cycle; a sequence's delay is an interval at its front,
    // so every cycle of a looping sequence begins with it.
    Self& SetDelay(float seconds)
    {
        DoSetDelay(seconds);
        return Me();
    }
    Self& SetEase(Ease ease)
    {
        DoSetEase(ease, -1, -1);
        return Me();
    }
    // Overshoot for Back, number of blinks for Flash.
    Self& SetEase(Ease ease, float overshoot)
    {
        DoSetEase(ease, overshoot, -1);
        return Me();
    }
    // Amplitude and period for Elastic.
    Self& SetEase(Ease ease, float amplitude, float period)
    {
        DoSetEase(ease, amplitude, period);
        return Me();
    }
    // The curve is read from time 0 to its last key over each cycle.
    Self& SetEase(const AnimationCurve& curve)
    {
        DoSetEase(std::make_shared<const AnimationCurve>(curve));
        return Me();
    }
    Self& SetEase(std::shared_ptr<const AnimationCurve> curve)
    {
        DoSetEase(std::move(curve));
        return Me();
    }
    // `loops` cycles in all; -1 loops for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        DoSetLoops(loops, type);
        return Me();
    }
    // With `realTime` the tween runs on unscaled time and goes on while the game's time scale is 0.
    Self& SetUpdate(bool realTime)
    {
        DoSetUpdate(realTime);
        return Me();
    }
    // The tween's own speed factor on top of the game's time scale.
    Self& SetTimeScale(float scale)
    {
        DoSetTimeScale(scale);
        return Me();
    }
    Self& SetId(int id)
    {
        DoSetId(id);
        return Me();
    }
    Self& SetId(std::string id)
    {
        DoSetId(std::move(id));
        return Me();
    }
    // The tween is killed, without callbacks, once its target is destroyed; Kill and Complete by target
    // find it.
    Self& SetTarget(const Object& target)
    {
        DoSetTarget(&target);
        return Me();
    }
    Self& SetTarget(const Object* target)
    {
        DoSetTarget(target);
        return Me();
    }
    template <typename T> Self& SetTarget(const Ref<T>& target)
    {
        DoSetTarget(static_cast<const Object*>(target.Get()));
        return Me();
    }
    // With auto-kill off a completed tween stays, at its end, until it is killed, and can be restarted.
    Self& SetAutoKill(bool autoKill = true)
    {
        DoSetAutoKill(autoKill);
        return Me();
    }

    // Callbacks. OnStart runs once, when the tween first starts after its delay.
    Self& OnStart(std::function<void()> f)
    {
        DoSetCallback(Callback::Start, std::move(f));
        return Me();
    }
    // After every step that moved the tween.
    Self& OnUpdate(std::function<void()> f)
    {
        DoSetCallback(Callback::Update, std::move(f));
        return Me();
    }
    // At the end of every cycle.
    Self& OnStepComplete(std::function<void()> f)
    {
        DoSetCallback(Callback::StepComplete, std::move(f));
        return Me();
    }
    Self& OnComplete(std::function<void()> f)
    {
        DoSetCallback(Callback::Complete, std::move(f));
        return Me();
    }
    Self& OnKill(std::function<void()> f)
    {
        DoSetCallback(Callback::Kill, std::move(f));
        return Me();
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A tween of one value (or a sequence, seen through its common controls).
class Tween : public TweenApi<Tween>
{
public:
    Tween() = default;
    Tween(const TweenHandle& handle) : TweenApi<Tween>(handle) {} // NOLINT: a sequence is a tween too

    // The end value is added to the value at the start.
    Tween& SetRelative(bool relative = true);
    // Plays from the end value to the value the target has now, and puts the target at the end value at
    // once. Set relative (here or before) to start from the current value plus the end value.
    Tween& From(bool relative = false);
    // Rounds the written values to whole numbers (positions in whole pixels).
    Tween& SetSnapping(bool snapping = true);
};

} // namespace engine
