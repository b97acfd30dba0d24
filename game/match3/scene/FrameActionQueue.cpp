// One frame of queued board work.
#include "game/match3/scene/FrameActionQueue.h"

namespace Pombrel::Game::Scenes
{

void FrameActionQueue::RunFrame()
{
    int spent = 0;
    bool ranAny = false;
    while (!m_queue.empty())
    {
        const int weight = m_queue.front().weight;
        const bool overBudget = spent + weight > m_weightPerFrame;
        if (overBudget && ranAny) break;
        // Taken off the queue before it runs: an action may queue more work behind itself.
        Entry entry = std::move(m_queue.front());
        m_queue.pop_front();
        spent += weight;
        ranAny = true;
        if (entry.action) entry.action();
        // Only an action heavier than the whole budget gets here over budget: it had the frame alone.
        if (overBudget) break;
    }
}

} // namespace Pombrel::Game::Scenes
