// Procedures: entrance, changes from inside a procedure, data carried between them, shutdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fsm/FsmManager.h"
#include "framework/procedure/ProcedureManager.h"

using namespace framework;

namespace
{
// Drives two procedures through a ProcedureManager and records their enter and leave hooks in
// g_log, whose order is compared at the end. The launch procedure waits until it has been current
// for a second, puts a scene id into the owner's data and changes to the next procedure, which
// reads the id on entering. Time advances only when the test calls Update on the FsmManager. The
// log is global, so the test clears it first.
std::vector<std::string> g_log;

// Declared early because ProcedureLaunchTest names it as a template argument before its
// definition.
struct ProcedureChange;

struct ProcedureLaunchTest : ProcedureBase
{
    void OnEnter(ProcedureOwner& owner) override
    {
        ProcedureBase::OnEnter(owner);
        g_log.push_back("launch.enter");
    }
    void OnUpdate(ProcedureOwner& owner, float elapsed, float realElapsed) override
    {
        ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
        if (owner.CurrentStateTime() >= 1.0f)
        {
            // Must come before ChangeState: ProcedureChange::OnEnter dereferences this value
            // without a check.
            owner.SetData<VarInt>("NextSceneId", 2);
            ChangeState<ProcedureChange>(owner);
        }
    }
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override
    {
        g_log.push_back(isShutdown ? "launch.shutdown" : "launch.leave");
        ProcedureBase::OnLeave(owner, isShutdown);
    }
};

struct ProcedureChange : ProcedureBase
{
    int sceneId = 0;
    void OnEnter(ProcedureOwner& owner) override
    {
        sceneId = owner.GetData<VarInt>("NextSceneId")->Value;
        g_log.push_back("change.enter " + std::to_string(sceneId));
    }
    void OnLeave(ProcedureOwner&, bool isShutdown) override
    {
        g_log.push_back(isShutdown ? "change.shutdown" : "change.leave");
    }
};

// Stands for a procedure the manager does not know: the only Initialize call that offers it is
// refused.
struct ProcedureUnused : ProcedureBase
{
};
} // namespace

TEST(Framework_Procedure, EntranceRunsUntilItChangesToTheNextProcedureWithData)
{
    g_log.clear();
    FsmManager fsms;
    ProcedureManager procedures;
    ASSERT_TRUE(procedures.Initialize(fsms, std::make_unique<ProcedureLaunchTest>(),
                                      std::make_unique<ProcedureChange>()));
    // A second Initialize is refused and must leave the first set of procedures as it was, which
    // the next two checks confirm.
    EXPECT_FALSE(procedures.Initialize(fsms, std::make_unique<ProcedureUnused>()));
    EXPECT_TRUE(procedures.HasProcedure<ProcedureChange>());
    EXPECT_FALSE(procedures.HasProcedure<ProcedureUnused>());
    // Initialize only registers the procedures; none is current until StartProcedure.
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
    EXPECT_FALSE(procedures.StartProcedure<ProcedureUnused>());

    ASSERT_TRUE(procedures.StartProcedure<ProcedureLaunchTest>());
    EXPECT_EQ(procedures.CurrentProcedure(), procedures.GetProcedure<ProcedureLaunchTest>());
    for (int i = 0; i < 3; ++i)
        fsms.Update(0.4f, 0.4f); // 1.2 s: changes on the third update
    EXPECT_EQ(procedures.CurrentProcedure(), procedures.GetProcedure<ProcedureChange>());
    EXPECT_EQ(procedures.GetProcedure<ProcedureChange>()->sceneId, 2);
    // The state time restarts at the change: the 0.2 s beyond the threshold are not carried over.
    EXPECT_FLOAT_EQ(procedures.CurrentProcedureTime(), 0.0f);
    fsms.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(procedures.CurrentProcedureTime(), 0.25f);

    // Leaves the current procedure with isShutdown set, hence "change.shutdown" as the last line,
    // and takes the state machine out of fsms.
    procedures.Shutdown();
    EXPECT_EQ(g_log, (std::vector<std::string>{"launch.enter", "launch.leave", "change.enter 2",
                                               "change.shutdown"}));
    EXPECT_EQ(fsms.Count(), 0);
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
}
