// UI forms: loading and serial ids, reuse of closed instances, multiple instances, depth, covering and
// pausing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "framework/event/EventManager.h"
#include "framework/objectpool/ObjectPoolManager.h"
#include "framework/support/FakeResourceManager.h"
#include "framework/ui/UIFormEvents.h"
#include "framework/ui/UIManager.h"

using namespace framework;

namespace
{
// One sequence shared by each Panel and by the event handlers, so a test can compare the exact
// order of callbacks across forms. It is a global that outlives the fixture, which is why SetUp
// clears it, and tests clear it again to look at a single step.
std::vector<std::string> g_log;

// Form logic that writes each callback except the update to g_log as a verb and its tag, such as
// "open Shop#1 hello". Where an override also calls UIFormLogic, it does so before logging.
struct Panel : UIFormLogic
{
    // Counted rather than logged: an entry for each frame would swamp the sequences the tests
    // compare.
    int updates = 0;
    // Built anew on each call from the object's name and the current serial id, so a reused
    // instance logs as Shop#1 in its first life and Shop#2 in its second.
    std::string Tag() const { return GetGameObject().GetName() + "#" + std::to_string(SerialId()); }
    void OnInit(const UserData&) override { g_log.push_back("init " + Tag()); }
    void OnOpen(const UserData& u) override
    {
        UIFormLogic::OnOpen(u);
        // Null when the form was opened without a string, and then the entry ends after the tag:
        // "open Notice#3" against "open Shop#1 hello".
        const auto* text = UserDataAs<std::string>(u);
        g_log.push_back("open " + Tag() + (text ? " " + *text : ""));
    }
    void OnClose(bool isShutdown, const UserData& u) override
    {
        UIFormLogic::OnClose(isShutdown, u);
        g_log.push_back((isShutdown ? "shutdown " : "close ") + Tag());
    }
    void OnRecycle() override { g_log.push_back("recycle " + Tag()); }
    void OnPause() override
    {
        UIFormLogic::OnPause();
        g_log.push_back("pause " + Tag());
    }
    void OnResume() override
    {
        UIFormLogic::OnResume();
        g_log.push_back("resume " + Tag());
    }
    void OnCover() override { g_log.push_back("cover " + Tag()); }
    void OnReveal() override { g_log.push_back("reveal " + Tag()); }
    void OnRefocus(const UserData&) override { g_log.push_back("refocus " + Tag()); }
    void OnDepthChanged(int groupDepth, int depthInGroup) override
    {
        UIFormLogic::OnDepthChanged(groupDepth, depthInGroup);
        g_log.push_back("depth " + Tag() + " " + std::to_string(groupDepth) + "/" +
                        std::to_string(depthInGroup));
    }
    void OnUpdate(float, float) override { ++updates; }
};

// These paths serve both as template keys and as resource keys. The number after the # is part of
// the path and has no tie to serial ids: a Notice opened first in a test gets serial 1.
const std::string kShop = "Assets/Test/UI/Shop#1.prefab";
const std::string kNotice = "Assets/Test/UI/Notice#2.prefab";
const std::string kBare = "Assets/Test/UI/Bare#3.prefab";

class Framework_UIManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_log.clear();
        // The name set on the root is what Tag prints, and the Panel is the form logic that makes
        // the instance usable as a form.
        engine::Templates::Register(kShop,
                                    [](engine::GameObject& root)
                                    {
                                        root.SetName("Shop");
                                        root.AddComponent<Panel>();
                                    });
        engine::Templates::Register(kNotice,
                                    [](engine::GameObject& root)
                                    {
                                        root.SetName("Notice");
                                        root.AddComponent<Panel>();
                                    });
        // Has no Panel on purpose, so that its load succeeds but its opening fails with "no form
        // logic".
        engine::Templates::Register(kBare, [](engine::GameObject& root) { root.SetName("Bare"); });
        // Find needs the registrations above, so this loop must stay after them. A path that is
        // not in the assets, such as Missing#9, makes the load fail.
        for (const auto& path : {kShop, kNotice, kBare})
            resources.assets[path] = Asset::FromTemplate(engine::Templates::Find(path));
        ui.SetResourceManager(&resources);
        // The depths show up in the log as the first number of a depth entry: 0 for Default, 2 for
        // Dialog. Adding Dialog a second time is refused and leaves its depth at 2, as the later
        // "depth Shop#2 2/1" shows.
        ASSERT_TRUE(ui.AddUIGroup("Default", 0));
        ASSERT_TRUE(ui.AddUIGroup("Dialog", 2));
        EXPECT_FALSE(ui.AddUIGroup("Dialog", 3));
        events.Subscribe(OpenUIFormSuccessEventArgs::EventId(),
                         EventHandler(
                             [](const void*, const GameEventArgs& e)
                             {
                                 const auto& a = static_cast<const OpenUIFormSuccessEventArgs&>(e);
                                 g_log.push_back("event opened " +
                                                 std::to_string(a.uiForm ? a.uiForm->SerialId() : -1));
                             }));
        // Failures get a list of their own, so they never disturb the sequences in g_log.
        events.Subscribe(
            OpenUIFormFailureEventArgs::EventId(),
            EventHandler(
                [this](const void*, const GameEventArgs& e)
                { failures.push_back(static_cast<const OpenUIFormFailureEventArgs&>(e).errorMessage); }));
        events.Subscribe(CloseUIFormCompleteEventArgs::EventId(),
                         EventHandler(
                             [](const void*, const GameEventArgs& e)
                             {
                                 const auto& a = static_cast<const CloseUIFormCompleteEventArgs&>(e);
                                 g_log.push_back("event closed " + std::to_string(a.serialId) + " " +
                                                 a.uiGroupName);
                             }));
    }
    // Also runs after the test that has already called Shutdown itself, so a second call must do
    // no harm.
    void TearDown() override { ui.Shutdown(); }
    // One turn of the main loop, in a fixed order. Loads finish first, so a form asked for before
    // the call is open by its end. Events go last, so what the earlier steps queued is delivered
    // in the same frame, after the callbacks: "event opened 1" follows "depth Shop#1 0/1".
    void Frame(float dt = 0.1f)
    {
        resources.Step();
        engine.Step(dt);
        pools.Update(dt, dt);
        ui.Update(dt, dt);
        events.Update(dt, dt);
    }
    // Null when no open form has this serial id, or when its logic is not a Panel. Tests that
    // depend on the form therefore assert on the result before using it.
    Panel* Form(int serial) { return dynamic_cast<Panel*>(ui.GetUIForm(serial)); }

    engine::Engine engine;
    EventManager events;
    ObjectPoolManager pools;
    test::FakeResourceManager resources;
    // Built from events and pools, so it must be declared after them. Members are destroyed in
    // reverse order, which lets it go before the two it refers to.
    UIManager ui{events, pools};
    std::vector<std::string> failures;
};
} // namespace

TEST_F(Framework_UIManager, OpensByLoadingAndReusesClosedInstances)
{
    // No instance exists yet, so the call only starts a load and returns the serial id at once.
    // Until Frame runs, the id and the path count as loading, not as open.
    const int first = ui.OpenUIForm(kShop, "Default", 50, false, std::string("hello"));
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(ui.IsLoadingUIForm(first));
    EXPECT_TRUE(ui.IsLoadingUIForm(kShop));
    EXPECT_FALSE(ui.HasUIForm(kShop));
    Frame();
    EXPECT_FALSE(ui.IsLoadingUIForm(first));
    ASSERT_NE(Form(first), nullptr);
    EXPECT_TRUE(Form(first)->Available());
    EXPECT_EQ(ui.GetUIGroup("Default")->CurrentUIForm(), Form(first));
    // The depth entry reads group depth, then place in the group: 0/1 is the first form of a group
    // at depth 0.
    EXPECT_EQ(g_log, (std::vector<std::string>{"init Shop#1", "open Shop#1 hello", "depth Shop#1 0/1",
                                               "event opened 1"}));
    // Kept to prove later that the second opening gets this very object and not an equal copy.
    engine::GameObject* instance = &Form(first)->GetGameObject();
    EXPECT_EQ(instance->GetTransform().GetParent()->GetGameObject().GetName(), "UI Group - Default");

    g_log.clear();
    // Closing hides the form and drops it from the lookups within the call. The recycle callback
    // and the closed event wait for the next Frame.
    EXPECT_TRUE(ui.CloseUIForm(first));
    EXPECT_FALSE(instance->ActiveSelf());
    EXPECT_FALSE(ui.HasUIForm(first));
    EXPECT_FALSE(ui.CloseUIForm(first)); // closed already
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"close Shop#1", "recycle Shop#1", "event closed 1 Default"}));

    // The pooled instance opens again at once: no load, no second OnInit.
    g_log.clear();
    const std::size_t loads = resources.loadRequests.size();
    // Opened in another group than before, so the pooled object must also move under the new
    // group's node.
    const int second = ui.OpenUIForm(kShop, "Dialog", 50, false, std::string("again"));
    EXPECT_EQ(second, 2);
    EXPECT_EQ(resources.loadRequests.size(), loads);
    ASSERT_NE(Form(second), nullptr);
    EXPECT_EQ(&Form(second)->GetGameObject(), instance);
    EXPECT_TRUE(instance->ActiveSelf());
    EXPECT_EQ(instance->GetTransform().GetParent()->GetGameObject().GetName(), "UI Group - Dialog");
    // No Frame has run since the call, so "event opened 2" is still queued and must not appear
    // here.
    EXPECT_EQ(g_log, (std::vector<std::string>{"open Shop#2 again", "depth Shop#2 2/1"}));
}

TEST_F(Framework_UIManager, OpenFormsOfOneAssetAreSeparateInstances)
{
    const int a = ui.OpenUIForm(kNotice, "Dialog");
    // Asked for while the first load is still pending, so neither opening can reuse the other's
    // instance.
    const int b = ui.OpenUIForm(kNotice, "Dialog");
    Frame();
    ASSERT_NE(Form(a), nullptr);
    ASSERT_NE(Form(b), nullptr);
    EXPECT_NE(&Form(a)->GetGameObject(), &Form(b)->GetGameObject());
    EXPECT_EQ(ui.GetUIForms(kNotice).size(), 2u);
    EXPECT_EQ(ui.GetUIForm(kNotice), Form(b)); // the topmost
    EXPECT_EQ(Form(a)->DepthInUIGroup(), 1);
    EXPECT_EQ(Form(b)->DepthInUIGroup(), 2);
    // The form above moves from place 2 to 1 within the call, without a Frame, so places stay free
    // of gaps.
    ui.CloseUIForm(a);
    EXPECT_EQ(Form(b)->DepthInUIGroup(), 1);
}

TEST_F(Framework_UIManager, AFormSentToTheBackGoesUnderTheOthersAndLaterFormsStillGoAbove)
{
    const int dialog = ui.OpenUIForm(kNotice, "Dialog");
    Frame();
    const int overlay = ui.OpenUIForm(kShop, "Dialog");
    Frame();
    // Before this call the dialog is at place 1 and the overlay at 2; afterwards they have changed
    // places.
    ui.SendUIFormToBack(*Form(overlay));
    EXPECT_EQ(Form(overlay)->DepthInUIGroup(), 1);
    EXPECT_EQ(Form(dialog)->DepthInUIGroup(), 2);
    // The next form takes place 3, above both. Places are counted anew, so the move to the back
    // does not make a later form land beneath or level with another.
    const int later = ui.OpenUIForm(kNotice, "Dialog");
    Frame();
    EXPECT_EQ(Form(later)->DepthInUIGroup(), 3);
    EXPECT_EQ(Form(overlay)->DepthInUIGroup(), 1);
    EXPECT_EQ(ui.GetUIForm(kNotice), Form(later));
}

TEST_F(Framework_UIManager, APausingFormCoversAndPausesTheFormsBelowItUntilItCloses)
{
    const int shop = ui.OpenUIForm(kShop, "Default");
    Frame();
    const int plain = ui.OpenUIForm(kNotice, "Default");
    Frame();
    // By now the plain form, serial 2, has already covered the shop, serial 1. That is why the
    // next opening logs only "pause Shop#1" for it, with no second cover.
    g_log.clear();
    // The last argument makes this form pause the ones below it; the plain form was opened without
    // it.
    const int pausing = ui.OpenUIForm(kNotice, "Default", 0, true);
    Frame();
    // The plain form above the shop does not pause; the pausing one pauses both forms under it. The
    // forms below keep their places, so only the new one hears of its depth.
    EXPECT_EQ(g_log, (std::vector<std::string>{"init Notice#3", "open Notice#3", "depth Notice#3 0/3",
                                               "cover Notice#2", "pause Notice#2", "pause Shop#1",
                                               "event opened 3"}));
    EXPECT_FALSE(Form(shop)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Form(plain)->Visible());
    // Read after the pause has taken effect, so the next Frame must leave the count exactly as it
    // is.
    const int shopUpdates = Form(shop)->updates;
    Frame();
    EXPECT_EQ(Form(shop)->updates, shopUpdates); // paused forms get no updates
    EXPECT_GT(Form(pausing)->updates, 0);

    g_log.clear();
    ui.CloseUIForm(pausing);
    // Both forms resume, but only Notice#2 is revealed: the shop still lies under it and stays
    // covered. Resuming runs from the top down.
    EXPECT_EQ(g_log, (std::vector<std::string>{"close Notice#3", "resume Notice#2", "reveal Notice#2",
                                               "resume Shop#1"}));
    EXPECT_TRUE(Form(shop)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Form(plain)->Visible());

    // Refocusing brings a form to the top; the other one is covered.
    g_log.clear();
    ui.RefocusUIForm(*Form(shop));
    // The shop goes from place 1 to 2 and the notice from 2 to 1. Neither was opened as a pausing
    // form, so the notice is covered but not paused.
    EXPECT_EQ(g_log, (std::vector<std::string>{"depth Shop#1 0/2", "reveal Shop#1", "depth Notice#2 0/1",
                                               "cover Notice#2", "refocus Shop#1"}));
    // A paused group pauses everything in it.
    g_log.clear();
    ui.GetUIGroup("Default")->SetPause(true);
    // The shop was on top and uncovered, so it gets both calls; the notice was covered already and
    // is only paused.
    EXPECT_EQ(g_log, (std::vector<std::string>{"cover Shop#1", "pause Shop#1", "pause Notice#2"}));
}

TEST_F(Framework_UIManager, GroupDepthReachesTheFormsAndTheHelper)
{
    struct Helper : UIGroupHelperBase
    {
        // Differs from the depth passed below, so reading 5 proves that SetDepth was called while
        // the group was being added.
        int depth = -1;
        void SetDepth(int d) override { depth = d; }
    };
    Helper* helper = nullptr;
    // The factory runs inside AddUIGroup, which is why helper can be read right after. The
    // component belongs to the group's game object; the test only borrows the pointer.
    ASSERT_TRUE(ui.AddUIGroup("Loading", 5,
                              [&](engine::GameObject& go) -> UIGroupHelperBase&
                              {
                                  helper = &go.AddComponent<Helper>();
                                  return *helper;
                              }));
    EXPECT_EQ(helper->depth, 5);
    const int form = ui.OpenUIForm(kShop, "Loading");
    Frame();
    g_log.clear();
    // The new depth reaches helper and open forms within the call. The form keeps place 1, so its
    // entry is 7/1.
    ui.GetUIGroup("Loading")->SetDepth(7);
    EXPECT_EQ(helper->depth, 7);
    EXPECT_EQ(g_log, (std::vector<std::string>{"depth Shop#" + std::to_string(form) + " 7/1"}));
    // Listed from the lowest depth to the highest: Default 0, Dialog 2, Loading 7.
    const auto groups = ui.GetAllUIGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->Name(), "Default");
    EXPECT_EQ(groups[2]->Name(), "Loading");
}

// The order by depth is kept between questions: a group added, a depth changed, and a tie, which keeps the
// groups' name order as a fresh sort does.
TEST_F(Framework_UIManager, TheGroupsOrderFollowsNewGroupsAndDepthChanges)
{
    // Asks the manager afresh on each call, so every check below sees the order as it stands after
    // the change just made.
    const auto names = [&]
    {
        std::string out;
        for (const UIGroup* g : ui.GetAllUIGroups())
            out += g->Name() + " ";
        return out;
    };
    EXPECT_EQ(names(), "Default Dialog ");
    ASSERT_TRUE(ui.AddUIGroup("Top", 9));
    EXPECT_EQ(names(), "Default Dialog Top ");
    ui.GetUIGroup("Default")->SetDepth(10);
    EXPECT_EQ(names(), "Dialog Top Default ");
    // Top now ties with Dialog at 2, and the name decides: Dialog stands before Top.
    ui.GetUIGroup("Top")->SetDepth(2);
    EXPECT_EQ(names(), "Dialog Top Default ");
    ui.GetUIGroup("Dialog")->SetDepth(11);
    EXPECT_EQ(names(), "Top Default Dialog ");
}

TEST_F(Framework_UIManager, ClosingWhileLoadingOpensNothingAndGivesTheTemplateBack)
{
    const int serial = ui.OpenUIForm(kShop, "Default");
    // Cancels the opening by its serial id although no form exists yet, and still reports success.
    EXPECT_TRUE(ui.CloseUIForm(serial));
    EXPECT_FALSE(ui.IsLoadingUIForm(serial));
    Frame();
    EXPECT_FALSE(ui.HasUIForm(kShop));
    // The template arrives in the Frame after the cancel and has to be handed back, or its load
    // would never be matched by an unload.
    EXPECT_EQ(resources.unloaded, (std::vector<std::string>{kShop}));
    // No instance was made, so there is no init or close, and neither an opened nor a closed
    // event.
    EXPECT_TRUE(g_log.empty());
}

TEST_F(Framework_UIManager, RefusedAndFailedOpeningsAreReported)
{
    // A refusal known at once returns 0, which is never a valid serial id, yet still raises a
    // failure event.
    EXPECT_EQ(ui.OpenUIForm(kShop, "NoSuchGroup"), 0);
    EXPECT_EQ(ui.OpenUIForm("", "Default"), 0);
    // A missing asset shows only when the load ends, so the call hands out a real serial id and
    // the failure comes with the Frame.
    const int missing = ui.OpenUIForm("Assets/Test/UI/Missing#9.prefab", "Default");
    const int bare = ui.OpenUIForm(kBare, "Default");
    EXPECT_GT(missing, 0);
    Frame();
    EXPECT_FALSE(ui.HasUIForm(missing));
    EXPECT_FALSE(ui.HasUIForm(bare));
    // Failures arrive in the order of the calls: unknown group, empty path, missing asset,
    // template without form logic.
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_NE(failures[0].find("NoSuchGroup"), std::string::npos);
    EXPECT_NE(failures[2].find("Missing#9"), std::string::npos);
    EXPECT_NE(failures[3].find("no form logic"), std::string::npos);
    EXPECT_EQ(ui.GetUIGroup("Default")->UIFormCount(), 0);
}

TEST_F(Framework_UIManager, ShutdownClosesEveryFormAsShutdown)
{
    ui.OpenUIForm(kShop, "Default");
    ui.OpenUIForm(kNotice, "Dialog");
    Frame();
    g_log.clear();
    ui.Shutdown();
    // Shutdown closes all forms first and recycles them after that, all within the call. An
    // ordinary close leaves the recycling to a later Frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"shutdown Shop#1", "shutdown Notice#2", "recycle Shop#1",
                                               "recycle Notice#2"}));
    EXPECT_EQ(ui.UIGroupCount(), 0);
    // The instance pool went with it; a pool manager that shuts down after it finds nothing of it.
    EXPECT_EQ(ui.InstancePool(), nullptr);
    EXPECT_EQ(ui.OpenUIForm(kShop, "Default"), 0);
    pools.Shutdown();
}
