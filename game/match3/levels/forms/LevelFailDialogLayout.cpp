// The fail dialog's layout: a broken heart, what failing means, Again and the close cross.
#include "game/match3/levels/forms/LevelFailDialog.h"

#include "game/ui/forms/LevelFormLayout.h"

namespace Pombrel::Game::Common
{

using namespace LevelFormLayout;

// Builds the fail dialog's controls under the given root, binds the two buttons and stores the
// references that the entrance hides and animates.
void LevelFailDialog::BuildLayout(GameObject& root)
{
    root.SetName("LevelFailDialog");
    auto& dialog = root.AddComponent<LevelFailDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {900, 900}, Quindle::TextId{59035});
    // The entrance darkens this backing from clear to 0.7 alpha while the panel drops.
    dialog.panelImage = dialog.maskBg;
    engine::ui::Button& close = B::CloseButton(panel, "CloseButton");
    Bind(close, dialog, &LevelFailDialog::OnClickCloseBtn);
    dialog.closeBtn = &close.GetGameObject();
    engine::ui::Graphic& heart =
        B::Art(panel, "Icon", "heart", {0.5f, 1}, {0, -170}, {280, 280},
               [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(240, 70, 110); });
    // The heart is a picture only and must not catch presses.
    heart.raycastTarget = false;
    // The transform is kept because the entrance scales the heart up from zero.
    dialog.icon = &heart.GetTransform();
    dialog.describe = &B::Label(panel, "Describe", Quindle::TextId{59036}, 46, Quindle::FormStyle::Ink,
                                TextAnchor::MiddleCenter, B::Centre, {0, -115}, {760, 150});
    engine::ui::Button& again = B::Button(panel, "PlayButton", Quindle::TextId{59034}, B::Bottom, {0, 90},
                                          {480, 160}, Quindle::FormStyle::Green);
    Bind(again, dialog, &LevelFailDialog::OnClickAgainBtn);
    // The object itself is kept, since the entrance switches the button off and on as well as
    // scaling it.
    dialog.playBtn = &again.GetGameObject();
}

} // namespace Pombrel::Game::Common
