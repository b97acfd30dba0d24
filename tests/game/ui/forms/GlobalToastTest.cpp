// The toast: 1.5 s of real time whatever the game's time scale, a fresh timer per opening, opened by text.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/MessageManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/GlobalToast.h"

using namespace Quindle;

namespace
{
class Game_GlobalToast : public ::testing::Test
{
protected:
    void SetUp() override { rig.Frame(); }
    int OpenToasts() { return static_cast<int>(rig.ui.GetUIForms(*UIAssets::AssetNameOf(10004)).size()); }
    test::FormTestRig rig;
};
} // namespace

TEST_F(Game_GlobalToast, ClosesAfterOneAndAHalfSecondsOfRealTimeWhileTheGameStandsStill)
{
    engine::Time::SetTimeScale(0);
    const double gameTime = engine::Time::TimeSinceStart();
    MessageManager::Instance().Toast("Not enough cash.");
    auto* toast = dynamic_cast<GlobalToast*>(UIComponentExtend::GetUIForm(rig.ui, UIFormType::GlobalToast));
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->textLab->text, "Not enough cash.");
    rig.Frames(87); // 1.45 s
    EXPECT_EQ(OpenToasts(), 1);
    rig.Frames(4); // 1.517 s
    EXPECT_EQ(OpenToasts(), 0);
    EXPECT_DOUBLE_EQ(engine::Time::TimeSinceStart(), gameTime); // no game time passed
}

TEST_F(Game_GlobalToast, EveryOpeningHasItsOwnTimer)
{
    MessageManager::Instance().Toast("first");
    rig.Frames(60);
    MessageManager::Instance().Toast("second");
    EXPECT_EQ(OpenToasts(), 2);
    rig.Frames(31);
    ASSERT_EQ(OpenToasts(), 1);
    auto* toast = dynamic_cast<GlobalToast*>(UIComponentExtend::GetUIForm(rig.ui, UIFormType::GlobalToast));
    EXPECT_EQ(toast->textLab->text, "second");
    rig.Frames(60);
    EXPECT_EQ(OpenToasts(), 0);
}

TEST_F(Game_GlobalToast, AToastClosedEarlyIsNotClosedByItsOldTimerWhenItShowsAgain)
{
    MessageManager::Instance().Toast("first");
    rig.Frames(60); // 1 s
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::GlobalToast);
    rig.Frame(); // back in the pool
    MessageManager::Instance().Toast("again");
    rig.Frames(60); // the first timer would have fired half a second ago
    EXPECT_EQ(OpenToasts(), 1);
    rig.Frames(31);
    EXPECT_EQ(OpenToasts(), 0);
}
