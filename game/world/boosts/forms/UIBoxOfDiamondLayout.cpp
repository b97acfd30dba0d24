// The diamond box dialog's layout: the open chest of diamonds, the amount and the reward button.
#include "game/world/boosts/forms/UIBoxOfDiamond.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

void UIBoxOfDiamond::BuildLayout(GameObject& root)
{
    root.SetName("UIBoxOfDiamond");
    auto& dialog = root.AddComponent<UIBoxOfDiamond>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 1000}, TextId{56013});
    engine::ui::Button& close = B::CloseButton(panel, "CloseButton");
    dialog.closeButton = &close;
    Bind(close, dialog, &UIBoxOfDiamond::OnClickClose);
    Prize(panel, "diamond_chest", {0, 130}, 340, Color::FromBytes(80, 170, 255));
    dialog.cashText = &Amount(panel, "Amount", "diamond", {0, -120});
    dialog.m_ButtonAd = &RewardButton(panel, "RewardButton", B::Bottom, {0, 110}, {460, 140});
}

} // namespace Quindle
