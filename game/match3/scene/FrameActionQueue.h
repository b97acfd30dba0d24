// Spreads costly board work over frames: queued actions run in order while their weights fit the frame's
// budget.
#pragma once

#include <deque>
#include <functional>

namespace Pombrel::Game::Scenes
{

class FrameActionQueue
{
public:
    explicit FrameActionQueue(int weightPerFrame) : m_weightPerFrame(weightPerFrame) {}

    void Enqueue(int weight, std::function<void()> action) { m_queue.push_back({weight, std::move(action)}); }
    int Count() const { return static_cast<int>(m_queue.size()); }
    int PendingCount() const { return Count(); }
    int WeightPerFrame() const { return m_weightPerFrame; }

    // Runs queued actions, oldest first, until the next would take the frame over its budget. An
    // action heavier than the whole budget runs alone in a frame of its own rather than blocking
    // the queue for ever.
    void RunFrame();
    void Clear() { m_queue.clear(); }

private:
    struct Entry
    {
        int weight;
        std::function<void()> action;
    };
    int m_weightPerFrame;
    std::deque<Entry> m_queue;
};

} // namespace Pombrel::Game::Scenes
