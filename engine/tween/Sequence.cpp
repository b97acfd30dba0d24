// Building a sequence's timeline: appended, joined, inserted and prepended tweens, intervals, callbacks.
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine
{

using detail::TweenCore;

// Lays elements on a sequence's timeline by editing the core that the handle resolves to. An
// inactive handle, a locked sequence or a child that cannot nest leaves the timeline as it was,
// and the call still returns the sequence for chaining. For tweens the order is fixed: CanChange,
// then CanNest, then InsertCore, which dereferences the child. The core's `duration` and
// `lastElementStart` serve as cursors that later additions read.
Sequence& Sequence::Append(const TweenHandle& tween)
{
    TweenCore* seq = Core();
    if (!seq || !m_manager->CanChange(*seq)) return *this;
    TweenCore* child = tween.m_manager == m_manager ? tween.Core() : nullptr;
    if (!m_manager->CanNest(*seq, child)) return *this;
    m_manager->InsertCore(*seq, seq->duration, *child);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween)
{
    TweenCore* seq = Core();
    if (!seq || !m_manager->CanChange(*seq)) return *this;
    // A tween of another manager becomes null here and CanNest refuses it, so a timeline holds
    // only cores of its own pool.
    TweenCore* child = tween.m_manager == m_manager ? tween.Core() : nullptr;
    if (!m_manager->CanNest(*seq, child)) return *this;
    m_manager->InsertCore(*seq, seq->lastElementStart, *child);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween)
{
    TweenCore* seq = Core();
    if (!seq || !m_manager->CanChange(*seq)) return *this;
    TweenCore* child = tween.m_manager == m_manager ? tween.Core() : nullptr;
    if (!m_manager->CanNest(*seq, child)) return *this;
    m_manager->InsertCore(*seq, time, *child);
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween)
{
    TweenCore* seq = Core();
    if (!seq || !m_manager->CanChange(*seq)) return *this;
    TweenCore* child = tween.m_manager == m_manager ? tween.Core() : nullptr;
    if (!m_manager->CanNest(*seq, child)) return *this;
    const float cycles = child->loops < 0 ? 1.0f : static_cast<float>(child->loops);
    // Read before InsertCore clears the delay and cuts endless loops: delay 0.5, duration 1 and 3
    // loops open a gap of 3.5 seconds.
    const float length = (child->isSequence ? 0.0f : child->delay) + child->duration * cycles;
    m_manager->Shift(*seq, length);
    m_manager->InsertCore(*seq, 0, *child);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    TweenCore* seq = Core();
    if (!seq || !m_manager->CanChange(*seq)) return *this;
    // The interval counts as the last element though no item is stored: a Join after it starts
    // where the interval starts.
    seq->lastElementStart = seq->duration;
    seq->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    TweenCore* seq = Core();
    if (!seq || !m_manager->CanChange(*seq)) return *this;
    m_manager->Shift(*seq, std::max(0.0f, seconds));
    seq->lastElementStart = 0;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    TweenCore* seq = Core();
    if (!seq) return *this;
    return InsertCallback(seq->duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback)
{
    TweenCore* seq = Core();
    if (!seq || !m_manager->CanChange(*seq)) return *this;
    time = std::max(0.0f, time);
    // upper_bound puts the callback behind items with the same start, so ties run in the order
    // they were added.
    const auto at =
        std::upper_bound(seq->items.begin(), seq->items.end(), time,
                         [](float t, const detail::SequenceItem& item) { return t < item.start; });
    seq->items.insert(at, detail::SequenceItem{time, time, nullptr, std::move(callback)});
    // A callback past the end lengthens the sequence, or playback would stop before reaching it.
    seq->duration = std::max(seq->duration, time);
    return *this;
}

} // namespace engine
