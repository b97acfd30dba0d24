// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays as one tween.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine
{

// Elements are laid on the timeline when they are added, before the sequence first advances; after
// that it is locked and additions are refused. A nested tween keeps its ease, loops (endless loops count
// as one cycle) and callbacks, its delay becomes part of its place, and the sequence drives it: its start
// values are read when the sequence first reaches it; its playback settings (pause, real time, time
// scale) are the sequence's. The sequence's duration is the end of its last
// element; its own ease (linear unless set) warps the whole timeline. A callback runs when the timeline
// passes or reaches its time: going forward, and in the backward cycles of a yoyo going back (a callback
// at the very end runs once at the turn, one at 0 once per return to the start).
class Sequence : public TweenApi<Sequence>
{
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the element added last.
    Sequence& Join(const TweenHandle& tween);
    // At `time` seconds from the start of the sequence.
    Sequence& Insert(float time, const TweenHandle& tween);
    // At the start, moving everything else later by its duration.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    friend class TweenManager;
    explicit Sequence(const TweenHandle& handle) : TweenApi<Sequence>(handle) {}
};

} // namespace engine
