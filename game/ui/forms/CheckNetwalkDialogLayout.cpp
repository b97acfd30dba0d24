// The no-network dialog's layout: a warning sign, the message and the retry button.
#include "game/ui/forms/CheckNetwalkDialog.h"

#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the dialog's template on the panel that B::DialogBase makes, with the sign, the message
// and the button as its children. The button goes into btnTry, through which OnInit later attaches
// the closing action.
void CheckNetwalkDialog::BuildLayout(GameObject& root)
{
    root.SetName("CheckNetwork");
    auto& dialog = root.AddComponent<CheckNetwalkDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {920, 820}, TextId{50013});
    RoundedBox& sign = B::Box(panel, "Sign", B::Top, {0, -150}, {220, 220}, Color::FromBytes(255, 120, 100),
                              Color::FromBytes(220, 60, 50), 110);
    sign.borderWidth = 9;
    sign.borderColor = Color::white();
    sign.raycastTarget = false;
    // The mark is a child of the sign and has the same 220 by 220 size, so it moves with the sign.
    B::Title(sign.GetGameObject(), "Mark", LabelText::Mark("!"), 150, B::Centre, {0, 6}, {220, 220},
             Color::FromBytes(140, 20, 20, 230));
    B::Label(panel, "Message", TextId{50014}, 44, FormStyle::Ink, TextAnchor::MiddleCenter, B::Centre,
             {0, -70}, {800, 200});
    // OnInit adds its listener only when this link is set.
    dialog.btnTry =
        &B::Button(panel, "TryButton", TextId{50015}, B::Bottom, {0, 70}, {480, 140}, FormStyle::Blue);
}

} // namespace Quindle
