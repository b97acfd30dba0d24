// The framework root: managers ticked by the engine's frame, next-frame events, ordered shutdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/core/FrameworkRoot.h"
#include "framework/datatable/DataTableEvents.h"
#include "framework/support/FakeResourceManager.h"

using namespace framework;

namespace
{
// Global because the root's procedure manager takes ownership of the procedure that writes here,
// and because the lines written during shutdown are read after that procedure is gone.
std::vector<std::string> g_log;

struct PingEventArgs : GameEventArgsOf<PingEventArgs>
{
    // The event has no fields, so there is nothing to reset before the pool hands it out again.
    void Clear() override {}
};

struct ProcedureTick : ProcedureBase
{
    void OnEnter(ProcedureOwner&) override
    {
        // The handler is the pair of object and method. OnLeave must give the same pair to take it
        // off again.
        FrameworkRoot::Current()->Event().Subscribe(PingEventArgs::EventId(), {this, &ProcedureTick::OnPing});
    }
    void OnUpdate(ProcedureOwner&, float elapsed, float realElapsed) override
    {
        // Four characters are enough for two decimals: 0.05 becomes "0.050000" and is cut to
        // "0.05".
        g_log.push_back("update " + std::to_string(elapsed).substr(0, 4) + " " +
                        std::to_string(realElapsed).substr(0, 4));
        // Fire only queues the event; it is delivered in the next frame, ahead of that frame's
        // procedure update.
        FrameworkRoot::Current()->Event().Fire(this, ReferencePool::Acquire<PingEventArgs>());
    }
    void OnLeave(ProcedureOwner&, bool isShutdown) override
    {
        // At shutdown the other managers are still there for the procedure to use.
        FrameworkRoot& root = *FrameworkRoot::Current();
        // Succeeds only if the event manager still holds the subscription, so the logged word
        // shows that it outlives the procedure's leave.
        const bool unsubscribed =
            root.Event().Unsubscribe(PingEventArgs::EventId(), {this, &ProcedureTick::OnPing});
        g_log.push_back(std::string(isShutdown ? "leave!" : "leave") + (unsubscribed ? " unsubscribed" : ""));
    }
    void OnPing(const void*, const GameEventArgs&) { g_log.push_back("ping"); }
};
} // namespace

TEST(Framework_Root, ManagersTickWithGameAndRealTimeAndEventsArriveNextFrame)
{
    g_log.clear();
    engine::Engine engine;
    {
        // The inner scope destroys the root while the engine lives on, so the engine can be
        // stepped once more without it.
        FrameworkRoot root(engine);
        EXPECT_EQ(FrameworkRoot::Current(), &root);
        ASSERT_TRUE(root.Procedure().Initialize(root.Fsm(), std::make_unique<ProcedureTick>()));
        root.Procedure().StartProcedure<ProcedureTick>();
        // Game speed scales only the first of the two times: a 0.1 second step gives 0.05 of game
        // time and 0.10 of real time.
        root.Base().SetGameSpeed(0.5f);
        engine.Step(0.1);
        engine.Step(0.1);
        // A pause does not stop the ticks. The procedure is still updated, with 0.00 of game time,
        // and resuming brings back the speed of 0.5 set before.
        root.Base().PauseGame();
        EXPECT_TRUE(root.Base().IsGamePaused());
        engine.Step(0.1);
        root.Base().ResumeGame();
        EXPECT_FLOAT_EQ(root.Base().GameSpeed(), 0.5f);
        root.Base().ResetNormalGameSpeed();
        EXPECT_TRUE(root.Base().IsNormalGameSpeed());
        // Three updates fire three pings but only two arrive, since the third would need a fourth
        // frame.
        EXPECT_EQ(g_log, (std::vector<std::string>{"update 0.05 0.10", "ping", "update 0.05 0.10", "ping",
                                                   "update 0.00 0.10"}));
        // Emptied here so that what the log holds after the scope comes from the root's shutdown
        // alone.
        g_log.clear();
    }
    EXPECT_EQ(FrameworkRoot::Current(), nullptr);
    EXPECT_EQ(g_log, std::vector<std::string>{"leave! unsubscribed"});
    engine.Step(0.1); // the hook is gone with the root
}

TEST(Framework_Root, TheResourceManagerReachesTheLoadingManagers)
{
    engine::Engine engine;
    FrameworkRoot root(engine);
    test::FakeResourceManager resources;
    resources.AddBinary("Assets/GameMain/DataTables/Scene.bytes", "not a table");
    resources.AddText("Assets/GameMain/Localization/uiText_English.csv", "Id|Text\n186|Play");
    root.SetResourceManager(&resources);
    EXPECT_EQ(root.Base().GetResourceManager(), &resources);

    std::vector<std::string> failures;
    root.Event().Subscribe(
        LoadDataTableFailureEvent::EventId(),
        EventHandler(
            [&](const void*, const GameEventArgs& e) {
                // Only the args of this event type have the table's name; the cast relies on the
                // subscription to the matching id.
                failures.push_back(static_cast<const LoadDataTableFailureEvent&>(e).args.dataTableAssetName);
            }));
    struct Row : DataRowBase
    {
        int Id() const override { return 0; }
    };
    // The table is created by this name, so the row type has to be registered first.
    root.DataTable().RegisterDataRowType<Row>("Row");
    DataTableBase* table = root.DataTable().CreateDataTable("Row");
    ASSERT_NE(table, nullptr);
    // Two ways to fail: a file that is there but cannot be read as a table, and one that is
    // missing. Both must be reported, in the order of the calls.
    root.DataTable().ReadData(*table, "Assets/GameMain/DataTables/Scene.bytes", 100);
    root.DataTable().ReadData(*table, "Assets/GameMain/DataTables/Missing.bytes", 100);
    root.Localization().ReadData("Assets/GameMain/Localization/uiText_English.csv");
    resources.Step();
    engine.Step(0.016); // outcomes are reported and fired
    engine.Step(0.016); // and delivered
    EXPECT_EQ(root.Localization().GetString("186"), "Play");
    EXPECT_EQ(failures, (std::vector<std::string>{"Assets/GameMain/DataTables/Scene.bytes",
                                                  "Assets/GameMain/DataTables/Missing.bytes"}));
    // Shut down by hand while the resource manager still exists: it is declared after the root and
    // so is destroyed before it. The second call checks that repeating a shutdown does no harm.
    root.Shutdown();
    root.Shutdown();
    EXPECT_TRUE(root.IsShutdown());
}
