// The video tickets' introduction: a ticket on its glow, what a ticket does, the two given, and the button.
#include "game/core/StringTool.h"
#include "game/meta/rewards/RewardTexts.h"
#include "game/meta/tickets/TicketTexts.h"
#include "game/meta/tickets/VideoTicketDialog.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

// Builds the dialog's objects under root and stores both buttons in the component. The component
// is added first because DialogBase takes it. OnInit binds the clicks through closeBtn and
// collectBtn, so a button not stored here would do nothing when pressed.
void VideoTicketDialog::BuildLayout(GameObject& root)
{
    root.SetName("VideoTicketDialog");
    auto& dialog = root.AddComponent<VideoTicketDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 1060}, TicketTexts::Title);
    dialog.closeBtn = &B::CloseButton(panel, "CloseButton");
    Prize(panel, "ticket", {0, 230}, 240, Color::FromBytes(255, 120, 150));
    engine::ui::Text& about = B::Label(panel, "About", TicketTexts::About, 40, FormStyle::Ink,
                                       TextAnchor::MiddleCenter, B::Centre, {0, 10}, {760, 150}, true);
    about.resizeTextForBestFit = true;
    engine::ui::Text& gift = Amount(panel, "Gift", "ticket", {0, -150}, 64);
    // Written from GiftTickets, the constant that Leave also passes to Rewards::Give, so the
    // number shown and the number given change together; 2 reads as x2.
    gift.SetText(StringTool::Prefixed("x", std::to_string(GiftTickets)));
    B::Label(panel, "FirstTwo", TicketTexts::FirstTwo, 34, FormStyle::Ink, TextAnchor::MiddleCenter,
             B::Bottom, {0, 270}, {760, 60}, true);
    dialog.collectBtn = &B::Button(panel, "CollectButton", RewardTexts::Collect, B::Bottom, {0, 110},
                                   {440, 140}, FormStyle::Green);
}

} // namespace Quindle
