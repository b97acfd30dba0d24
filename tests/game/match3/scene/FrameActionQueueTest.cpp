// The per-frame action queue: actions by weight within the frame's budget, in order.
#include <gtest/gtest.h>

#include <string>

#include "game/match3/scene/FrameActionQueue.h"

using Pombrel::Game::Scenes::FrameActionQueue;

namespace
{

// Runs one frame and gives the names of the actions that ran in it.
std::string RunFrame(FrameActionQueue& q, std::string& log)
{
    // Clearing first means the returned text holds only what this frame's actions appended through
    // their reference to the log.
    log.clear();
    q.RunFrame();
    return log;
}

TEST(Game_Match3FrameActionQueue, ActionsRunInOrderWithinTheBudget)
{
    FrameActionQueue q(10);
    std::string log;
    q.Enqueue(4, [&] { log += "a"; });
    q.Enqueue(4, [&] { log += "b"; });
    q.Enqueue(4, [&] { log += "c"; });
    q.Enqueue(10, [&] { log += "d"; });
    q.Enqueue(3, nullptr);
    q.Enqueue(7, [&] { log += "e"; });
    // 4 + 4 leaves 2 of the budget of 10, so "c" waits. Next frame "c" leaves 6, too little for
    // "d", which then fills a frame exactly; the empty action and "e" follow with 3 + 7 = 10.
    EXPECT_EQ(RunFrame(q, log), "ab");
    EXPECT_EQ(RunFrame(q, log), "c");
    EXPECT_EQ(RunFrame(q, log), "d");
    EXPECT_EQ(RunFrame(q, log), "e") << "an empty action still takes its weight";
    EXPECT_EQ(q.Count(), 0);
    EXPECT_EQ(RunFrame(q, log), "");
}

TEST(Game_Match3FrameActionQueue, AnActionHeavierThanTheBudgetRunsAloneInsteadOfBlocking)
{
    FrameActionQueue q(10);
    std::string log;
    q.Enqueue(2, [&] { log += "a"; });
    q.Enqueue(15, [&] { log += "H"; });
    q.Enqueue(2, [&] { log += "b"; });
    // "b" would fit beside "a", but it must not overtake the heavy action queued before it.
    EXPECT_EQ(RunFrame(q, log), "a");
    EXPECT_EQ(RunFrame(q, log), "H");
    EXPECT_EQ(RunFrame(q, log), "b");
}

TEST(Game_Match3FrameActionQueue, ActionsQueuedByAnActionRunLater)
{
    FrameActionQueue q(10);
    std::string log;
    q.Enqueue(5,
              [&]
              {
                  log += "a";
                  // The new action could not join this frame anyway, as 5 + 6 exceeds 10.
                  q.Enqueue(6, [&] { log += "b"; });
              });
    EXPECT_EQ(RunFrame(q, log), "a");
    EXPECT_EQ(RunFrame(q, log), "b");
}

} // namespace
