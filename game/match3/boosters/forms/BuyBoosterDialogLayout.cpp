// The buy-booster dialog's layout: the player's diamonds, the booster in a halo with its count and what it
// does, the diamond price and the advert.
#include "game/match3/boosters/forms/BuyBoosterDialog.h"

#include "game/ui/forms/LevelFormLayout.h"

namespace Pombrel::Game::Common
{

using namespace LevelFormLayout;

// Builds the widgets under `root` and stores in the dialog the references its methods work
// through. Texts that depend on the booster or the balance start empty and are filled when the
// dialog opens.
void BuyBoosterDialog::BuildLayout(GameObject& root)
{
    root.SetName("BuyBoosterDialog");
    auto& dialog = root.AddComponent<BuyBoosterDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {900, 1080}, Quindle::TextId{59011});
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &BuyBoosterDialog::OnGiveupBtnClick);

    const Counter diamonds =
        CounterCell(panel, "DiamondCurrentCell", "diamond", "Diamond", {0.5f, 1}, {0, -150});
    // The purchase flight starts at this icon, beside the balance, and ends at the gem on the
    // price button, which is stored as diamondIcon below.
    dialog.diamondFrom = diamonds.icon;
    dialog.DiamondBalance = diamonds.value;

    // The radius of 170 is half the side of 340, which turns the box into a circle.
    Quindle::RoundedBox& halo = B::Box(panel, "Halo", {0.5f, 1}, {0, -250}, {340, 340},
                                       Color::FromBytes(255, 248, 214), Color::FromBytes(255, 214, 140), 170);
    halo.raycastTarget = false;
    // Created without a sprite, because SetCandyBooster chooses it. The same picture is later the
    // one that flies to the opener's button.
    dialog.boosterImage =
        &B::Picture(halo.GetGameObject(), "Booster", nullptr, B::Centre, {0, 0}, {250, 250});
    dialog.boosterAmountText = &B::Title(halo.GetGameObject(), "Amount", Quindle::LabelText::None(), 64,
                                         {1, 0}, {-40, 40}, {160, 90});
    dialog.boosterDescriptionText =
        &B::Label(panel, "Description", Quindle::LabelText::None(), 44, Quindle::FormStyle::Ink,
                  TextAnchor::MiddleCenter, B::Centre, {0, -150}, {760, 150});

    // PriceButton hands back its price text and gem through these two pointers.
    engine::ui::Text* price = nullptr;
    engine::Transform* gem = nullptr;
    engine::ui::Button& buy =
        PriceButton(panel, "DiamondButton", B::Bottom, {-190, 90}, {340, 140}, &price, &gem);
    Bind(buy, dialog, &BuyBoosterDialog::OnBuyButtonPressed);
    dialog.diamondButton = &buy.GetGameObject();
    dialog.DiamondText = price;
    dialog.diamondIcon = gem;
    // Offsets of -190 and 190 with widths of 340 leave a gap of 40 between the two buttons.
    engine::ui::Button& ad =
        AdvertButton(panel, "AdButton", Quindle::TextId{59012}, B::Bottom, {190, 90}, {340, 140});
    Bind(ad, dialog, &BuyBoosterDialog::OnAdButtonPressed);
    dialog.adButton = &ad.GetGameObject();

    engine::ui::Text& shortage =
        B::Label(panel, "NoDiamond", Quindle::LabelText::None(), 40, Color::FromBytes(220, 50, 40),
                 TextAnchor::MiddleCenter, B::Bottom, {0, 262}, {760, 60}, true);
    // One label serves as both the text to fill and the object to show, so ShowDiamondShortage
    // reveals it and writes the amount into it.
    dialog.needDiamondText = &shortage;
    dialog.noDiamondText = &shortage.GetGameObject();
    shortage.GetGameObject().SetActive(false);
}

} // namespace Pombrel::Game::Common
