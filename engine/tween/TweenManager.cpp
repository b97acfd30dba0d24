// The tween clock: pooling, per-frame advance, cycles and completion, sequence timelines, kills.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPlugins.h"
#include "engine/tween/TweenVibration.h"

namespace engine
{

using detail::TweenCore;

namespace
{

// Drives tweens from frame time to written values. Update hands each live tween that is not nested
// its delta; Advance spends the delay, Startup reads the start values, MoveTo turns a position
// into a cycle and an eased value, and Finish decides on completion. Sequences take the same path
// through MoveSequence and RenderChildren, which call MoveTo on their children. Callbacks may
// re-enter at any point, so a move bumps `serial` and gives up when a callback has killed or moved
// its tween. Killed cores wait in `m_toRelease` until the outermost Scope ends, and Release then
// bumps the generation that handles and entries are checked against.
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Endless gives infinity even for a zero duration, so a test for having reached the end never
// holds for an endless tween.
double TotalDuration(const TweenCore& c)
{
    return c.loops < 0 ? Infinity : static_cast<double>(c.duration) * c.loops;
}

// Where a position over all cycles falls: cycles completed, the cycle it is in, and the time within it.
struct Split
{
    // Differs from `cycle` only at the very end: with duration 2 and 3 loops, position 4 gives {2,
    // 2, 0} but position 6 gives {3, 2, 2}.
    int completed;
    int cycle;
    float inCycle;
};

Split SplitAt(const TweenCore& c, double position)
{
    // The end belongs to the last cycle, not to the start of one more; otherwise a restarting
    // tween would finish on its start value.
    if (c.loops >= 0 && position >= TotalDuration(c)) return {c.loops, c.loops - 1, c.duration};
    // Only an endless tween without length gets past the check above; it has no cycles to divide
    // into.
    if (c.duration <= 0) return {0, 0, 0};
    // Mostly the position is still in the cycle it was in last time: no division needed.
    const double sameCycle = position - static_cast<double>(c.completedLoops) * c.duration;
    if (sameCycle >= 0 && sameCycle < c.duration && (c.loops < 0 || c.completedLoops < c.loops))
        return {c.completedLoops, c.completedLoops, static_cast<float>(sameCycle)};
    const double cycles = std::floor(position / c.duration);
    // The cap comes before the cast, because converting a double beyond the range of int is
    // undefined. For duration 2 and position 5 the quotient 2.5 gives cycle 2 and 1 second within
    // it.
    int k = cycles > 2e9 ? 2000000000 : static_cast<int>(cycles);
    // Rounding in the division may reach `loops` for a position just short of the end.
    if (c.loops >= 0) k = std::min(k, c.loops - 1);
    k = std::max(k, 0);
    const double in = position - static_cast<double>(k) * c.duration;
    return {k, k, std::clamp(static_cast<float>(in), 0.0f, c.duration)};
}

float EaseProgress(const TweenCore& c, float t)
{
    // A curve wins over the named ease. Progress is stretched to the curve's own time: 0.5 on a
    // curve whose last key is at 2 reads it at 1.
    if (c.curve) return c.curve->Evaluate(t * c.curve->EndTime());
    return Easing::Evaluate(c.ease, t, c.easeOvershoot, c.easePeriod);
}

float CycleProgress(const TweenCore& c, int cycle, float inCycle)
{
    // A cycle without length counts as finished, so its end value is written.
    float t = c.duration > 0 ? inCycle / c.duration : 1.0f;
    // Odd cycles of a yoyo run backwards: a quarter into cycle 1 gives progress 0.75.
    if (c.loopType == LoopType::Yoyo && (cycle & 1)) t = 1.0f - t;
    return t;
}

} // namespace

TweenManager::Scope::~Scope()
{
    // Only the outermost scope flushes. Inner ones leave killed cores in place, since callers
    // further up the stack still hold references to them.
    if (--m_manager.m_depth == 0 && !m_manager.m_toRelease.empty()) m_manager.Flush();
}

TweenManager::TweenManager() = default;

TweenManager::~TweenManager()
{
    // Nothing runs at shutdown: the owners of the callbacks may be gone already.
    m_flushing = true;
    // With `m_flushing` set, a scope opened by the destructor of some captured state cannot start
    // a release. The raw pointers are dropped before the cores they point to.
    m_toRelease.clear();
    m_active.clear();
    m_slots.clear();
}

// ---------------------------------------------------------------------------------------------------
// Pool

TweenCore* TweenManager::Resolve(std::uint32_t slot, std::uint32_t generation) const
{
    if (slot >= m_slots.size()) return nullptr;
    TweenCore* c = m_slots[slot].get();
    // The generation changes only in Release, so between kill and release `alive` is what makes a
    // handle read as inactive.
    return c->generation == generation && c->alive ? c : nullptr;
}

TweenCore& TweenManager::Allocate(bool sequence)
{
    TweenCore* c;
    if (!m_free.empty())
    {
        c = m_slots[m_free.back()].get();
        m_free.pop_back();
        const std::uint32_t slot = c->slot;
        // The generation must outlive the reset: starting again at 1 could make old handles to
        // this slot valid for the new tween.
        const std::uint32_t generation = c->generation;
        auto items = std::move(c->items); // keeps its capacity for the next sequence
        items.clear();
        *c = TweenCore{};
        c->slot = slot;
        c->generation = generation;
        c->items = std::move(items);
    }
    else
    {
        // Each core has its own heap block, so the pointers in parents, items and queues hold
        // while `m_slots` grows.
        m_slots.push_back(std::make_unique<TweenCore>());
        c = m_slots.back().get();
        c->slot = static_cast<std::uint32_t>(m_slots.size() - 1);
    }
    c->alive = true;
    c->isSequence = sequence;
    c->ease = sequence ? Ease::Linear : Ease::OutQuad;
    // The entry remembers the generation, so an entry left from an earlier use of the same core is
    // skipped.
    m_active.push_back({c, c->generation});
    return *c;
}

TweenHandle TweenManager::HandleOf(const TweenCore& c)
{
    return TweenHandle(this, c.slot, c.generation);
}

void TweenManager::Release(TweenCore& c)
{
    // Only the outermost sequence is queued by a kill, so its nested tweens are given back here,
    // level by level.
    for (auto& item : c.items)
        if (item.tween) Release(*item.tween);
    // Dropping captured state runs destructors that may call back into the manager; Flush holds the
    // depth up, so such calls only queue more releases.
    c.items.clear();
    c.plugin.reset();
    c.onStart = nullptr;
    c.onUpdate = nullptr;
    c.onStepComplete = nullptr;
    c.onComplete = nullptr;
    c.onKill = nullptr;
    c.curve.reset();
    c.targetLife.Reset();
    c.target = nullptr;
    c.stringId.clear();
    c.parent = nullptr;
    c.alive = false;
    c.nested = false;
    // On wrap-around 0 is skipped, as it is the generation of a default-made handle.
    if (++c.generation == 0) c.generation = 1;
    // The slot is offered last: a tween created by one of the destructors above must not be given
    // a half-cleared core.
    m_free.push_back(c.slot);
}

void TweenManager::Flush()
{
    if (m_flushing) return;
    m_flushing = true;
    ++m_depth;
    // Destructors run by Release may kill further tweens, so this repeats until nothing is queued.
    while (!m_toRelease.empty())
    {
        std::vector<TweenCore*> batch;
        // The batch is swapped out because those kills push to `m_toRelease`, which would
        // invalidate a loop running over it.
        batch.swap(m_toRelease);
        for (TweenCore* c : batch)
            Release(*c);
    }
    --m_depth;
    m_flushing = false;
}

// ---------------------------------------------------------------------------------------------------
// Creation

Tween TweenManager::MakeTweener(std::unique_ptr<detail::TweenPlugin> plugin, float duration)
{
    TweenCore& c = Allocate(false);
    c.plugin = std::move(plugin);
    // Negative and NaN durations become 0. The tween needs no call to Play: Allocate listed it as
    // active, and `playing` starts out true.
    c.duration = duration > 0 ? duration : 0;
    return Tween(HandleOf(c));
}

template <typename T> Tween TweenManager::To(Getter<T> getter, Setter<T> setter, T end, float duration)
{
    if constexpr (std::is_same_v<T, Quaternion>)
        return MakeTweener(
            std::make_unique<detail::QuaternionPlugin>(std::move(getter), std::move(setter), end), duration);
    else
        return MakeTweener(
            std::make_unique<detail::ValuePlugin<T>>(std::move(getter), std::move(setter), end), duration);
}

// The template's body lives in this file, so other files can link only against the types
// instantiated here.
template Tween TweenManager::To<float>(Getter<float>, Setter<float>, float, float);
template Tween TweenManager::To<int>(Getter<int>, Setter<int>, int, float);
template Tween TweenManager::To<Vector2>(Getter<Vector2>, Setter<Vector2>, Vector2, float);
template Tween TweenManager::To<Vector3>(Getter<Vector3>, Setter<Vector3>, Vector3, float);
template Tween TweenManager::To<Color>(Getter<Color>, Setter<Color>, Color, float);
template Tween TweenManager::To<Quaternion>(Getter<Quaternion>, Setter<Quaternion>, Quaternion, float);

Tween TweenManager::Float(float from, float to, float duration, std::function<void(float)> onUpdate)
{
    // The getter always yields `from`, and the caller's function takes the place of the setter, so
    // no object is animated.
    return To<float>([from] { return from; }, std::move(onUpdate), to, duration);
}

Tween TweenManager::Rotate(Getter<Quaternion> getter, Setter<Quaternion> setter, Vector3 endEuler,
                           float duration, RotateMode mode)
{
    return MakeTweener(
        std::make_unique<detail::RotationPlugin>(std::move(getter), std::move(setter), endEuler, mode),
        duration);
}

Tween TweenManager::Jump(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 end, float jumpPower,
                         int numJumps, float duration)
{
    return MakeTweener(
        std::make_unique<detail::JumpPlugin>(std::move(getter), std::move(setter), end, jumpPower, numJumps),
        duration);
}

Tween TweenManager::Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, Vector3 strength,
                          int vibrato, float randomness, bool fadeOut, bool planar)
{
    // The offsets are worked out once, at creation, and the plugin then owns them.
    auto offsets = TweenVibration::Shake(duration, strength, vibrato, randomness, fadeOut, planar, m_random);
    // The default OutQuad would warp the timing the offsets were computed for, hence the linear
    // ease.
    return MakeTweener(std::make_unique<detail::VibrationPlugin>(std::move(getter), std::move(setter),
                                                                 std::move(offsets)),
                       duration)
        .SetEase(Ease::Linear);
}

Tween TweenManager::Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 punch, float duration,
                          int vibrato, float elasticity)
{
    auto offsets = TweenVibration::Punch(duration, punch, vibrato, elasticity);
    return MakeTweener(std::make_unique<detail::VibrationPlugin>(std::move(getter), std::move(setter),
                                                                 std::move(offsets)),
                       duration)
        .SetEase(Ease::Linear);
}

Tween TweenManager::Path(Getter<Vector3> getter, Setter<Vector3> setter, std::vector<Vector3> waypoints,
                         float duration, PathOptions options)
{
    return MakeTweener(std::make_unique<detail::PathPlugin>(std::move(getter), std::move(setter),
                                                            std::move(waypoints), std::move(options)),
                       duration);
}

Sequence TweenManager::NewSequence()
{
    return Sequence(HandleOf(Allocate(true)));
}

// ---------------------------------------------------------------------------------------------------
// Time

void TweenManager::Update(float deltaTime, float unscaledDeltaTime)
{
    // Holds back releases for the whole walk, so the cores in `m_active` stay valid even when
    // callbacks kill them.
    Scope scope(*this);
    // Written as a negated comparison so that NaN becomes 0 as well as negative values.
    if (!(deltaTime > 0)) deltaTime = 0;
    if (!(unscaledDeltaTime > 0)) unscaledDeltaTime = 0;
    // Tweens added by callbacks land past `n` and wait for the next frame.
    const std::size_t n = m_active.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        // Tweens live apart on the heap: ask for the next ones early, and, once a tween's own lines are
        // on their way, for its plugin and its target's liveness, which each frame reads first.
        if (i + 4 < n)
        {
            const TweenCore* ahead = m_active[i + 4].core;
            __builtin_prefetch(ahead);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
            const TweenCore* near = m_active[i + 2].core;
            __builtin_prefetch(near->plugin.get());
            if (near->targetLife) __builtin_prefetch(near->targetLife.operator->());
        }
        // Copied, not referenced: a callback that creates a tween may make `m_active` reallocate.
        const Entry e = m_active[i];
        TweenCore& c = *e.core;
        // A tween may have been killed or nested by a callback earlier in this same walk. Nested
        // ones are moved by their sequence and would otherwise advance twice.
        if (c.generation != e.generation || !c.alive || c.nested) continue;
        if (!c.TargetAlive())
        {
            KillSilently(c);
            continue;
        }
        if (!c.playing) continue;
        Advance(c, (c.realTime ? unscaledDeltaTime : deltaTime) * c.timeScale);
    }
    // Dead and nested entries are removed only now, since erasing inside the loop would shift the
    // indices it runs on.
    std::erase_if(m_active, [](const Entry& e)
                  { return e.core->generation != e.generation || !e.core->alive || e.core->nested; });
}

void TweenManager::Advance(TweenCore& c, float delta)
{
    // Set even while the delay is still running, so timing and nesting are locked from the first
    // advance on.
    c.touched = true;
    if (c.complete) return;
    if (c.elapsedDelay < c.delay)
    {
        c.elapsedDelay += delta;
        if (c.elapsedDelay < c.delay) return;
        // Time beyond the delay is played, not lost: delay 0.5 with 0.45 elapsed and a step of 0.1
        // leaves 0.05 for the tween.
        delta = c.elapsedDelay - c.delay;
        c.elapsedDelay = c.delay;
    }
    // False means OnStart killed or moved the tween, and the position this step would use is out
    // of date.
    if (!c.started && !Startup(c, true)) return;
    MoveTo(c, c.position + delta, true);
}

bool TweenManager::Startup(TweenCore& c, bool fire)
{
    c.touched = true;
    if (c.started) return true;
    // Set before any user code runs, so that a nested call cannot start the tween a second time.
    c.started = true;
    // A dead target's getter is never called: it may reach into the destroyed object.
    if (!c.isSequence && !c.captured && c.plugin && c.TargetAlive())
    {
        c.plugin->Startup(c);
        // Kept apart from `started`, because From and Goto read the start values earlier without
        // starting the tween.
        c.captured = true;
    }
    if (c.isSequence)
    {
        c.cycleStartPending = true;
        c.renderedTime = 0;
    }
    // Without `fire` OnStart is passed over for good, as `started` is already set.
    return fire ? Invoke(c, &TweenCore::onStart, c.serial) : true;
}

bool TweenManager::Invoke(TweenCore& c, std::function<void()> TweenCore::*slot, std::uint32_t serial)
{
    if (c.*slot)
    {
        // Moved out while it runs, so that it may replace itself or kill its tween safely.
        std::function<void()> fn = std::move(c.*slot);
        c.*slot = nullptr;
        fn();
        // The function goes back only if it did not install a successor while it ran.
        if (!(c.*slot)) c.*slot = std::move(fn);
    }
    // True means the caller may carry on: the tween lives and nothing has moved it since the
    // caller noted `serial`. Checked even when no callback is set.
    return c.alive && c.serial == serial;
}

void TweenManager::ApplyValue(TweenCore& c, int cycle, float inCycle)
{
    if (!c.plugin || !c.captured || !c.TargetAlive()) return;
    // Only incremental loops pass on the cycle count; the other types write the same range in each
    // cycle.
    const int increments = c.loopType == LoopType::Incremental ? cycle : 0;
    c.plugin->Apply(c, EaseProgress(c, CycleProgress(c, cycle, inCycle)), increments);
}

float TweenManager::RenderedTime(const TweenCore& c, int cycle, float inCycle) const
{
    if (c.duration <= 0) return 0;
    const float t = CycleProgress(c, cycle, inCycle);
    if (!c.curve && c.ease == Ease::Linear) return t * c.duration;
    // The ease warps the timeline itself: in a sequence of 4 seconds, an eased progress of 0.75
    // brings the children to 3 seconds, whatever the clock says.
    return EaseProgress(c, t) * c.duration;
}

bool TweenManager::MoveTo(TweenCore& c, double target, bool fire)
{
    if (c.isSequence) return MoveSequence(c, target, fire);
    // Any move in progress further up the stack sees the new number after its callback returns and
    // stops.
    const std::uint32_t serial = ++c.serial;
    c.touched = true;

    if (c.duration <= 0 && c.loops < 0)
    {
        // Endless and without length: every step plays one whole cycle.
        ApplyValue(c, c.completedLoops, 0);
        if (fire && !Invoke(c, &TweenCore::onUpdate, serial)) return false;
        // Counted between the two callbacks: OnUpdate still sees the old count, OnStepComplete the
        // new one.
        ++c.completedLoops;
        return !fire || Invoke(c, &TweenCore::onStepComplete, serial);
    }

    target = std::clamp(target, 0.0, TotalDuration(c));
    const int before = c.completedLoops;
    // Must run before `completedLoops` is overwritten, because SplitAt uses the old count as its
    // first guess.
    const Split s = SplitAt(c, target);
    c.position = target;
    c.completedLoops = s.completed;
    // The value is written before the callbacks, so they find the target already at its new place.
    ApplyValue(c, s.cycle, s.inCycle);
    if (fire)
    {
        if (!Invoke(c, &TweenCore::onUpdate, serial)) return false;
        // One call for each cycle passed: a step that takes the count from 1 to 3 runs it twice,
        // and a move backwards runs it not at all.
        for (int k = before; k < s.completed; ++k)
            if (!Invoke(c, &TweenCore::onStepComplete, serial)) return false;
    }
    return Finish(c, fire);
}

bool TweenManager::MoveSequence(TweenCore& c, double target, bool fire)
{
    const std::uint32_t serial = ++c.serial;
    c.touched = true;
    const float length = c.duration;

    if (length <= 0)
    {
        // Only callbacks at time 0 (or nothing): each cycle passes at once.
        const int cycles = c.loops < 0 ? c.completedLoops + 1 : c.loops;
        // An endless sequence without length plays one cycle per step, or this loop would never
        // end; a finite one plays its remaining cycles now.
        while (c.completedLoops < cycles)
        {
            if (fire)
            {
                // From 0 to 0 the range is empty, so `includeStart` is what lets the callbacks at
                // 0 run.
                if (!RenderChildren(c, 0, 0, true, true)) return false;
            }
            ++c.completedLoops;
            if (fire && !Invoke(c, &TweenCore::onStepComplete, serial)) return false;
        }
        if (fire && !Invoke(c, &TweenCore::onUpdate, serial)) return false;
        return Finish(c, fire);
    }

    const double total = TotalDuration(c);
    target = std::clamp(target, 0.0, total);

    if (!fire || target < c.position)
    {
        // A jump (or a nested sequence played backwards by its yoyo parent): the children only need to
        // end up where they would be at `target`.
        const Split s = SplitAt(c, target);
        // One render from the old time to the new one is enough, however many cycles lie between.
        if (!RenderChildren(c, c.renderedTime, RenderedTime(c, s.cycle, s.inCycle), fire, false))
            return false;
        c.position = target;
        c.completedLoops = s.completed;
        // Landing exactly on the start of a cycle leaves its callbacks due for when play goes on,
        // unless the sequence is at its end.
        c.cycleStartPending = s.inCycle <= 0 && (c.loops < 0 || s.completed < c.loops);
        if (fire && !Invoke(c, &TweenCore::onUpdate, serial)) return false;
        return Finish(c, fire);
    }

    // Played forward with callbacks, one cycle at a time.
    int k = c.completedLoops;
    for (;;)
    {
        const bool last = c.loops >= 0 && k >= c.loops - 1;
        const double cycleEnd = static_cast<double>(k + 1) * length;
        // With length 2, 3 loops and a step from 1 to 5, cycles 0 and 1 are played to their ends
        // below, and the last pass stops here at 1 second into cycle 2. The last cycle always ends
        // up here, even when it is played out.
        if (target < cycleEnd || last)
        {
            const float in =
                std::clamp(static_cast<float>(target - static_cast<double>(k) * length), 0.0f, length);
            const bool includeStart = c.cycleStartPending;
            // Cleared before the children render: a callback that rewinds the sequence sets the
            // flag again, and clearing it afterwards would lose that.
            c.cycleStartPending = false;
            if (!RenderChildren(c, c.renderedTime, RenderedTime(c, k, in), true, includeStart)) return false;
            c.position = target;
            break;
        }
        const bool includeStart = c.cycleStartPending;
        c.cycleStartPending = false;
        if (!RenderChildren(c, c.renderedTime, RenderedTime(c, k, length), true, includeStart)) return false;
        ++k;
        // Position and count are brought up to date before OnStepComplete, which may query or move
        // the sequence.
        c.position = cycleEnd;
        c.completedLoops = k;
        if (!Invoke(c, &TweenCore::onStepComplete, serial)) return false;
        // A restart puts every child back at its start before the next cycle plays.
        if (c.loopType != LoopType::Yoyo && !RenderChildren(c, c.renderedTime, 0, false, false)) return false;
        // After a backward yoyo cycle the callbacks at 0 have just run on the way back.
        c.cycleStartPending = c.loopType != LoopType::Yoyo;
    }

    if (!Invoke(c, &TweenCore::onUpdate, serial)) return false;
    // The last cycle left the loop without being counted, so its count and its OnStepComplete
    // follow here, after OnUpdate.
    if (c.loops >= 0 && target >= total && c.completedLoops < c.loops)
    {
        c.completedLoops = c.loops;
        if (!Invoke(c, &TweenCore::onStepComplete, serial)) return false;
    }
    return Finish(c, true);
}

bool TweenManager::RenderChildren(TweenCore& seq, float from, float to, bool fire, bool includeStart)
{
    // Noted so that each callback below can be checked for having moved the sequence; if it did,
    // this render is out of date and stops.
    const std::uint32_t serial = seq.serial;
    // The sequence is locked once it plays, so its items cannot change under this loop.
    auto& items = seq.items;
    if (to >= from)
    {
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            detail::SequenceItem& item = items[i];
            // Items are sorted by start, so nothing later can have been reached either.
            if (item.start > to) break;
            if (!item.tween)
            {
                // The range leaves out `from` and includes `to`: with steps 0 to 1 and 1 to 2, a
                // callback at 1 runs in the first step only.
                if (fire && item.callback && (item.start > from || (includeStart && item.start >= from)))
                {
                    item.callback();
                    if (!seq.alive || seq.serial != serial) return false;
                }
                continue;
            }
            TweenCore& child = *item.tween;
            // Time within the child over all its cycles, held at its end: for an item from 1 to 3,
            // time 2 gives 1 and time 5 gives 2.
            const float local = std::min(to, item.end) - item.start;
            // A child already in place is skipped, so one that has finished gets no more OnUpdate
            // calls.
            if (child.started && child.position == local) continue;
            if (!child.started)
            {
                // Done on first arrival and not when the child is added, so it starts from the
                // values that earlier children have left.
                Startup(child, fire);
                if (!seq.alive || seq.serial != serial) return false;
            }
            MoveTo(child, local, fire);
            if (!seq.alive || seq.serial != serial) return false;
        }
    }
    else
    {
        // Runs from last to first, so that when several children write the same value, the
        // earliest has the last word and its start value remains.
        for (std::size_t i = items.size(); i-- > 0;)
        {
            detail::SequenceItem& item = items[i];
            if (!item.tween)
            {
                // Mirrors the forward range: `to` is included and `from` left out, because a
                // callback at the turning point has already run on the way there.
                if (fire && item.callback && item.start < from && item.start >= to)
                {
                    item.callback();
                    if (!seq.alive || seq.serial != serial) return false;
                }
                continue;
            }
            TweenCore& child = *item.tween;
            // A child that was never reached has no start values and nothing to undo.
            if (!child.started) continue;
            const float local = std::clamp(to - item.start, 0.0f, item.end - item.start);
            if (child.position == local) continue;
            MoveTo(child, local, fire);
            if (!seq.alive || seq.serial != serial) return false;
        }
    }
    // Reached only when no callback took over; on the early returns above the field is left to
    // whatever move replaced this one.
    seq.renderedTime = to;
    return true;
}

bool TweenManager::Finish(TweenCore& c, bool fire)
{
    const bool atEnd = c.loops >= 0 && c.position >= TotalDuration(c);
    if (!atEnd)
    {
        // Moving away from the end makes the tween completable again, so its OnComplete can run
        // once more.
        c.complete = false;
        return true;
    }
    if (c.complete) return true;
    c.complete = true;
    // A nested tween completes without stopping or being killed, since its sequence may play it
    // again in the next cycle.
    if (c.nested) return !fire || Invoke(c, &TweenCore::onComplete, c.serial);
    // Stopped before OnComplete, so that a restart from inside the callback can set it playing
    // again. Here OnComplete runs whatever `fire` says, so a silent jump to the end also
    // completes.
    c.playing = false;
    // OnComplete may restart the tween; then it lives on.
    if (!Invoke(c, &TweenCore::onComplete, c.serial)) return false;
    if (c.autoKill) KillCore(c, false);
    return c.alive;
}

// ---------------------------------------------------------------------------------------------------
// Controls

void TweenManager::KillCore(TweenCore& c, bool complete)
{
    if (!c.alive || c.nested) return;
    // A tween whose target is gone goes without its callbacks, as it does when an update finds it: they
    // would reach objects destroyed with the target.
    if (!c.TargetAlive())
    {
        KillSilently(c);
        return;
    }
    if (complete && !c.complete)
    {
        CompleteCore(c, true);
        // Auto-kill has usually finished the job during completion. With it off, or after a
        // restart from OnComplete, the tween is still alive and is killed below.
        if (!c.alive) return;
    }
    // Marked dead before OnKill, so a Kill from inside that callback returns at once and cannot
    // queue the core twice.
    c.alive = false;
    c.playing = false;
    ++c.serial;
    // Nested tweens end with their sequence.
    std::vector<TweenCore*> stack;
    for (auto& item : c.items)
        if (item.tween) stack.push_back(item.tween);
    // Looped by index because the vector grows on the way: sequences inside sequences add their
    // own children. OnKill thus runs for nested tweens before it runs for the sequence itself.
    for (std::size_t i = 0; i < stack.size(); ++i)
    {
        TweenCore& child = *stack[i];
        child.alive = false;
        ++child.serial;
        for (auto& item : child.items)
            if (item.tween) stack.push_back(item.tween);
        Invoke(child, &TweenCore::onKill, child.serial);
    }
    Invoke(c, &TweenCore::onKill, c.serial);
    // Only queued: the core stays valid for callers up the stack until the outermost scope ends.
    m_toRelease.push_back(&c);
}

void TweenManager::KillSilently(TweenCore& c)
{
    // Prevents a second entry in the queue, which would release the same slot twice.
    if (!c.alive) return;
    c.alive = false;
    c.playing = false;
    ++c.serial;
    m_toRelease.push_back(&c);
}

void TweenManager::CompleteCore(TweenCore& c, bool withCallbacks)
{
    if (!c.alive || c.nested || c.complete) return;
    // An endless tween completes at the end of the cycle it is in.
    if (c.loops < 0) c.loops = c.completedLoops + 1;
    c.elapsedDelay = c.delay;
    if (!c.started && !Startup(c, withCallbacks)) return;
    // The total is finite by now: an endless tween with 4 cycles behind it was just given 5 loops.
    // Without callbacks OnUpdate and OnStepComplete are skipped, but Finish still runs OnComplete.
    MoveTo(c, TotalDuration(c), withCallbacks);
}

void TweenManager::GotoCore(TweenCore& c, float time, bool andPlay)
{
    if (!c.alive || c.nested) return;
    c.touched = true;
    c.elapsedDelay = c.delay;
    // Reads the start values without starting: OnStart still runs when it first plays.
    if (!c.isSequence && !c.captured && c.plugin && c.TargetAlive())
    {
        c.plugin->Startup(c);
        c.captured = true;
    }
    // Set before the move, because Finish turns it off again when the jump lands on the end.
    c.playing = andPlay;
    // A negative time, or NaN, jumps to the start.
    MoveTo(c, std::max(0.0, static_cast<double>(time)), false);
}

void TweenManager::RewindCore(TweenCore& c, bool includeDelay)
{
    if (!c.alive || c.nested) return;
    // A tween that has read nothing has no value to restore. Without length, position 0 is also
    // the end, and moving there could complete the tween instead of rewinding it.
    if ((c.started || c.captured) && TotalDuration(c) > 0 && !MoveTo(c, 0, false)) return;
    c.position = 0;
    c.completedLoops = 0;
    c.complete = false;
    c.playing = false;
    c.cycleStartPending = true;
    if (includeDelay) c.elapsedDelay = 0;
    // Bumped even when no move was made, so a move whose callback called this stops instead of
    // writing its old position back.
    ++c.serial;
}

void TweenManager::PauseCore(TweenCore& c)
{
    if (c.alive && !c.nested) c.playing = false;
}

void TweenManager::PlayCore(TweenCore& c)
{
    // A complete tween has to be rewound first; playing it as it stands would have nothing left to
    // advance.
    if (c.alive && !c.nested && !c.complete) c.playing = true;
}

void TweenManager::FromCore(TweenCore& c, bool relative)
{
    if (!c.alive || c.isSequence || c.touched || c.captured) return;
    // Both flags are set before Startup, which is given the core to read.
    c.isFrom = true;
    if (relative) c.relative = true;
    if (!c.plugin || !c.TargetAlive()) return;
    c.plugin->Startup(c);
    c.captured = true;
    // Writes the value at progress 0 at once, so the target does not wait at its old value through
    // a delay.
    ApplyValue(c, 0, 0);
}

// ---------------------------------------------------------------------------------------------------
// Sequences

bool TweenManager::CanChange(const TweenCore& seq) const
{
    // Playback relies on the items staying as they are, and a parent has already fixed this
    // sequence's end from its duration.
    if (seq.touched || seq.nested)
    {
        Log::Warning(seq.touched
                         ? "Tween sequence: cannot add to a sequence that has already started"
                         : "Tween sequence: cannot add to a sequence that is inside another sequence");
        return false;
    }
    return true;
}

bool TweenManager::CanNest(const TweenCore& seq, const TweenCore* child) const
{
    const char* problem = nullptr;
    // Null is tested first because the later tests read the child. A loop of sequences cannot
    // arise: one that sits inside another is refused as `seq` by CanChange, and itself is refused
    // here.
    if (!child)
        problem = "the tween is not active";
    else if (child == &seq)
        problem = "a sequence cannot hold itself";
    else if (child->nested)
        problem = "the tween is already inside a sequence";
    else if (child->touched)
        problem = "the tween has already started";
    if (problem) Log::Warning(std::string("Tween sequence: cannot add: ") + problem);
    return problem == nullptr;
}

void TweenManager::InsertCore(TweenCore& seq, float time, TweenCore& child)
{
    time = std::max(0.0f, time);
    child.nested = true;
    child.parent = &seq;
    child.playing = true;
    // Must come before TotalDuration, or the item's end and the sequence's duration would be
    // infinite.
    if (child.loops < 0) child.loops = 1;
    // The delay becomes part of the place and is then cleared so it does not count twice: time 2,
    // delay 0.5, duration 1 and 2 loops give an item from 2.5 to 4.5.
    const float start = time + (child.isSequence ? 0.0f : child.delay);
    child.delay = 0;
    child.elapsedDelay = 0;
    const float end = start + static_cast<float>(TotalDuration(child));
    const auto at =
        std::upper_bound(seq.items.begin(), seq.items.end(), start,
                         [](float t, const detail::SequenceItem& item) { return t < item.start; });
    seq.items.insert(at, detail::SequenceItem{start, end, &child, {}});
    seq.duration = std::max(seq.duration, end);
    // The requested time without the child's delay, so a joined tween lines up with the element
    // and not with the end of its delay.
    seq.lastElementStart = time;
}

void TweenManager::Shift(TweenCore& seq, float seconds)
{
    for (auto& item : seq.items)
    {
        // Taken before the start changes, so an item held at 0 keeps its full length.
        const float length = item.end - item.start;
        item.start = std::max(0.0f, item.start + seconds);
        item.end = item.start + length;
    }
    seq.duration = std::max(0.0f, seq.duration + seconds);
}

void TweenManager::SetSequenceDelay(TweenCore& seq, float seconds)
{
    seconds = seconds > 0 ? seconds : 0;
    // Shifts by the difference, so setting a delay again replaces the old one: going from 1 to
    // 0.25 moves the items 0.75 earlier.
    Shift(seq, seconds - seq.sequenceDelay);
    seq.sequenceDelay = seconds;
}

// ---------------------------------------------------------------------------------------------------
// Finding tweens

template <typename Match> int TweenManager::KillWhere(Match match, bool complete)
{
    Scope scope(*this);
    int count = 0;
    // Fixed before the loop: tweens created by OnKill or OnComplete callbacks are not killed by
    // the same call.
    const std::size_t n = m_active.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        const Entry e = m_active[i];
        TweenCore& c = *e.core;
        if (c.generation != e.generation || !c.alive || c.nested || !match(c)) continue;
        ++count;
        KillCore(c, complete);
    }
    return count;
}

template <typename Match> int TweenManager::CompleteWhere(Match match)
{
    Scope scope(*this);
    int count = 0;
    const std::size_t n = m_active.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        const Entry e = m_active[i];
        TweenCore& c = *e.core;
        if (c.generation != e.generation || !c.alive || c.nested || c.complete || !match(c)) continue;
        // Completing a tween whose target is gone would run callbacks that reach into it.
        if (!c.TargetAlive())
        {
            KillSilently(c);
            // Removed but not counted, as it was not completed.
            continue;
        }
        ++count;
        CompleteCore(c, true);
    }
    return count;
}

template <typename Match> bool TweenManager::AnyWhere(Match match, bool alsoPlaying) const
{
    for (const Entry& e : m_active)
    {
        const TweenCore& c = *e.core;
        if (c.generation != e.generation || !c.alive || c.nested || !match(c)) continue;
        // With `alsoPlaying` a paused or completed match does not count, and the search goes on to
        // the next one.
        if (!alsoPlaying || (c.playing && !c.complete)) return true;
    }
    return false;
}

namespace
{
auto ByIntId(int id)
{
    // Without the flag, a tween that was given no id would match 0, the field's default.
    return [id](const TweenCore& c) { return c.hasIntId && c.intId == id; };
}
auto ByStringId(std::string_view id)
{
    return [id](const TweenCore& c) { return !c.stringId.empty() && c.stringId == id; };
}
auto ByTarget(const Object& target)
{
    // Liveness is tested as well as the address, since a new object may occupy the memory of a
    // destroyed target. The reference is held only for the length of the search.
    return [&target](const TweenCore& c) { return c.target == &target && c.TargetAlive(); };
}
} // namespace

int TweenManager::Kill(int id, bool complete)
{
    return KillWhere(ByIntId(id), complete);
}
int TweenManager::Kill(std::string_view id, bool complete)
{
    return KillWhere(ByStringId(id), complete);
}
int TweenManager::Kill(const Object& target, bool complete)
{
    return KillWhere(ByTarget(target), complete);
}
int TweenManager::KillAll(bool complete)
{
    return KillWhere([](const TweenCore&) { return true; }, complete);
}
int TweenManager::Complete(int id)
{
    return CompleteWhere(ByIntId(id));
}
int TweenManager::Complete(std::string_view id)
{
    return CompleteWhere(ByStringId(id));
}
int TweenManager::Complete(const Object& target)
{
    return CompleteWhere(ByTarget(target));
}
int TweenManager::CompleteAll()
{
    return CompleteWhere([](const TweenCore&) { return true; });
}
bool TweenManager::IsTweening(const Object& target, bool alsoPlaying) const
{
    return AnyWhere(ByTarget(target), alsoPlaying);
}
bool TweenManager::IsTweening(int id, bool alsoPlaying) const
{
    return AnyWhere(ByIntId(id), alsoPlaying);
}
bool TweenManager::IsTweening(std::string_view id, bool alsoPlaying) const
{
    return AnyWhere(ByStringId(id), alsoPlaying);
}

std::size_t TweenManager::ActiveCount() const
{
    std::size_t n = 0;
    // Killed and nested entries stay listed until the end of the next Update, so the size of
    // `m_active` would count too many.
    for (const Entry& e : m_active)
        if (e.core->generation == e.generation && e.core->alive && !e.core->nested) ++n;
    return n;
}

std::size_t TweenManager::PlayingCount() const
{
    std::size_t n = 0;
    for (const Entry& e : m_active)
    {
        const TweenCore& c = *e.core;
        if (c.generation == e.generation && c.alive && !c.nested && c.playing && !c.complete) ++n;
    }
    return n;
}

} // namespace engine
