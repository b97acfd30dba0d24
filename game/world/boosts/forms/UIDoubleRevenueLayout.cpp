// The layouts of the double-revenue offer and of its notice: the doubled coin, what it lasts, and the
// buttons.
#include "game/world/boosts/forms/UIDoubleRevenue.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

namespace
{
// Builds the offer's tree and the notice's. The offer has a prize, a pill with the duration, and
// two reward buttons, while the notice leaves its whole tree to BuildNotice and passes the same
// title and picture as the offer.
void Duration(GameObject& panel)
{
    // The radius of 45 is half the height of 90, which makes the ends full half circles.
    RoundedBox& pill = B::Box(panel, "Duration", B::Centre, {0, -150}, {420, 90},
                              Color::FromBytes(92, 54, 33, 60), Color::FromBytes(92, 54, 33, 40), 45);
    pill.raycastTarget = false;
    Icon(pill.GetGameObject(), "Clock", "clock", {0, 0.5f}, {60, 0}, 70, Color::FromBytes(120, 180, 255));
    // Moved 34 right of the middle to leave room for the clock at the left end.
    B::Title(pill.GetGameObject(), "Text", TextId{56016}, 44, B::Centre, {34, 2}, {300, 80});
}
} // namespace

void UIDoubleRevenue::BuildLayout(GameObject& root)
{
    root.SetName("UIDoubleRevenue");
    auto& dialog = root.AddComponent<UIDoubleRevenue>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 1000}, TextId{56017});
    engine::ui::Button& close = B::CloseButton(panel, "CloseButton");
    dialog.CloseBtnObj = &close.GetGameObject();
    Bind(close, dialog, &UIDoubleRevenue::OnClickClose);
    Prize(panel, "double_revenue", {0, 130}, 320, Color::FromBytes(255, 190, 40));
    Duration(panel);
    dialog.adButton = &RewardButton(panel, "AdButton", B::Bottom, {0, 110}, {460, 140});
    // Same place and size as the advert button: OnOpen shows one of the two, so they never stand
    // over each other in use.
    dialog.ButtonFirstReward =
        &B::Button(panel, "FreeButton", TextId{153}, B::Bottom, {0, 110}, {460, 140}, FormStyle::Green);
}

void DoubleRevenueDialog::BuildLayout(GameObject& root)
{
    BuildNotice(root, root.AddComponent<DoubleRevenueDialog>(), "DoubleRevenueDialog", TextId{56017},
                "double_revenue", Color::FromBytes(255, 190, 40));
}

} // namespace Quindle
