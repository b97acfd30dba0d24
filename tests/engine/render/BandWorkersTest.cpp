// The band threads: every band drawn once, all of them before Run returns, run after run.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/render/BandWorkers.h"

using engine::render::BandWorkers;

TEST(Engine_BandWorkers, EveryBandRunsOnceAndAllBeforeRunReturns)
{
    for (const int helpers : {0, 1, 3})
    {
        BandWorkers workers(helpers);
        std::vector<std::atomic<int>> calls(97);
        for (int run = 0; run < 300; ++run)
        {
            const int count = 1 + run % 97;
            workers.Run(count, [&](int i) { calls[static_cast<std::size_t>(i)].fetch_add(1); });
            // Read back at once: a band still being drawn after Run returned shows here.
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(calls[static_cast<std::size_t>(i)].exchange(0), 1)
                    << "band " << i << " of " << count << ", run " << run << ", helpers " << helpers;
            for (int i = count; i < 97; ++i)
                ASSERT_EQ(calls[static_cast<std::size_t>(i)].load(), 0);
        }
    }
}

// Launched calls run beside the caller and have all returned once Join returns, with the caller taking those
// not begun; a Run after a Launch joins it first. With no helpers a launch does nothing.
TEST(Engine_BandWorkers, LaunchedCallsHaveAllReturnedOnceJoined)
{
    for (const int helpers : {0, 1, 3})
    {
        BandWorkers workers(helpers);
        std::vector<std::atomic<int>> calls(64);
        for (int round = 0; round < 200; ++round)
        {
            const int count = 1 + round % 64;
            workers.Launch(count, [&](int i) { calls[static_cast<std::size_t>(i)].fetch_add(1); });
            if (round % 2)
                workers.Join();
            else
                workers.Run(1, [](int) {});
            EXPECT_FALSE(workers.Busy());
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(calls[static_cast<std::size_t>(i)].exchange(0), helpers == 0 ? 0 : 1)
                    << "call " << i << " of " << count << ", round " << round << ", helpers " << helpers;
        }
    }
}
