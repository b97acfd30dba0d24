// State machines: pooled states, step order, named data, requests consumed in update, destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/fsm/FsmManager.h"

using namespace framework;

namespace
{
// All states write to one log, so a test can compare the order of calls across different states.
// It is global because pooled states are made without any link to the fixture.
std::vector<std::string> g_log;

struct Walker
{
    std::string name = "walker";
};

// Idle names Running in its update before Running is defined, so the type must be declared first.
struct Idle;
struct Running;

// The request mechanism the game's agents use: a flag named after the target state.
template <typename TState> bool TakeRequest(Fsm<Walker>& fsm, const char* name)
{
    // GetData gives null both for a missing name and for a value of another type, so the pointer
    // is tested before it is read.
    auto* flag = fsm.GetData<VarBool>(name);
    // A flag that is present but false is no request, and it stays stored.
    if (!flag || !flag->Value) return false;
    // The flag is removed before the change, so one request causes one change and the new state
    // does not find it on entering. The pointer must not be used after this.
    fsm.RemoveData(name);
    return fsm.ChangeState<TState>();
}

struct Idle : FsmState<Walker>
{
    // Counts the OnInit calls since the last Clear, which shows whether a state object came back
    // from the pool reset.
    int inits = 0;
    void OnInit(Fsm<Walker>&) override
    {
        ++inits;
        g_log.push_back("idle.init");
    }
    void OnEnter(Fsm<Walker>&) override { g_log.push_back("idle.enter"); }
    void OnUpdate(Fsm<Walker>& fsm, float, float) override
    {
        g_log.push_back("idle.update");
        // This comes last because the machine may have left this state by the time it returns.
        TakeRequest<Running>(fsm, "Run");
    }
    void OnLeave(Fsm<Walker>&, bool shutdown) override
    {
        // The "!" marks a leave caused by the machine's destruction, as opposed to a change to
        // another state.
        g_log.push_back(shutdown ? "idle.leave!" : "idle.leave");
    }
    void OnDestroy(Fsm<Walker>&) override { g_log.push_back("idle.destroy"); }
    void Clear() override { inits = 0; }
};

struct Running : FsmState<Walker>
{
    void OnInit(Fsm<Walker>&) override { g_log.push_back("run.init"); }
    void OnEnter(Fsm<Walker>&) override { g_log.push_back("run.enter"); }
    void OnUpdate(Fsm<Walker>& fsm, float, float) override
    {
        g_log.push_back("run.update");
        TakeRequest<Idle>(fsm, "Idle");
    }
    void OnLeave(Fsm<Walker>&, bool shutdown) override
    {
        g_log.push_back(shutdown ? "run.leave!" : "run.leave");
    }
    void OnDestroy(Fsm<Walker>&) override { g_log.push_back("run.destroy"); }
};

class Framework_Fsm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The log and the pool are both global, so leftovers of an earlier test would spoil the
        // exact comparisons below.
        g_log.clear();
        ReferencePool::ClearAll();
    }
    void TearDown() override
    {
        // The machines go first, so that the states they hold are back in the pool before it is
        // emptied.
        fsms.Shutdown();
        ReferencePool::ClearAll();
    }
    // Declared before the manager and therefore destroyed after it, since machines keep a pointer
    // to their owner.
    Walker walker;
    FsmManager fsms;
};
} // namespace

TEST_F(Framework_Fsm, PooledStatesInitEnterUpdateAndGoBackToThePoolOnDestroy)
{
    // The machine takes ownership of the states. Their OnInit runs during creation in argument
    // order, but none is entered until Start.
    Fsm<Walker>* fsm = fsms.CreateFsm("WalkerFsm_1", &walker, ReferencePool::Acquire<Idle>(),
                                      ReferencePool::Acquire<Running>());
    ASSERT_NE(fsm, nullptr);
    EXPECT_TRUE(fsms.HasFsm<Walker>("WalkerFsm_1"));
    EXPECT_EQ(fsms.GetFsm<Walker>("WalkerFsm_1"), fsm);
    EXPECT_EQ(fsm->Owner(), &walker);
    EXPECT_EQ(fsm->FsmStateCount(), 2);
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_EQ(g_log, (std::vector<std::string>{"idle.init", "run.init"}));

    ASSERT_TRUE(fsm->Start<Idle>());
    EXPECT_FALSE(fsm->Start<Running>()); // already running
    fsms.Update(0.5f, 0.5f);
    fsms.Update(0.25f, 0.25f);
    // The time in a state adds up over updates: 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.75f);
    EXPECT_EQ(fsm->CurrentState(), fsm->GetState<Idle>());
    // The name is taken from the C++ type with its namespace, so moving or renaming the struct
    // changes this string.
    EXPECT_EQ(fsm->CurrentStateName(), "(anonymous namespace)::Idle");

    g_log.clear();
    // The Ref turns false once the machine is destroyed, whereas the raw pointer gives no sign and
    // must not be used after that.
    engine::Ref<Fsm<Walker>> kept(fsm); // what an owner keeps to tell "missing or destroyed"
    EXPECT_TRUE(kept);
    EXPECT_TRUE(fsms.DestroyFsm<Walker>("WalkerFsm_1"));
    EXPECT_FALSE(kept);
    // Only the current state is left, with the shutdown mark, but every state is destroyed.
    // Running was never entered, so there is no "run.leave!".
    EXPECT_EQ(g_log, (std::vector<std::string>{"idle.leave!", "idle.destroy", "run.destroy"}));
    EXPECT_FALSE(fsms.HasFsm<Walker>("WalkerFsm_1"));
    EXPECT_EQ(fsms.Count(), 0);
    EXPECT_EQ(ReferencePool::GetInfo<Idle>().unusedReferenceCount, 1);
    EXPECT_EQ(ReferencePool::GetInfo<Running>().unusedReferenceCount, 1);

    // A new machine takes the same state objects back, cleared.
    Fsm<Walker>* again = fsms.CreateFsm("WalkerFsm_1", &walker, ReferencePool::Acquire<Idle>(),
                                        ReferencePool::Acquire<Running>());
    ASSERT_NE(again, nullptr);
    // The first machine raised the count to 1, Clear set it back to 0 on the way to the pool, and
    // the new OnInit makes it 1 again. Without Clear it would be 2.
    EXPECT_EQ(again->GetState<Idle>()->inits, 1);
    // Idle was acquired twice but constructed once, because the second call found the first object
    // in the pool.
    EXPECT_EQ(ReferencePool::GetInfo<Idle>().addReferenceCount, 1);
}

TEST_F(Framework_Fsm, RequestsInNamedDataAreConsumedByTheCurrentStatesUpdate)
{
    // An empty name is accepted for a machine.
    Fsm<Walker>* fsm =
        fsms.CreateFsm("", &walker, ReferencePool::Acquire<Idle>(), ReferencePool::Acquire<Running>());
    ASSERT_NE(fsm, nullptr);
    fsm->Start<Idle>();
    fsm->SetData<VarBool>("Run", true);
    fsm->SetData<VarInt>("Level", 3);
    EXPECT_EQ(fsm->GetData<VarInt>("Level")->Value, 3);
    EXPECT_EQ(fsm->GetData<VarString>("Level"), nullptr); // other type
    EXPECT_EQ(fsm->GetData<VarInt>("Missing"), nullptr);

    g_log.clear();
    fsms.Update(0.1f, 0.1f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"idle.update", "idle.leave", "run.enter"}));
    EXPECT_FALSE(fsm->HasData("Run"));
    // The time starts again with the new state, and the 0.1 s of the update that made the change
    // is not counted towards it.
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.0f);

    // A request the current state does not honour stays pending.
    fsm->SetData<VarBool>("Run", true);
    // Running looks only for "Idle", so the "Run" flag is neither acted on nor removed.
    fsms.Update(0.1f, 0.1f);
    EXPECT_TRUE(fsm->HasData("Run"));
    EXPECT_TRUE(fsm->RemoveData("Run"));
    EXPECT_FALSE(fsm->RemoveData("Run"));
}

TEST_F(Framework_Fsm, CreationErrorsReturnNullAndReleaseTheStates)
{
    // The owner type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(fsms.CreateFsm<Walker>("a", nullptr, ReferencePool::Acquire<Idle>()), nullptr);
    // A machine holds at most one state of each type, since states are looked up by type.
    EXPECT_EQ(fsms.CreateFsm("b", &walker, ReferencePool::Acquire<Idle>(), ReferencePool::Acquire<Idle>()),
              nullptr);
    EXPECT_EQ(fsms.CreateFsm<Walker>("c", &walker, std::vector<std::unique_ptr<FsmState<Walker>>>{}),
              nullptr);
    ASSERT_NE(fsms.CreateFsm("d", &walker, ReferencePool::Acquire<Idle>()), nullptr);
    // The name "d" is taken by a machine with the same owner type, so the new one is refused and
    // the existing one stays.
    EXPECT_EQ(fsms.CreateFsm("d", &walker, ReferencePool::Acquire<Running>()), nullptr);
    EXPECT_EQ(fsms.Count(), 1);
    // Four Idle states were acquired: one for "a", two for "b" and one for "d". Only the one in
    // "d" is still held, so the failed calls gave theirs back.
    EXPECT_EQ(ReferencePool::GetInfo<Idle>().usingReferenceCount, 1);
    EXPECT_EQ(ReferencePool::GetInfo<Running>().usingReferenceCount, 0);
    Fsm<Walker>* d = fsms.GetFsm<Walker>("d");
    EXPECT_FALSE(d->ChangeState<Running>()); // not running
    d->Start<Idle>();
    EXPECT_FALSE(d->ChangeState<Running>()); // not a state of this machine
    // Neither refused change disturbed the machine: it is still in Idle.
    EXPECT_EQ(d->CurrentState(), d->GetState<Idle>());
}

namespace
{
// OnUpdate is handed only its machine, so a state that wants to destroy or create machines reaches
// the manager through this pointer. The test must set it before the first update.
FsmManager* g_manager = nullptr;
struct SelfDestroying : FsmState<Walker>
{
    void OnUpdate(Fsm<Walker>& fsm, float, float) override
    {
        g_log.push_back("update " + fsm.Name());
        g_manager->DestroyFsm(&fsm);
        // The machine and this state are still valid here although destroyed.
        g_log.push_back(fsm.IsDestroyed() ? "destroyed" : "alive");
        // A new machine made now cannot take this state object from the pool.
        g_manager->CreateFsm("next", fsm.Owner(), ReferencePool::Acquire<SelfDestroying>());
    }
};
} // namespace

TEST_F(Framework_Fsm, AStateMayDestroyItsOwnMachineDuringUpdate)
{
    g_manager = &fsms;
    Fsm<Walker>* fsm = fsms.CreateFsm("first", &walker, ReferencePool::Acquire<SelfDestroying>());
    fsm->Start<SelfDestroying>();
    // Kept only for comparing addresses. The object it points to goes back to the pool after the
    // update.
    SelfDestroying* state = fsm->GetState<SelfDestroying>();
    fsms.Update(0.1f, 0.1f);
    // The machine "next" was created but never started, so it adds no line of its own.
    EXPECT_EQ(g_log, (std::vector<std::string>{"update first", "destroyed"}));
    Fsm<Walker>* next = fsms.GetFsm<Walker>("next");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->GetState<SelfDestroying>(), state);
    EXPECT_EQ(fsms.Count(), 1);
    // Two state objects exist by now: the first machine's, now unused, and the one held by "next".
    EXPECT_EQ(ReferencePool::GetInfo<SelfDestroying>().unusedReferenceCount, 1); // released after the update
}

namespace
{
// A real engine component, so its life ends through its game object. The plain Walker above cannot
// show that case.
struct Agent : engine::Component
{
};
struct AgentIdle : FsmState<Agent>
{
    // Would log "none" if a machine were updated after its owner had gone, which the test below
    // rules out.
    void OnUpdate(Fsm<Agent>& fsm, float, float) override { g_log.push_back(fsm.Owner() ? "owner" : "none"); }
    void OnLeave(Fsm<Agent>&, bool shutdown) override { g_log.push_back(shutdown ? "leave!" : "leave"); }
};
} // namespace

TEST_F(Framework_Fsm, AMachineWhoseOwnerObjectIsDestroyedIsDestroyedInsteadOfUpdated)
{
    engine::Engine engine;
    engine::GameObject* go = engine::GameObject::Create("agent");
    Agent& agent = go->AddComponent<Agent>();
    Fsm<Agent>* fsm = fsms.CreateFsm("AgentFsm", &agent, ReferencePool::Acquire<AgentIdle>());
    fsm->Start<AgentIdle>();
    fsms.Update(0.1f, 0.1f);
    engine::Destroy(go);
    // The step lets the engine carry out the destruction, so the next manager update meets an
    // owner that no longer exists.
    engine.Step(0.016);
    fsms.Update(0.1f, 0.1f);
    // The second update adds "leave!" and neither "owner" nor "none": the machine was taken down
    // as in a shutdown, without calling its state's OnUpdate.
    EXPECT_EQ(g_log, (std::vector<std::string>{"owner", "leave!"}));
    EXPECT_FALSE(fsms.HasFsm<Agent>("AgentFsm"));
}
