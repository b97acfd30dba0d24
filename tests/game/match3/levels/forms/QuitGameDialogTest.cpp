// The level-quit dialog: confirming runs the scene's quit once, continuing or closing hides the settings
// page.
#include <gtest/gtest.h>

#include "engine/ui/UIFactory.h"
#include "game/match3/levels/forms/QuitGameDialog.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/UIComponentExtend.h"

using namespace Quindle;
using engine::GameObject;

namespace
{
class Game_QuitGameDialog : public ::testing::Test
{
protected:
    void SetUp() override { rig.Frame(); }
    test::FormTestRig rig;
};
} // namespace

TEST_F(Game_QuitGameDialog, ConfirmingTheQuitDialogQuitsOnceAndContinuingHidesTheSettingsPage)
{
    int quits = 0;
    QuitGameDialogData data;
    data.levelNum = 12;
    // The lambda holds a reference to the local counter, and the same data opens the dialog a
    // second time below, so one count covers both halves of the test.
    data.ConfirmBlock = [&] { ++quits; };
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::QuitGameDialog, framework::UserData(data));
    rig.Frames(31);
    auto* dialog = rig.Form<QuitGameDialog>(UIFormType::QuitGameDialog);
    // Stops the test here on null, since the next lines dereference the pointer.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Data()->levelNum, 12);
    dialog->OnConfirmBtnClick();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::QuitGameDialog));
    rig.Frame();

    // The page is never passed to the dialog; its object name is the only link the test sets up.
    GameObject* settings = engine::ui::CreateUIObject("SettingPage");
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::QuitGameDialog, framework::UserData(data));
    // Looked up afresh, as the earlier pointer belongs to the dialog that confirming closed.
    rig.Form<QuitGameDialog>(UIFormType::QuitGameDialog)->OnContinueBtnClick();
    EXPECT_FALSE(settings->ActiveSelf());
    // Still 1 from the confirm above; had continuing run the callback too, it would be 2.
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::QuitGameDialog));
}
