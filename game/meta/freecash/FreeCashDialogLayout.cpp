// The free cash dialog's layout: the cash box, the amount, a line on what the advert gives, the advert button
// and the close.
#include "game/meta/freecash/FreeCashDialog.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

void FreeCashDialog::BuildLayout(GameObject& root)
{
    root.SetName("FreeCashDialog");
    auto& dialog = root.AddComponent<FreeCashDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 1040}, TextId{57101});
    engine::ui::Button& close = B::CloseButton(panel, "CloseButton");
    Bind(close, dialog, &FreeCashDialog::OnClickClose);
    Prize(panel, "cash_box", {0, 200}, 300, Color::FromBytes(90, 190, 90));
    dialog.cashText = &Amount(panel, "Amount", "cash", {0, -30});
    B::Label(panel, "Note", TextId{57102}, 36, FormStyle::Ink, engine::ui::TextAnchor::MiddleCenter,
             B::Centre, {0, -160}, {760, 110});
    dialog.adButton = &RewardButton(panel, "AdButton", B::Bottom, {0, 100}, {520, 140});
}

} // namespace Quindle
