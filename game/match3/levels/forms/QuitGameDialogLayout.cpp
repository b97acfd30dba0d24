// The level-quit dialog's layout: the life that leaving costs, the warning, and the quit and play-on buttons.
#include "game/match3/levels/forms/QuitGameDialog.h"

#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the panel and ties its three buttons to the component's handlers. Quit alone leads to
// ConfirmBlock; the close and continue buttons both end in CloseAndHideSettings.
void QuitGameDialog::BuildLayout(GameObject& root)
{
    root.SetName("QuitGameDialog");
    auto& dialog = root.AddComponent<QuitGameDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {920, 820}, TextId{50112});
    // The listeners outlive this function, so each holds its own copy of this reference and tests
    // it before the call.
    const Ref<QuitGameDialog> self(&dialog);
    B::CloseButton(panel, "CloseButton")
        .onClick.AddListener(
            [self]
            {
                if (self) self->OnCloseBtnClick();
            });
    // The box's radius of 110 is half its side of 220, which rounds it into a full circle. Change
    // the two together.
    engine::ui::Graphic& heart = B::Art(panel, "Life", "heart", B::Top, {0, -140}, {220, 220},
                                        [](RoundedBox& box)
                                        {
                                            box.color = Color::FromBytes(255, 110, 140);
                                            box.bottomColor = Color::FromBytes(220, 40, 80);
                                            box.radius = 110;
                                            box.borderWidth = 8;
                                            box.borderColor = Color::white();
                                        });
    heart.raycastTarget = false;
    // The mark is a child of the heart, so it moves with it. Its text is fixed and does not follow
    // the dialog's data.
    B::Title(heart.GetGameObject(), "Minus", LabelText::Mark("-1"), 84, B::Centre, {0, 8}, {220, 220},
             Color::FromBytes(140, 10, 40, 230));
    B::Label(panel, "Message", TextId{50113}, 46, FormStyle::Ink, TextAnchor::MiddleCenter, B::Centre,
             {0, -60}, {800, 160});
    B::Button(panel, "QuitButton", TextId{50114}, B::Bottom, {-200, 70}, {340, 140}, FormStyle::Red)
        .onClick.AddListener(
            [self]
            {
                if (self) self->OnConfirmBtnClick();
            });
    // With widths of 340 at x = -200 and 200, the buttons end at -30 and start at 30, leaving 60
    // between them.
    B::Button(panel, "ContinueButton", TextId{50115}, B::Bottom, {200, 70}, {340, 140}, FormStyle::Green)
        .onClick.AddListener(
            [self]
            {
                if (self) self->OnContinueBtnClick();
            });
}

} // namespace Quindle
