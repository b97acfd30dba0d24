// The cash box dialog's layout: the box of notes, the amount, the advert button and its free stand-in.
#include "game/world/boosts/forms/UIBoxOfCash.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

void UIBoxOfCash::BuildLayout(GameObject& root)
{
    root.SetName("UIBoxOfCash");
    auto& dialog = root.AddComponent<UIBoxOfCash>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 1000}, TextId{56014});
    engine::ui::Button& close = B::CloseButton(panel, "CloseButton");
    dialog.CloseBtnObj = &close.GetGameObject();
    Bind(close, dialog, &UIBoxOfCash::OnClickClose);
    Prize(panel, "cash_box", {0, 130}, 340, Color::FromBytes(90, 190, 90));
    dialog.cashText = &Amount(panel, "Amount", "cash", {0, -120});
    dialog.adButton = &RewardButton(panel, "AdButton", B::Bottom, {0, 110}, {460, 140});
    dialog.ButtonFirstReward =
        &B::Button(panel, "FreeButton", TextId{153}, B::Bottom, {0, 110}, {460, 140}, FormStyle::Green);
}

} // namespace Quindle
