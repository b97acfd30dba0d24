// The shared dialog forms: the confirm dialog and the no-network dialog.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Template.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/CheckNetwalkDialog.h"
#include "game/ui/forms/UICommonDialog.h"

using namespace Quindle;
using engine::GameObject;

namespace
{
// Opens the confirm dialog and the no-network dialog through a form test rig, works their buttons
// from code and checks which forms are open afterwards. The fixture registers a hand-built
// template, so the first test can open the confirm dialog by asset name and read its labels. The
// second test supplies its own level and online state and steps frames to follow the other dialog
// as it closes and returns.
const std::string kCommonDialog = "Assets/Test/UI/CommonDialog#19003.prefab";

class Game_DialogForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::ui::RegisterUITemplate(
            kCommonDialog,
            [](GameObject& root)
            {
                auto& dialog = root.AddComponent<UICommonDialog>();
                dialog.m_ContextText = &engine::ui::CreateUIObject("Context", &root.GetTransform())
                                            ->AddComponent<engine::ui::Text>();
                dialog.m_ConfirmText = &engine::ui::CreateUIObject("Confirm", &root.GetTransform())
                                            ->AddComponent<engine::ui::Text>();
                // The cancel label is a child of the cancel object, so hiding m_CancelGo hides the
                // text with it.
                GameObject* cancel = engine::ui::CreateUIObject("Cancel", &root.GetTransform());
                dialog.m_CancelGo = cancel;
                dialog.m_CancelText = &engine::ui::CreateUIObject("Text", &cancel->GetTransform())
                                           ->AddComponent<engine::ui::Text>();
            });
        rig.Frame();
    }
    test::FormTestRig rig;
};
} // namespace

TEST_F(Game_DialogForms, TheConfirmDialogRunsItsActionOnceAndShowsCancelOnlyWithACancelAction)
{
    int confirmed = 0;
    rig.ui.OpenUIForm(kCommonDialog, "Dialog-0", 50, false,
                      framework::UserData(CommonDialogData::Create(
                          "Spend 5 diamonds?", "Spend", [&] { ++confirmed; }, "No", nullptr)));
    auto* dialog = dynamic_cast<UICommonDialog*>(rig.ui.GetUIForm(kCommonDialog));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_ContextText->text, "Spend 5 diamonds?");
    EXPECT_EQ(dialog->m_ConfirmText->text, "Spend");
    // Visibility follows the action, not the label: "No" was passed, but with a null action the
    // button stays hidden.
    EXPECT_FALSE(dialog->m_CancelGo->ActiveSelf());
    dialog->OnConfirm();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(rig.ui.HasUIForm(kCommonDialog));
    // The dialog lets go of its data as it closes.
    EXPECT_EQ(dialog->DialogData(), nullptr);
    rig.Frame();

    int cancelled = 0;
    rig.ui.OpenUIForm(kCommonDialog, "Dialog-0", 50, false,
                      framework::UserData(
                          CommonDialogData::Create("Leave?", "Yes", nullptr, "Stay", [&] { ++cancelled; })));
    // The pointer from the first opening is read again without a new lookup, so this relies on the
    // closed instance being used for the second opening.
    EXPECT_TRUE(dialog->m_CancelGo->ActiveSelf());
    EXPECT_EQ(dialog->m_CancelText->text, "Stay");
    dialog->OnCancel();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 1);
    rig.Frame();

    // Without data it closes at once.
    rig.ui.OpenUIForm(kCommonDialog, "Dialog-0");
    EXPECT_FALSE(rig.ui.HasUIForm(kCommonDialog));
}

TEST_F(Game_DialogForms, TheNoNetworkDialogComesBackWhileOfflineFromLevelTwoOn)
{
    int level = 1;
    bool online = false;
    // Both sources read this test's locals by reference, so changing level or online below changes
    // what the dialog sees at once.
    CheckNetwalkDialog::SetSources([&] { return level; }, [&] { return online; });
    CheckNetwalkDialog::CheckNetwork();
    EXPECT_FALSE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::CheckNetwork));
    level = 2;
    CheckNetwalkDialog::CheckNetwork();
    ASSERT_TRUE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::CheckNetwork));
    rig.Frames(31);
    auto* dialog = rig.Form<CheckNetwalkDialog>(UIFormType::CheckNetwork);
    dialog->btnTry->Press();
    rig.Frames(19); // the closing animation
    EXPECT_FALSE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::CheckNetwork));
    rig.Frames(6); // 0.1 s later
    // Still offline, so it returns without another CheckNetwork call from here.
    EXPECT_TRUE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::CheckNetwork));
    online = true;
    rig.Frames(31);
    rig.Form<CheckNetwalkDialog>(UIFormType::CheckNetwork)->btnTry->Press();
    // Offline, the dialog was back within 19 + 6 = 25 frames of the press, so 40 frames would show
    // an unwanted return.
    rig.Frames(40);
    EXPECT_FALSE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::CheckNetwork));
    // The sources are static and refer to locals, so they must not outlive this test.
    CheckNetwalkDialog::SetSources(nullptr, nullptr);
}
