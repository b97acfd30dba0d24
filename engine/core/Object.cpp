// Instance ids and liveness tokens of engine objects, and the numbers new objects draw.
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/ObjectNumbers.h"

namespace engine
{

namespace
{
// Hands out the numbers new objects draw and lets them be read, skipped or replaced for a while as
// one set: instance id, the current engine's component sequence and any registered counters.
// NextObjectNumbers reads the set and SetObjectNumbers writes it; SkipObjectNumbers and
// MakeWithNumbers are built on that pair.
std::int64_t g_nextInstanceId = 1;

struct Counters
{
    // Holds addresses, not values, so a registered counter must outlive every later read or write
    // of the set.
    std::array<std::uint32_t*, ObjectNumbers::MaxCounters> counters{};
    std::size_t count = 0;
};
Counters& ExtraCounters()
{
    static Counters counters;
    return counters;
}
} // namespace

void LifeToken::Free(Liveness* life)
{
    // Reached when the last holder lets go, which may be a Ref long after the object itself is
    // gone.
    delete life;
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_life(LifeToken::Make()) {}

Object::~Object()
{
    // Only clears the flag; the block stays readable for remaining Refs, and m_life's own
    // destructor then drops this object's hold.
    m_life.Expire();
}

ObjectNumbers ObjectNumbers::operator-(const ObjectNumbers& earlier) const
{
    ObjectNumbers d;
    d.instanceId = instanceId - earlier.instanceId;
    d.sequence = sequence - earlier.sequence;
    for (std::size_t i = 0; i < MaxCounters; ++i)
        d.counters[i] = counters[i] - earlier.counters[i];
    return d;
}

ObjectNumbers ObjectNumbers::operator+(const ObjectNumbers& span) const
{
    ObjectNumbers s;
    s.instanceId = instanceId + span.instanceId;
    s.sequence = sequence + span.sequence;
    for (std::size_t i = 0; i < MaxCounters; ++i)
        s.counters[i] = counters[i] + span.counters[i];
    return s;
}

bool CountObjectNumbers(std::uint32_t& counter)
{
    Counters& all = ExtraCounters();
    if (all.count == ObjectNumbers::MaxCounters) throw std::logic_error("Too many object counters");
    all.counters[all.count++] = &counter;
    return true;
}

ObjectNumbers NextObjectNumbers()
{
    ObjectNumbers n;
    n.instanceId = g_nextInstanceId;
    // With no current engine, the sequence keeps its default.
    if (const Engine* e = Engine::Current()) n.sequence = e->NextSequence();
    const Counters& all = ExtraCounters();
    for (std::size_t i = 0; i < all.count; ++i)
        n.counters[i] = *all.counters[i];
    return n;
}

namespace
{
void SetObjectNumbers(const ObjectNumbers& n)
{
    g_nextInstanceId = n.instanceId;
    if (Engine* e = Engine::Current()) e->SetNextSequence(n.sequence);
    const Counters& all = ExtraCounters();
    for (std::size_t i = 0; i < all.count; ++i)
        *all.counters[i] = static_cast<std::uint32_t>(n.counters[i]);
}
} // namespace

void SkipObjectNumbers(const ObjectNumbers& span)
{
    SetObjectNumbers(NextObjectNumbers() + span);
}

// m_resume is read in the initializer list, before the body overwrites the live numbers with
// `start`.
MakeWithNumbers::MakeWithNumbers(const ObjectNumbers& start, std::optional<std::uint64_t> frame)
    : m_start(start), m_resume(NextObjectNumbers())
{
    SetObjectNumbers(start);
    if (Engine* e = Engine::Current())
    {
        // Saved even when `frame` is empty, so nested scopes restore the outer one's frame.
        m_previousFrame = e->m_madeFrame;
        if (frame) e->m_madeFrame = frame;
    }
}

MakeWithNumbers::~MakeWithNumbers()
{
    // Numbers drawn inside the scope do not advance the outer ones: with 50 next and a start of
    // 20, two objects take 20 and 21, and the following one gets 50.
    SetObjectNumbers(m_resume);
    if (Engine* e = Engine::Current()) e->m_madeFrame = m_previousFrame;
}

ObjectNumbers MakeWithNumbers::Taken() const
{
    // Meaningful only while this scope's numbers are live; in that example it gives 22 - 20 = 2
    // instance ids.
    return NextObjectNumbers() - m_start;
}

} // namespace engine
