// The two-choice dialog's layout: an icon in a halo, the question, and the no and yes buttons.
#include "game/ui/forms/SelectionDialogUI.h"

#include "engine/ui/Image.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the two-choice dialog on the shared dialog base: a halo with an icon, a description and
// two buttons. The parts that OnOpen fills are linked to the component, and the buttons are wired
// to its click handlers.
void SelectionDialogUI::BuildLayout(GameObject& root)
{
    root.SetName("SelectionDialog");
    auto& dialog = root.AddComponent<SelectionDialogUI>();
    GameObject& panel = B::DialogBase(root, dialog, {920, 900}, TextId{50010});
    // The rounding of 125 is half the side of 250, which makes the box a circle.
    RoundedBox& halo = B::Box(panel, "IconBack", B::Top, {0, -150}, {250, 250},
                              Color::FromBytes(255, 226, 160), Color::FromBytes(255, 200, 110), 125);
    halo.raycastTarget = false;
    GameObject& icon = B::Child(halo.GetGameObject(), "Icon");
    B::Place(icon, B::Centre, {0, 0}, {200, 200});
    auto& image = icon.AddComponent<engine::ui::Image>();
    image.preserveAspect = true;
    image.color = Color(1, 1, 1, 1);
    image.raycastTarget = false;
    dialog.iconImage = &image;
    // Left without text here because OnOpen writes the question from the record.
    engine::ui::Text& des = B::Label(panel, "Description", LabelText::None(), 46, FormStyle::Ink,
                                     TextAnchor::MiddleCenter, B::Centre, {0, -60}, {780, 220});
    dialog.desText = &des;
    // The listeners hold a Ref and test it before use, so a click does nothing once the dialog is
    // gone.
    const Ref<SelectionDialogUI> self(&dialog);
    engine::ui::Text* noLabel = nullptr;
    engine::ui::Text* yesLabel = nullptr;
    B::Button(panel, "NoButton", TextId{50011}, B::Bottom, {-200, 70}, {340, 140}, FormStyle::Red, &noLabel)
        .onClick.AddListener(
            [self]
            {
                if (self) self->OnClickNo();
            });
    B::Button(panel, "YesButton", TextId{50012}, B::Bottom, {200, 70}, {340, 140}, FormStyle::Green,
              &yesLabel)
        .onClick.AddListener(
            [self]
            {
                if (self) self->OnClickYes();
            });
    // The buttons' own captions are linked so that OnOpen can replace the default table texts with
    // the record's.
    dialog.noText = noLabel;
    dialog.yesText = yesLabel;
}

} // namespace Quindle
