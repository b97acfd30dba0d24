// The video tickets' first-time dialog.
#include "game/guides/newuser/VideoTicketGuideDialog.h"

#include "engine/core/GameObject.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

// Builds a fixed dialog whose corner button and OK button run the same handler, so either way out
// just closes the form.
void VideoTicketGuideDialog::BuildLayout(GameObject& root)
{
    root.SetName("VideoTicketGuideDialog");
    auto& dialog = root.AddComponent<VideoTicketGuideDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {900, 760}, TextId{59603});
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &VideoTicketGuideDialog::ClickClose);
    B::Picture(panel, "Ticket", "ticket", B::Top, {0, -210}, {220, 220});
    B::Label(panel, "Text", TextId{59604}, 44, FormStyle::Ink, TextAnchor::MiddleCenter, B::Centre, {0, -120},
             {780, 260});
    Bind(B::Button(panel, "OkButton", TextId{59605}, B::Bottom, {0, 70}, {400, 140}, FormStyle::Green),
         dialog, &VideoTicketGuideDialog::ClickClose);
}

void VideoTicketGuideDialog::OnOpen(const framework::UserData& userData)
{
    // The payload is optional: without one, UserData keeps the value it had and the dialog opens
    // all the same. It is stored before the base class opens the dialog.
    if (const auto* data = std::any_cast<Data>(&userData)) UserData = *data;
    BaseDialog::OnOpen(userData);
}

void VideoTicketGuideDialog::ClickClose()
{
    Close();
}

} // namespace Quindle
