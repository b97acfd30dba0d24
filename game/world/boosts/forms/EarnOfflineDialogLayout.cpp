// The offline earnings dialog's layout: the sleeping factory, the amount, and collect once, twice or three
// times.
#include "game/world/boosts/forms/BoostLayout.h"
#include "game/world/boosts/forms/EarnOfflineDialog.h"

namespace Quindle
{

using namespace BoostLayout;

void EarnOfflineDialog::BuildLayout(GameObject& root)
{
    root.SetName("EarnOfflineDialog");
    auto& dialog = root.AddComponent<EarnOfflineDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {920, 1240}, TextId{56010});
    if (engine::Transform* title = panel.GetTransform().Find("Header/Title"))
        dialog.TitleText = title->GetGameObject().GetComponent<engine::ui::Text>();
    dialog.DescText = &B::Label(panel, "Desc", TextId{56011}, 42, FormStyle::Ink, TextAnchor::MiddleCenter,
                                B::Top, {0, -150}, {780, 120});
    Prize(panel, "offline_factory", {0, 130}, 250, Color::FromBytes(255, 170, 60));
    dialog.CoinText = &Amount(panel, "Coin", "cash", {0, -60});
    engine::ui::Text* triple = nullptr;
    Bind(IconButton(panel, "DiamondButton", "diamond", LabelText::Mark("x3"), B::Bottom, {-200, 300},
                    {360, 130}, FormStyle::Blue, &triple),
         dialog, &EarnOfflineDialog::DiamondToClick);
    B::Title(panel, "DiamondPrice", LabelText::Mark(std::to_string(TripleDiamonds)), 40, B::Bottom,
             {-200, 432}, {200, 60}, FormStyle::Blue.outline);
    dialog.ThreeText = triple;
    Bind(IconButton(panel, "AdButton", "video", LabelText::Mark("x2"), B::Bottom, {200, 300}, {360, 130},
                    FormStyle::Green),
         dialog, &EarnOfflineDialog::ADsToClick);
    engine::ui::Text* start = nullptr;
    Bind(B::Button(panel, "CollectButton", TextId{56012}, B::Bottom, {0, 110}, {440, 120}, FormStyle::Red,
                   &start),
         dialog, &EarnOfflineDialog::CloseBtnClick);
    dialog.StartText = start;
}

} // namespace Quindle
