// The numbers every new object draws as it is made, set aside now for an object made later.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace engine
{

// What an object draws as it is made: its instance id (and one for each of its components), its components'
// places in the update order, and the counters other parts of the engine keep for their own objects (the
// colliders' serials). The draw order breaks ties by instance id, the passes run in update order and the
// physics pairs colliders by serial, so an object made late with these numbers sits in all three exactly
// where it would have stood had it been made when they were set aside.
struct ObjectNumbers
{
    static constexpr std::size_t MaxCounters = 2;

    std::int64_t instanceId = 0;
    std::uint64_t sequence = 0;
    std::array<std::uint64_t, MaxCounters> counters{};

    bool operator==(const ObjectNumbers&) const = default;
    // The numbers drawn between two readings.
    ObjectNumbers operator-(const ObjectNumbers& earlier) const;
    ObjectNumbers operator+(const ObjectNumbers& span) const;
};

// Registers a counter that objects draw from as they are made, kept with the instance ids from then on. A
// module registers its counter before it makes its first object (at static initialisation).
bool CountObjectNumbers(std::uint32_t& counter);

// The numbers the next object would draw (the update order needs a running engine; 0 without one).
ObjectNumbers NextObjectNumbers();
// Moves every counter on by `span`, as if objects drawing that much had been made.
void SkipObjectNumbers(const ObjectNumbers& span);

// While it lives, the objects made draw their numbers from `start` and count as made in `frame` (the current
// frame when none is given); the counters go back to where they were when it ends.
class MakeWithNumbers
{
public:
    MakeWithNumbers(const ObjectNumbers& start, std::optional<std::uint64_t> frame);
    ~MakeWithNumbers();
    MakeWithNumbers(const MakeWithNumbers&) = delete;
    MakeWithNumbers& operator=(const MakeWithNumbers&) = delete;

    // The numbers drawn so far inside it.
    ObjectNumbers Taken() const;

private:
    ObjectNumbers m_start;
    ObjectNumbers m_resume;
    std::optional<std::uint64_t> m_previousFrame;
};

} // namespace engine
