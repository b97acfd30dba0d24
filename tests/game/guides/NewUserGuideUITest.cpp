// The tutorial overlay over another form: a step shown with its hole, arrow and tip, its close by a tap
// anywhere or by the step's own action (and which taps reach what), the packed counter it advances, the
// steps that cannot be shown, the home land's six steps over its own form and a restart in the middle, and
// the video tickets' first-time dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../startup/StartupRig.h"
#include "../world/boosts/BoostsRig.h"
#include "engine/formats/ScratchDir.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Constant.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/core/UIServices.h"
#include "game/economy/UserProxy.h"
#include "game/guides/newuser/GuideType.h"
#include "game/guides/newuser/NewUserGuideUI.h"
#include "game/guides/newuser/VideoTicketGuideDialog.h"
#include "game/meta/homeland/HomeLandDialog.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/level/GameManager.h"
#include "game/world/player/Boss.h"

using namespace Quindle;

namespace
{

constexpr int Highlighted = 10001; // the settings screen stands in for the form a tutorial lies over

// Listener that keeps the first argument of each status event, the close mode, in arrival order.
// Comparing the whole vector therefore checks both the mode and that exactly one close was
// announced.
struct Closes
{
    std::vector<int> modes;
    void OnChanged(const EventArgList& args) { modes.push_back(args[0].AsInt()); }
};

// Looked up afresh at each call. Null stands for "not on screen": no UI manager, no such form, or
// a form of another type.
NewUserGuideUI* Overlay()
{
    framework::UIManager* ui = UIServices::Get().ui;
    return ui ? dynamic_cast<NewUserGuideUI*>(UIComponentExtend::GetUIForm(*ui, NewUserGuideUI::FormId))
              : nullptr;
}

// The home land's steps are passed with 1 and 100 in this file, and their counter is the two
// lowest decimal digits of the packed status: a status of 302 would read as 2. The counter is also
// the zero-based number of the step now due.
int HomeCounter()
{
    return ProxyManager::Get<UserProxy>()->userModel().newUserGuideStatus % 100;
}

// The topmost object a tap at this screen point reaches.
engine::GameObject* TopmostAt(engine::Vector2 screen)
{
    const auto hits = engine::ui::EventSystem::Current()->RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Corners 0 and 2 are diagonally opposite, so their mean is the middle: (100, 50) and (300, 150)
// give (200, 100). The result goes to TopmostAt as it is, so world corners have to equal screen
// points here.
engine::Vector2 CentreOf(engine::GameObject& go)
{
    const auto corners = engine::ui::RectOf(&go).GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// A tap may land on a graphic nested in the element, so ancestry is compared instead of identity.
// A null hit belongs to nobody.
bool Under(const engine::GameObject* hit, engine::GameObject& parent)
{
    return hit && hit->GetTransform().IsChildOf(&parent.GetTransform());
}

class Guides_NewUserGuideUI : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            rig.RunUntil([] { return GameManager::Instance() && GameManager::Instance()->boss(); }, 2400));
        UIComponentExtend::OpenIfBuilt(Highlighted);
        rig.Frames(30);
        EventManager::Instance().AddEventListener(
            Constant::Event::NewUserGuideStatusChanged,
            EventManager::EventDelegate::Bind<&Closes::OnChanged>(&closes));
    }
    void TearDown() override
    {
        // The same method and object must be bound as in SetUp for the removal to match. The event
        // manager is not the fixture's own, and a binding left behind would point at a destroyed
        // closes.
        EventManager::Instance().RemoveEventListener(
            Constant::Event::NewUserGuideStatusChanged,
            EventManager::EventDelegate::Bind<&Closes::OnChanged>(&closes));
    }
    test::StartupRig rig;
    Closes closes;
};

} // namespace

TEST_F(Guides_NewUserGuideUI, AStepClosedByATapAnywhereAdvancesTheCounterOnce)
{
    ASSERT_EQ(HomeCounter(), 0);
    // Two empty paths name no element, hence no hole and no arrow; the last argument lets a tap
    // anywhere close the step. 1 and 100 give the counter's place and range in the packed status.
    NewUserGuideUI::ShowGuide(0, Highlighted, "", "", "homeland_guide_1", 1, 100, true);
    rig.Frames(10);
    NewUserGuideUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(NewUserGuideUI::IsShowing());
    EXPECT_FALSE(overlay->HasHole()) << "no focus: the whole screen dark";
    EXPECT_FALSE(overlay->ArrowShown());
    EXPECT_TRUE(overlay->TipShown());
    EXPECT_TRUE(overlay->ClosesOnAnyTap());
    ASSERT_TRUE(overlay->closeBtn);
    EXPECT_EQ(TopmostAt({20, 20}), &overlay->closeBtn->GetGameObject()) << "a tap anywhere reaches the close";
    overlay->OnClickClose();
    rig.Frames(10);
    EXPECT_EQ(HomeCounter(), 1);
    EXPECT_EQ(closes.modes, std::vector<int>{GuideCloseMode::CloseByAnyWhere});
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(NewUserGuideUI::IsShowing());
    // With the counter at 1, step 0 is no longer due, so the call is refused and cannot count
    // twice.
    EXPECT_FALSE(NewUserGuideUI::CloseGuide(0, 1, 100, true)) << "a step already done";
    EXPECT_EQ(HomeCounter(), 1);
}

TEST_F(Guides_NewUserGuideUI, AStepOnAnElementCutsItsHoleAndIsClosedByItsAction)
{
    // Step 0 is completed straight on the proxy, which makes step 1 due without an overlay or a
    // close event; the event list checked at the end must hold this test's own close alone.
    ProxyManager::Get<UserProxy>()->CompleteNewUserGuide(0, 1, 100);
    NewUserGuideUI::ShowGuide(1, Highlighted, "Panel", "Panel", "homeland_guide_2", 1, 100, false);
    rig.Frames(10);
    NewUserGuideUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->HasHole());
    EXPECT_TRUE(overlay->ArrowShown());
    EXPECT_FALSE(overlay->TipShown());
    EXPECT_FALSE(overlay->ClosesOnAnyTap()) << "only the action closes it";
    // A tap in the hole reaches the element below; a tap outside it reaches neither the form nor a close.
    engine::GameObject& form =
        UIComponentExtend::GetUIForm(*UIServices::Get().ui, Highlighted)->GetGameObject();
    engine::GameObject* panel =
        form.GetTransform().Find("Panel") ? &form.GetTransform().Find("Panel")->GetGameObject() : nullptr;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Under(TopmostAt(CentreOf(*panel)), *panel));
    EXPECT_TRUE(Under(TopmostAt({2, 2}), overlay->GetGameObject())) << "the veil takes it";
    // The counter is 1, and a close counts just for the step equal to it: 3 is refused and the
    // overlay stays, while 1 is accepted and takes the counter to 2.
    EXPECT_FALSE(NewUserGuideUI::CloseGuide(3, 1, 100, false)) << "not the due step";
    EXPECT_NE(Overlay(), nullptr);
    EXPECT_TRUE(NewUserGuideUI::CloseGuide(1, 1, 100, false));
    rig.Frames(10);
    EXPECT_EQ(HomeCounter(), 2);
    EXPECT_EQ(closes.modes, std::vector<int>{GuideCloseMode::CloseByTarget});
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(Guides_NewUserGuideUI, AStepThatCannotBeShownClosesItsOverlayAndStaysDue)
{
    struct Case
    {
        const char* what;
        NewUserGuideUI::Args args;
    };
    const std::string none;
    // The values follow ShowGuide's order: step, form, two element paths, tip, place, range,
    // tap-anywhere flag. Each row spoils one thing; in the last, a range of 10 leaves one digit, 0
    // to 9, which can never stand at 12.
    const Case cases[] = {
        {"its target is not on the form",
         {1, Highlighted, std::string("Panel/Nothing"), std::string("Panel/Nothing"), std::string("s"), 1,
          100, false}},
        {"the form is not open",
         {1, 10083, std::string("Panel"), std::string("Panel"), std::string("s"), 1, 100, false}},
        {"too few arguments", {1, Highlighted, std::string("Panel")}},
        {"a path that is no text",
         {1, Highlighted, 5, std::string("Panel"), std::string("s"), 1, 100, false}},
        {"a close that is no yes or no",
         {1, Highlighted, std::string("Panel"), std::string("Panel"), std::string("s"), 1, 100, 1}},
        {"a step beyond its places",
         {12, Highlighted, std::string("Panel"), std::string("Panel"), std::string("s"), 1, 10, false}},
    };
    // Step 1 is made due first, so the rows that ask for it fail by their own defect and not for
    // being out of turn.
    ProxyManager::Get<UserProxy>()->CompleteNewUserGuide(0, 1, 100);
    for (const Case& c : cases)
    {
        // The form is opened directly with the raw list, so short or wrongly typed arguments reach
        // the overlay itself.
        UIComponentExtend::OpenUIForm(*UIServices::Get().ui, NewUserGuideUI::FormId,
                                      framework::UserData(c.args), false);
        rig.Frames(10);
        EXPECT_EQ(Overlay(), nullptr) << c.what;
        EXPECT_EQ(HomeCounter(), 1) << c.what;
    }
    EXPECT_TRUE(closes.modes.empty());
}

// The home land's tutorial as a player on level 3 meets it: the home land form shows each step in turn, the
// form's own actions end the steps that wait for them, and a restart in the middle goes on at the due step.
TEST(Guides_HomeLandTutorial, TheSixStepsLeadThroughTheHomeLandAndARestartGoesOnAtTheDueStep)
{
    // Declared outside the inner block so that it outlives both rigs; the second start reads what
    // the first one saved here.
    test::ScratchDir store;
    const auto open = [](test::StartupRig& rig) -> HomeLandDialog*
    {
        UIComponentExtend::OpenIfBuilt(UIFormType::HomeLandDialog);
        rig.Frames(40);
        return dynamic_cast<HomeLandDialog*>(
            UIComponentExtend::GetUIForm(*GameEntry::UI(), UIFormType::HomeLandDialog));
    };
    struct Shown
    {
        bool hole, arrow, tip, anyTap;
    };
    const auto expectShown = [](const char* step, Shown want)
    {
        NewUserGuideUI* overlay = Overlay();
        ASSERT_NE(overlay, nullptr) << step;
        EXPECT_EQ(overlay->HasHole(), want.hole) << step;
        EXPECT_EQ(overlay->ArrowShown(), want.arrow) << step;
        EXPECT_EQ(overlay->TipShown(), want.tip) << step;
        EXPECT_EQ(overlay->ClosesOnAnyTap(), want.anyTap) << step;
    };
    {
        test::StartupRig rig(QUINDLE_ASSET_ROOT, boosts_test::AtLevel(3), true, store.Path());
        ASSERT_TRUE(boosts_test::ReachPlaying(rig));
        ASSERT_EQ(HomeCounter(), 0);
        HomeLandDialog* home = open(rig);
        ASSERT_NE(home, nullptr);
        // The labels count from 1 and the counter from 0: step "1" is shown while the counter is
        // 0.
        expectShown("1: welcome", {false, false, true, true});
        Overlay()->OnClickClose();
        rig.Frames(10);
        EXPECT_EQ(HomeCounter(), 1);
        expectShown("2: the house's diamonds", {true, true, false, false});
        // Claiming is the form's own action for this step, so it closes the overlay and moves the
        // counter from 1 to 2 without a tap on the overlay.
        home->ClickClaimReward(HomeLandItemType::House);
        rig.Frames(10);
        EXPECT_EQ(HomeCounter(), 2);
        home->ClickClaimReward(HomeLandItemType::House);
        EXPECT_EQ(HomeCounter(), 2) << "a second claim ends nothing more";
        expectShown("3: stars", {false, false, true, true});
        // Pending saves go to the settings first and the settings to the store after, both before
        // the rig ends with this block; otherwise the second start could miss the progress.
        DataSavingHelper::Instance()->FlushAll();
        ProxyManager::Settings().Save();
    }
    // Killed at step 3: the next start shows step 3 again.
    test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, store.Path());
    // This rig gets no settings of its own, so the counter of 2 can come just from the store.
    ASSERT_TRUE(boosts_test::ReachPlaying(rig));
    EXPECT_EQ(HomeCounter(), 2);
    HomeLandDialog* home = open(rig);
    ASSERT_NE(home, nullptr);
    expectShown("3 after the restart", {false, false, true, true});
    Overlay()->OnClickClose();
    rig.Frames(60);
    ASSERT_TRUE(home->BottomBarContain && home->BottomBarContain->ActiveSelf())
        << "the bar shows from step 4";
    expectShown("4: an upgrade", {true, true, false, false});
    ProxyManager::Get<UserProxy>()->SetStar(10);
    home->ClickUpgradeCell(HomeLandItemType::House);
    rig.Frames(10);
    EXPECT_EQ(HomeCounter(), 4);
    expectShown("5: play for stars", {false, false, true, true});
    Overlay()->OnClickClose();
    rig.Frames(10);
    EXPECT_EQ(HomeCounter(), 5);
    ASSERT_TRUE(home->PlayBtn && home->PlayBtn->GetGameObject().ActiveSelf());
    // Steps 2 to 5 followed on their own; this one is asked for, once the play button is active to
    // be its target.
    NewUserGuideUI::ShowHomelandGuide6();
    rig.Frames(10);
    expectShown("6: the play button", {true, true, false, false});
    home->ClickPlayBackBtn();
    rig.Frames(10);
    EXPECT_EQ(HomeCounter(), 6);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(NewUserGuideUI::CloseGuide(5, 1, 100, false)) << "the tutorial is over";
}

// Spending the last video ticket explains the tickets once per install; running out again shows nothing.
TEST(Guides_VideoTicketGuide, TheLastTicketSpentOpensTheDialogOnce)
{
    test::StartupRig rig(QUINDLE_ASSET_ROOT, boosts_test::AtLevel(2));
    ASSERT_TRUE(boosts_test::ReachPlaying(rig));
    UserProxy& user = *ProxyManager::Get<UserProxy>();
    const auto dialogOpen = []
    { return UIComponentExtend::HasUIForm(*GameEntry::UI(), VideoTicketGuideDialog::FormId); };
    // Adding 1 minus the balance leaves exactly one ticket whatever the start: 3 gets -2, 0 gets
    // 1.
    user.AddVideoTicket(1 - user.VideoTicket(), VideoTicketTransferType::Store);
    rig.Frames(10);
    EXPECT_FALSE(dialogOpen()) << "a ticket is left";
    user.AddVideoTicket(-1, VideoTicketTransferType::SignIn);
    ASSERT_TRUE(rig.RunUntil(dialogOpen, 60));
    // The dialog must be gone before the second round, or the last check would still find the
    // first one.
    UIComponentExtend::CloseIfOpen(VideoTicketGuideDialog::FormId);
    rig.Frames(30);
    user.AddVideoTicket(1, VideoTicketTransferType::Store);
    user.AddVideoTicket(-1, VideoTicketTransferType::SignIn);
    rig.Frames(30);
    EXPECT_FALSE(dialogOpen()) << "once per install";
}
