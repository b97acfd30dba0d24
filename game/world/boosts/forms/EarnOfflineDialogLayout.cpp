// The offline earnings dialog's layout: the sleeping factory, the amount, and collect once, twice or three
// times.
#include "game/world/boosts/forms/EarnOfflineDialog.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

// Builds the offline earnings form under `root`: it adds the dialog component first, then the
// panel and its widgets. Labels whose text changes are kept on the dialog, and the three buttons
// are bound to its handlers.
void EarnOfflineDialog::BuildLayout(GameObject& root)
{
    root.SetName("EarnOfflineDialog");
    auto& dialog = root.AddComponent<EarnOfflineDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {920, 1240}, TextId{56010});
    // The title belongs to the header that DialogBase makes, so it is looked up by path; without
    // it TitleText stays unset.
    if (engine::Transform* title = panel.GetTransform().Find("Header/Title"))
        dialog.TitleText = title->GetGameObject().GetComponent<engine::ui::Text>();
    dialog.DescText = &B::Label(panel, "Desc", TextId{56011}, 42, FormStyle::Ink, TextAnchor::MiddleCenter,
                                B::Top, {0, -150}, {780, 120});
    Prize(panel, "offline_factory", {0, 130}, 250, Color::FromBytes(255, 170, 60));
    dialog.CoinText = &Amount(panel, "Coin", "cash", {0, -60});
    engine::ui::Text* triple = nullptr;
    // The two multiplier buttons sit 400 apart and are 360 wide, which leaves 40 between them.
    engine::ui::Button& tripleButton =
        IconButton(panel, "DiamondButton", "diamond", LabelText::Mark("x3"), B::Bottom, {-200, 300},
                   {360, 130}, FormStyle::Blue, &triple);
    Bind(tripleButton, dialog, &EarnOfflineDialog::DiamondToClick);
    // What the triple costs, as a price tag on the button's top edge.
    RoundedBox& tag = B::Box(tripleButton.GetGameObject(), "DiamondPrice", B::Top, {0, 30}, {170, 60},
                             Color::FromBytes(40, 60, 140), Color::FromBytes(30, 40, 110), 30);
    // The tag overlaps the button, so it takes no pointer hits of its own.
    tag.raycastTarget = false;
    Icon(tag.GetGameObject(), "Icon", "diamond", {0, 0.5f}, {34, 0}, 44, Color::FromBytes(120, 200, 255));
    // Written from the constant, so the tag follows a change of TripleDiamonds.
    B::Title(tag.GetGameObject(), "Price", LabelText::Mark(std::to_string(TripleDiamonds)), 38, B::Centre,
             {22, 2}, {100, 56});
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
