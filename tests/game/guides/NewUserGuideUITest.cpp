// The tutorial overlay over another form: a step shown with its hole, arrow and tip, its close by a tap
// anywhere or by the step's own action, the packed counter it advances, and the steps that cannot be shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../startup/StartupRig.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/economy/UserProxy.h"
#include "game/guides/newuser/GuideType.h"
#include "game/guides/newuser/NewUserGuideUI.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/GameManager.h"
#include "game/world/agents/boss/Boss.h"

using namespace Quindle;

namespace
{

constexpr int Highlighted = 10001; // the settings screen stands in for the form a tutorial lies over

struct Closes
{
    std::vector<int> modes;
    void OnChanged(const EventArgList& args) { modes.push_back(args[0].AsInt()); }
};

NewUserGuideUI* Overlay()
{
    framework::UIManager* ui = UIServices::Get().ui;
    return ui ? dynamic_cast<NewUserGuideUI*>(UIComponentExtend::GetUIForm(*ui, NewUserGuideUI::FormId))
              : nullptr;
}

int HomeCounter()
{
    return ProxyManager::GetUserProxy()->userModel().newUserGuideStatus % 100;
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
    NewUserGuideUI::ShowGuide(0, Highlighted, "", "", "homeland_guide_1", 1, 100, true);
    rig.Frames(10);
    NewUserGuideUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(NewUserGuideUI::IsShowing());
    EXPECT_FALSE(overlay->HasHole()) << "no focus: the whole screen dark";
    EXPECT_FALSE(overlay->ArrowShown());
    EXPECT_TRUE(overlay->TipShown());
    EXPECT_TRUE(overlay->ClosesOnAnyTap());
    overlay->OnClickClose();
    rig.Frames(10);
    EXPECT_EQ(HomeCounter(), 1);
    EXPECT_EQ(closes.modes, std::vector<int>{GuideCloseMode::CloseByAnyWhere});
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(NewUserGuideUI::IsShowing());
    EXPECT_FALSE(NewUserGuideUI::CloseGuide(0, 1, 100, true)) << "a step already done";
    EXPECT_EQ(HomeCounter(), 1);
}

TEST_F(Guides_NewUserGuideUI, AStepOnAnElementCutsItsHoleAndIsClosedByItsAction)
{
    ProxyManager::GetUserProxy()->CompleteNewUserGuide(0, 1, 100);
    NewUserGuideUI::ShowGuide(1, Highlighted, "Panel", "Panel", "homeland_guide_2", 1, 100, false);
    rig.Frames(10);
    NewUserGuideUI* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->HasHole());
    EXPECT_TRUE(overlay->ArrowShown());
    EXPECT_FALSE(overlay->TipShown());
    EXPECT_FALSE(overlay->ClosesOnAnyTap()) << "only the action closes it";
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
    ProxyManager::GetUserProxy()->CompleteNewUserGuide(0, 1, 100);
    for (const Case& c : cases)
    {
        UIComponentExtend::OpenUIForm(*UIServices::Get().ui, NewUserGuideUI::FormId,
                                      framework::UserData(c.args), false);
        rig.Frames(10);
        EXPECT_EQ(Overlay(), nullptr) << c.what;
        EXPECT_EQ(HomeCounter(), 1) << c.what;
    }
    EXPECT_TRUE(closes.modes.empty());
}
