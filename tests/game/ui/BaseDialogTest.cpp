// Dialogs: the opening and closing scale sampled frame by frame, the mask, scroll views during the first
// opening, and a dialog's place while an advert banner shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/BannerClearance.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/SelectionDialogUI.h"

using namespace Quindle;
using engine::GameObject;

namespace
{
// A scroll view that scrolls on one axis.
engine::ui::ScrollRect& ScrollView(GameObject& parent, const char* name, bool vertical)
{
    GameObject* go = engine::ui::CreateUIObject(name, &parent.GetTransform());
    auto& view = go->AddComponent<engine::ui::ScrollRect>();
    // Exactly one axis ends up on, so "Rows" starts as vertical only and "Tabs" as horizontal
    // only. The first-opening test relies on the two differing: it can then tell an axis that was
    // given back from one that was merely switched on.
    view.vertical = vertical;
    view.horizontal = !vertical;
    view.content = &engine::ui::RectOf(engine::ui::CreateUIObject("Content", &go->GetTransform()));
    return view;
}
// Adds nothing to BaseDialog. The template gives it a panel and two scroll views but no mask, so
// it also covers the dialog that has nothing to fade.
struct ListDialog : BaseDialog
{
};

// The same string registers the template and later opens, finds and queries the form, so the tests
// share this one constant.
const std::string kListDialog = "Assets/Test/UI/ListDialog#19002.prefab";

class Game_BaseDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::ui::RegisterUITemplate(kListDialog,
                                       [](GameObject& root)
                                       {
                                           auto& dialog = root.AddComponent<ListDialog>();
                                           GameObject* panel =
                                               engine::ui::CreateUIObject("Panel", &root.GetTransform());
                                           // PanelScale reads through this pointer without a null
                                           // check, so the builder has to set it.
                                           dialog.panel = &panel->GetTransform();
                                           ScrollView(*panel, "Rows", true);
                                           ScrollView(*panel, "Tabs", false);
                                       });
        rig.Frame();
    }
    test::FormTestRig rig;
};

// Reads x alone and lets it stand for the whole scale.
float PanelScale(BaseDialog& dialog)
{
    return dialog.panel->GetLocalScale().x;
}
} // namespace

TEST_F(Game_BaseDialog, ScalesInOverHalfASecondWithBackOutAndOutOverThreeTenthsWithBackIn)
{
    bool yes = false;
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::SelectionDialog,
                                  framework::UserData(SelectionDialogData::Create(
                                      "Sell it?", "Sell", "Keep", nullptr, [&] { yes = true; }, nullptr)));
    auto* dialog = rig.Form<SelectionDialogUI>(UIFormType::SelectionDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->desText->text, "Sell it?");
    EXPECT_EQ(dialog->yesText->text, "Sell");
    // The rig finishes loads within the call, so the dialog already exists here, before any frame
    // has run. Scale 0 and a clear mask at this point mean that no frame can show it at full size
    // first.
    EXPECT_FLOAT_EQ(PanelScale(*dialog), 0);
    EXPECT_FLOAT_EQ(dialog->maskBg->color.a, 0);
    float peak = 0;
    const int openFrames = 30; // 0.5 s at 60 frames a second
    // The loop runs two frames longer than this to see that the panel holds still at the end.
    // Frame 15 gives t = 15 / 60 / 0.5 = 0.5, while frame 31 would give 1.03 and is clamped to 1.
    for (int k = 1; k <= openFrames + 2; ++k)
    {
        rig.Frame();
        const float t = std::min(1.0f, static_cast<float>(k / 60.0 / 0.5));
        EXPECT_NEAR(PanelScale(*dialog), engine::Easing::Evaluate(engine::Ease::OutBack, t), 2e-3)
            << "frame " << k;
        peak = std::max(peak, PanelScale(*dialog));
    }
    EXPECT_GT(peak, 1.05f); // it overshoots before it settles
    EXPECT_FLOAT_EQ(PanelScale(*dialog), 1);
    EXPECT_NEAR(dialog->maskBg->color.a, BaseDialog::MaskedAlpha, 1e-5);

    // The answer's callback runs within this call: `yes` is checked before another frame passes,
    // while the closing animation has yet to play.
    dialog->OnClickYes();
    EXPECT_TRUE(yes);
    // 0.3 s is 18 frames, so frame 17 (t = 0.94) is the last one before the end, and the form must
    // still be registered then. The two frames after the loop pass the end, and the form has to be
    // gone by the second.
    for (int k = 1; k <= 17; ++k)
    {
        rig.Frame();
        const float t = static_cast<float>(k / 60.0 / 0.3);
        EXPECT_NEAR(PanelScale(*dialog), 1 - engine::Easing::Evaluate(engine::Ease::InBack, t), 2e-3)
            << "frame " << k;
        EXPECT_TRUE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::SelectionDialog)) << "frame " << k;
    }
    rig.Frame();
    rig.Frame();
    EXPECT_FALSE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::SelectionDialog));
}

TEST_F(Game_BaseDialog, AnOpeningDuringTheClosingAnimationStartsOverAndTheOldCloseNeverLands)
{
    rig.ui.OpenUIForm(kListDialog, "Dialog-0");
    rig.Frames(40);
    auto* dialog = dynamic_cast<ListDialog*>(rig.ui.GetUIForm(kListDialog));
    ASSERT_NE(dialog, nullptr);
    dialog->Close();
    // Five of the 18 closing frames, so the animation is cut off well before it would close the
    // form itself.
    rig.Frames(5);
    // Closed at once meanwhile (a scene switch closes everything) and opened again at once.
    rig.ui.CloseUIForm(*dialog);
    rig.Frame();
    rig.ui.OpenUIForm(kListDialog, "Dialog-0");
    // `dialog` comes from the first opening, so the test counts on the second one reusing the same
    // object. Scale 0 shows that the opening starts from the beginning and not from where the
    // closing stopped.
    EXPECT_FLOAT_EQ(PanelScale(*dialog), 0);
    // Long enough for the 30 opening frames and for the 13 that the old closing had left. Had that
    // closing still been running, the form would be gone by now or its scale would be off 1.
    rig.Frames(40);
    EXPECT_TRUE(rig.ui.HasUIForm(kListDialog));
    EXPECT_FLOAT_EQ(PanelScale(*dialog), 1);
}

TEST_F(Game_BaseDialog, ScrollViewsStayStillOnlyDuringTheFirstOpening)
{
    rig.ui.OpenUIForm(kListDialog, "Dialog-0");
    auto* dialog = dynamic_cast<ListDialog*>(rig.ui.GetUIForm(kListDialog));
    ASSERT_NE(dialog, nullptr);
    auto* rows = dialog->panel->Find("Rows")->GetGameObject().GetComponent<engine::ui::ScrollRect>();
    auto* tabs = dialog->panel->Find("Tabs")->GetGameObject().GetComponent<engine::ui::ScrollRect>();
    EXPECT_EQ(dialog->ScrollRects().size(), 2u);
    // 29 frames stop one short of the 30 that the opening takes, so both axes of both views must
    // be off in each of them.
    for (int k = 0; k < 29; ++k)
    {
        rig.Frame();
        EXPECT_FALSE(rows->vertical || rows->horizontal || tabs->vertical || tabs->horizontal)
            << "frame " << k;
    }
    // Frame 31 is past the end of the opening. Each view gets back its own axis, not both, and the
    // dialog's list of views goes from two entries to none.
    rig.Frames(2);
    EXPECT_TRUE(rows->vertical);
    EXPECT_FALSE(rows->horizontal);
    EXPECT_FALSE(tabs->vertical);
    EXPECT_TRUE(tabs->horizontal);
    EXPECT_TRUE(dialog->ScrollRects().empty());

    // Later openings leave the scroll views as they are.
    rig.ui.CloseUIForm(*dialog);
    rig.Frame();
    // Changed between two openings on purpose: if the second opening locked the views and restored
    // them again, `horizontal` would come back as true.
    tabs->horizontal = false;
    rig.ui.OpenUIForm(kListDialog, "Dialog-0");
    rig.Frames(40);
    EXPECT_TRUE(rows->vertical);
    EXPECT_FALSE(tabs->horizontal);
    // No mask: the mask alpha stays at its default and nothing fades.
    EXPECT_FLOAT_EQ(dialog->MaskAlpha(), BaseDialog::DefaultMaskAlpha);
}

TEST_F(Game_BaseDialog, WhileABannerShowsTheDialogStandsAboveItAndItsMaskShadesTheWholeScreen)
{
    const float banner = 120; // screen pixels
    // The lambda holds its own copy of the height, so the source does not depend on this local
    // variable. It is set before the dialog opens and taken away further down while the dialog is
    // still open.
    BannerClearance::SetSource([banner] { return banner; });
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::SelectionDialog,
                                  framework::UserData(SelectionDialogData::Create(
                                      "Sell it?", "Sell", "Keep", nullptr, nullptr, nullptr)));
    rig.Frames(40);
    auto* dialog = rig.Form<SelectionDialogUI>(UIFormType::SelectionDialog);
    ASSERT_NE(dialog, nullptr);
    // The mask reaches a hair past every edge of the screen, so that no pixel column is left unshaded
    // where the canvas's scale is not exact.
    const auto coversTheScreen = [&](const char* size)
    {
        SCOPED_TRACE(size);
        // Corner 0 is the lower left and corner 2 the upper right, in screen pixels with y growing
        // upwards.
        const auto mask = engine::ui::RectOf(&dialog->maskBg->GetGameObject()).GetWorldCorners();
        // Read anew at each call, because the last call comes after the screen has changed size.
        const float w = static_cast<float>(engine::Screen::Width()),
                    h = static_cast<float>(engine::Screen::Height());
        EXPECT_LT(mask[0].x, 0);
        EXPECT_LT(mask[0].y, 0);
        EXPECT_GT(mask[2].x, w);
        EXPECT_GT(mask[2].y, h);
        EXPECT_GE(mask[0].x, -CoverBannerStrip::ScreenBleed) << "a bleed, not a box of its own size";
    };
    const auto form = engine::ui::RectOf(&dialog->GetGameObject()).GetWorldCorners();
    EXPECT_NEAR(form[0].y, banner, 0.5f) << "the form's foot stands on the banner";
    coversTheScreen("with a banner");
    // Without a banner both reach the foot.
    BannerClearance::SetSource(nullptr);
    // The dialog is not opened again: it has to notice within two frames that the banner has gone
    // and move its foot from 120 back to 0.
    rig.Frames(2);
    EXPECT_NEAR(engine::ui::RectOf(&dialog->GetGameObject()).GetWorldCorners()[0].y, 0, 0.5f);
    coversTheScreen("without a banner");
    // A third of the reference size: the canvas's scale is a hair off a third.
    engine::Screen::SetSize(360, 640);
    rig.Frames(2);
    coversTheScreen("360x640");
}
