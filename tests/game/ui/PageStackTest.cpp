// The page stack: views hide what is under them and bring it back, dialogs of one layer wait for each other
// (last in, first out), back follows each page's escape target, and the periodic update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/PageStack.h"

using namespace Quindle;

namespace
{
// The pages record when they show and close.
std::vector<std::string>* g_log = nullptr;

// Wraps a view or a dialog so that its Show and Close run first and are then noted under the
// page's name. With no log set the page works as usual and writes nothing.
template <typename Kind> class Logged : public Kind
{
public:
    void Show() override
    {
        Kind::Show();
        if (g_log) g_log->push_back("show " + this->Name);
    }
    void Close() override
    {
        Kind::Close();
        if (g_log) g_log->push_back("close " + this->Name);
    }
};
class HomeView : public Logged<Common::View>
{
};
// Its escape target is HomeView, so going back from here names a page instead of just closing the
// top.
class ShopView : public Logged<Common::View>
{
public:
    std::string Esc() override { return Common::PageKey<HomeView>(); }
};
// AskA, AskB and AskC share layer 1, which makes them wait for each other.
class AskA : public Logged<Common::Dialog>
{
public:
    AskA() { Layer = 1; }
};
class AskB : public Logged<Common::Dialog>
{
public:
    AskB() { Layer = 1; }
};
class AskC : public Logged<Common::Dialog>
{
public:
    AskC() { Layer = 1; }
};
// Keeps the default layer and counts its periodic calls: one counter for each update, one for
// updates while the page is showing.
class Toast : public Logged<Common::Dialog>
{
public:
    int seconds = 0, whileShown = 0;
    void SecondUpdate() override { ++seconds; }
    void SecondUpdateByShowing() override { ++whileShown; }
};
// Has both a back lock and an escape target, so a test can tell which of the two wins.
class Locked : public Logged<Common::Dialog>
{
public:
    Locked() { BackLock = true; }
    std::string Esc() override { return Common::PageKey<HomeView>(); }
};

class Game_PageStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_log = &log;
        // Templates outlive a single test, so a name is registered only if it is not there yet.
        // The builders are empty because the stack needs just a root object for each page.
        for (const char* name : {"HomeView", "ShopView", "AskA", "AskB", "AskC", "Toast", "Locked"})
            if (!engine::Templates::Exists(std::string("UI/") + name))
                engine::ui::RegisterUITemplate(std::string("UI/") + name, [](engine::GameObject&) {});
        uiRoot = engine::ui::CreateRootCanvas("UIRoot", 0);
        stack = &PageStack::Create(*uiRoot);
    }
    // The log is destroyed before the engine, being declared after it. Clearing the pointer here
    // keeps pages that close during the engine's end from writing into a dead vector.
    void TearDown() override { g_log = nullptr; }
    template <typename T> T& Add() { return stack->AddUI<T>(Name<T>().c_str()); }
    template <typename T> static std::string Name()
    {
        const std::string key = Common::PageKey<T>();
        return key.substr(key.rfind('.') + 1);
    }
    template <typename T> std::string Key() const { return Common::PageKey<T>(); }
    // Hands over the entries and leaves the log empty, so the next check sees only what happened
    // since this call.
    std::vector<std::string> Taken()
    {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    engine::Engine engine;
    std::vector<std::string> log;
    engine::GameObject* uiRoot = nullptr;
    PageStack* stack = nullptr;
};
} // namespace

TEST_F(Game_PageStack, AViewHidesTheStackAndClosingItBringsBackTheViewBelowWithItsDialogs)
{
    auto& home = Add<HomeView>();
    Add<ShopView>();
    auto& toast = Add<Toast>();
    EXPECT_EQ(home.Root->GetTransform().GetParent(), &home.GetTransform()) << "parked until shown";

    stack->Show<HomeView>();
    stack->Show<Toast>();
    stack->Show<HomeView>(); // already on the stack: moved to the top, never twice
    EXPECT_EQ(stack->ShowList, (std::vector<std::string>{Key<Toast>(), Key<HomeView>()}));
    // Toast is on the list already, below HomeView; showing it again moves it to the top, and the
    // list becomes HomeView, Toast.
    stack->Show<Toast>();
    EXPECT_EQ(home.Root->GetTransform().GetParent()->GetGameObject().GetName(), PageStack::ViewCanvasName);
    EXPECT_EQ(toast.Root->GetTransform().GetParent()->GetGameObject().GetName(), PageStack::DialogCanvasName);
    Taken();

    stack->Show<ShopView>();
    // The covered pages close from the bottom up before the new view shows.
    EXPECT_EQ(Taken(), (std::vector<std::string>{"close HomeView", "close Toast", "show ShopView"}));
    EXPECT_EQ(stack->ShowList.size(), 3u) << "the hidden pages keep their keys";
    stack->Close<Toast>(true); // not on top: nothing
    EXPECT_TRUE(Taken().empty());
    // The view below is shown first and its dialog after it, the order in which they were stacked.
    stack->Close<ShopView>(true);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"close ShopView", "show HomeView", "show Toast"}));
    // CurrentView gives the key of the top page, which may be a dialog.
    EXPECT_EQ(stack->CurrentView(), Key<Toast>());

    // Without restoring, the dialogs above the view below are dropped from the stack.
    stack->Show<ShopView>();
    // The list is HomeView, Toast, ShopView before this call. Closing without restoring takes
    // Toast off together with ShopView and leaves HomeView.
    stack->Close<ShopView>(false);
    EXPECT_EQ(stack->ShowList, (std::vector<std::string>{Key<HomeView>()}));

    log.clear();
    stack->Show("No.Such.Page");
    EXPECT_TRUE(log.empty());
}

TEST_F(Game_PageStack, DialogsOfOneLayerWaitAndAreServedLastInFirstOut)
{
    Add<HomeView>();
    Add<AskA>();
    Add<AskB>();
    Add<AskC>();
    Add<Toast>();
    stack->Show<HomeView>();
    stack->Show<AskA>();
    stack->Show<AskB>();
    stack->Show<AskC>();
    // AskB and AskC are asked for while AskA is on top, so they go to the waiting list and AskA
    // stays current.
    EXPECT_EQ(stack->CurrentView(), Key<AskA>());
    EXPECT_EQ(stack->ClashList.size(), 2u);
    Taken();
    // Closing the dialog on top releases one waiting dialog, the newest. AskB has to wait until
    // AskC closes too.
    stack->Close<AskA>(true);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"close AskA", "show AskC"}));
    EXPECT_EQ(stack->ClashList.size(), 1u);
    stack->Close<AskC>(true);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"close AskC", "show AskB"}));
    EXPECT_TRUE(stack->ClashList.empty());

    // Layer -1 never waits; a view never waits and empties the waiting list.
    stack->Show<Toast>();
    EXPECT_EQ(stack->CurrentView(), Key<Toast>());
    // AskB is still on the stack below Toast, yet AskA does not wait for it: a dialog of the same
    // layer further down does not hold it back.
    stack->Show<AskA>();
    EXPECT_EQ(stack->CurrentView(), Key<AskA>());
    stack->Show<AskB>();
    EXPECT_EQ(stack->ClashList.size(), 1u);
    // HomeView is already at the bottom of the stack; showing it brings it to the top and discards
    // the waiting AskB.
    stack->Show<HomeView>();
    EXPECT_TRUE(stack->ClashList.empty());
    EXPECT_EQ(stack->CurrentView(), Key<HomeView>());
}

TEST_F(Game_PageStack, BackFollowsTheEscapeTargetUnlessLockedOrAlone)
{
    auto& home = Add<HomeView>();
    auto& shop = Add<ShopView>();
    Add<Toast>();
    Add<Locked>();
    stack->Show<HomeView>();
    stack->Back(); // alone, no target
    EXPECT_EQ(stack->ShowList.size(), 1u);
    EXPECT_TRUE(home.IsShowing());

    stack->Show<ShopView>();
    stack->Back();
    EXPECT_EQ(stack->ShowList, (std::vector<std::string>{Key<HomeView>()}));
    EXPECT_TRUE(home.IsShowing());
    EXPECT_FALSE(shop.IsShowing());

    stack->Show<Toast>();
    stack->Back(); // no target: closes the top
    EXPECT_EQ(stack->CurrentView(), Key<HomeView>());

    stack->Show<Locked>();
    // Locked names HomeView as its escape target, but the lock is stronger and the page stays.
    stack->Back();
    EXPECT_EQ(stack->CurrentView(), Key<Locked>());
}

TEST_F(Game_PageStack, ThePeriodicUpdateFiresAtMostOncePerFrame)
{
    auto& toast = Add<Toast>();
    // Three steps add up to 0.9 seconds, short of the default period of one second; the fourth
    // brings 1.2 and fires the update once.
    engine.RunFrames(3, 0.3);
    EXPECT_EQ(toast.seconds, 0);
    engine.Step(0.3);
    EXPECT_EQ(toast.seconds, 1);
    EXPECT_EQ(toast.whileShown, 0) << "hidden pages still tick, without the showing hook";
    toast.SecondUpdataTime = 0.1f;
    stack->Show<Toast>();
    engine.Step(0.3); // three periods in one frame: one update, the rest dropped
    EXPECT_EQ(toast.seconds, 2);
    EXPECT_EQ(toast.whileShown, 1);
}
