// Tween handles: state queries and settings, forwarded to the tween's manager.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine
{

using detail::TweenCore;

// Resolves a handle's slot and generation to a live core and reads or changes that core.
// Resolution happens anew in each call and gives null once the tween is dead, so queries then
// return false or 0 and settings do nothing. Simple settings write the core's fields directly,
// while controls that can run user code go through the manager inside a Scope, which puts off the
// recycling of killed cores until the outermost scope ends.
TweenCore* TweenHandle::Core() const
{
    return m_manager ? m_manager->Resolve(m_slot, m_generation) : nullptr;
}

bool TweenHandle::IsActive() const
{
    return Core() != nullptr;
}

bool TweenHandle::IsPlaying() const
{
    const TweenCore* c = Core();
    if (!c) return false;
    // InsertCore sets a child's own `playing` flag and nothing pauses it afterwards, so only the
    // outermost sequence can answer.
    while (c->parent)
        c = c->parent; // a nested tween plays while its sequence does
    return c->playing && !c->complete;
}

bool TweenHandle::IsComplete() const
{
    const TweenCore* c = Core();
    return c && c->complete;
}

bool TweenHandle::IsSequence() const
{
    const TweenCore* c = Core();
    return c && c->isSequence;
}

bool TweenHandle::IsNested() const
{
    const TweenCore* c = Core();
    return c && c->nested;
}

float TweenHandle::Duration(bool includeLoops) const
{
    const TweenCore* c = Core();
    if (!c) return 0;
    if (!includeLoops) return c->duration;
    // Endless is answered before multiplying, so an endless tween of zero length also reports
    // infinity.
    return c->loops < 0 ? std::numeric_limits<float>::infinity() : c->duration * static_cast<float>(c->loops);
}

float TweenHandle::Elapsed(bool includeLoops) const
{
    const TweenCore* c = Core();
    if (!c) return 0;
    if (includeLoops) return static_cast<float>(c->position);
    // At the end `completedLoops` already counts the last cycle, so the subtraction below would
    // give 0: with duration 2 and 3 loops, 6 - 3 * 2 = 0, while the time within the cycle is 2.
    if (c->complete) return c->duration;
    const double inCycle = c->position - static_cast<double>(c->completedLoops) * c->duration;
    return std::clamp(static_cast<float>(inCycle), 0.0f, c->duration);
}

float TweenHandle::ElapsedPercentage(bool includeLoops) const
{
    const TweenCore* c = Core();
    if (!c) return 0;
    // An endless tween has no total to divide by, so it falls through to the share of its current
    // cycle.
    if (includeLoops && c->loops >= 0)
    {
        const double total = static_cast<double>(c->duration) * c->loops;
        // A total of zero cannot be divided by; such a tween is either complete or has not moved
        // yet.
        return total > 0 ? static_cast<float>(c->position / total) : (c->complete ? 1.0f : 0.0f);
    }
    if (c->duration <= 0) return c->complete ? 1.0f : 0.0f;
    return Elapsed(false) / c->duration;
}

float TweenHandle::Delay() const
{
    const TweenCore* c = Core();
    // A sequence keeps its delay as a shift of its items, and `sequenceDelay` only remembers how
    // large that shift is.
    return c ? (c->isSequence ? c->sequenceDelay : c->delay) : 0;
}

float TweenHandle::ElapsedDelay() const
{
    const TweenCore* c = Core();
    return c ? c->elapsedDelay : 0;
}

int TweenHandle::Loops() const
{
    const TweenCore* c = Core();
    return c ? c->loops : 0;
}

int TweenHandle::CompletedLoops() const
{
    const TweenCore* c = Core();
    return c ? c->completedLoops : 0;
}

void TweenHandle::DoPause()
{
    if (TweenCore* c = Core(); c && !c->nested) m_manager->PauseCore(*c);
}

void TweenHandle::DoPlay()
{
    if (TweenCore* c = Core()) m_manager->PlayCore(*c);
}

void TweenHandle::DoRestart(bool includeDelay)
{
    if (TweenCore* c = Core(); c && !c->nested)
    {
        // A setter called by the rewind may kill the tween; the scope keeps the core from being
        // recycled before PlayCore looks at it.
        TweenManager::Scope scope(*m_manager);
        m_manager->RewindCore(*c, includeDelay);
        // This must follow the rewind, which pauses the tween and clears `complete`; PlayCore
        // ignores a tween that is still complete.
        m_manager->PlayCore(*c);
    }
}

void TweenHandle::DoRewind(bool includeDelay)
{
    if (TweenCore* c = Core())
    {
        TweenManager::Scope scope(*m_manager);
        m_manager->RewindCore(*c, includeDelay);
    }
}

void TweenHandle::DoGoto(float time, bool andPlay)
{
    if (TweenCore* c = Core())
    {
        TweenManager::Scope scope(*m_manager);
        m_manager->GotoCore(*c, time, andPlay);
    }
}

void TweenHandle::DoKill(bool complete)
{
    if (TweenCore* c = Core())
    {
        TweenManager::Scope scope(*m_manager);
        m_manager->KillCore(*c, complete);
    }
}

void TweenHandle::DoComplete(bool withCallbacks)
{
    if (TweenCore* c = Core())
    {
        TweenManager::Scope scope(*m_manager);
        m_manager->CompleteCore(*c, withCallbacks);
    }
}

void TweenHandle::DoSetDelay(float seconds)
{
    TweenCore* c = Core();
    // A nested tween's delay has already been folded into its item's start, and a touched one may
    // have spent part of its delay.
    if (!c || c->touched || c->nested) return;
    if (c->isSequence)
        m_manager->SetSequenceDelay(*c, seconds);
    else
        c->delay = seconds > 0 ? seconds : 0;
}

void TweenHandle::DoSetEase(Ease ease, float overshootOrAmplitude, float period)
{
    if (TweenCore* c = Core())
    {
        c->ease = ease;
        c->easeOvershoot = overshootOrAmplitude;
        c->easePeriod = period;
        // EaseProgress prefers a curve to the named ease, so an old curve left here would hide the
        // new ease.
        c->curve.reset();
    }
}

void TweenHandle::DoSetEase(std::shared_ptr<const AnimationCurve> curve)
{
    TweenCore* c = Core();
    // A null curve is ignored and the present easing stays.
    if (c && curve) c->curve = std::move(curve);
}

void TweenHandle::DoSetLoops(int loops, LoopType type)
{
    TweenCore* c = Core();
    if (!c || c->touched || c->nested) return;
    // Any negative count becomes -1 and 0 becomes 1, so the rest of the code meets either -1 or at
    // least one cycle.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
}

void TweenHandle::DoSetUpdate(bool realTime)
{
    if (TweenCore* c = Core()) c->realTime = realTime;
}

void TweenHandle::DoSetTimeScale(float scale)
{
    // Zero, a negative factor and NaN all end up as 0, which holds the tween still; time never
    // runs backwards through the scale.
    if (TweenCore* c = Core()) c->timeScale = scale > 0 ? scale : 0;
}

void TweenHandle::DoSetId(int id)
{
    if (TweenCore* c = Core())
    {
        // The flag tells an id of 0 apart from no id at all.
        c->hasIntId = true;
        c->intId = id;
    }
}

void TweenHandle::DoSetId(std::string id)
{
    if (TweenCore* c = Core()) c->stringId = std::move(id);
}

void TweenHandle::DoSetTarget(const Object* target)
{
    if (TweenCore* c = Core())
    {
        c->target = target;
        // The pointer is for matching by target and the token tells whether the object still
        // lives. A null target leaves an empty token, which TargetAlive counts as alive.
        c->targetLife = target ? target->Life() : LifeToken{};
    }
}

void TweenHandle::DoSetAutoKill(bool autoKill)
{
    if (TweenCore* c = Core()) c->autoKill = autoKill;
}

void TweenHandle::DoSetCallback(Callback which, std::function<void()> callback)
{
    TweenCore* c = Core();
    if (!c) return;
    switch (which)
    {
    case Callback::Start:
        // When a running callback sets its own slot, Invoke sees it filled and keeps the new
        // function instead of putting the old one back.
        c->onStart = std::move(callback);
        break;
    case Callback::Update:
        c->onUpdate = std::move(callback);
        break;
    case Callback::StepComplete:
        c->onStepComplete = std::move(callback);
        break;
    case Callback::Complete:
        c->onComplete = std::move(callback);
        break;
    case Callback::Kill:
        c->onKill = std::move(callback);
        break;
    }
}

Tween& Tween::SetRelative(bool relative)
{
    // Ignored once the start values are read.
    if (TweenCore* c = Core(); c && !c->captured) c->relative = relative;
    return *this;
}

Tween& Tween::From(bool relative)
{
    if (TweenCore* c = Core())
    {
        // FromCore reads and writes the target at once, so user code runs inside this call.
        TweenManager::Scope scope(*m_manager);
        m_manager->FromCore(*c, relative);
    }
    return *this;
}

Tween& Tween::SetSnapping(bool snapping)
{
    if (TweenCore* c = Core()) c->snapping = snapping;
    return *this;
}

} // namespace engine
