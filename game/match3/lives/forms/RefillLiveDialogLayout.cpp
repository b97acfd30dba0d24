// The refill-lives dialog's layout: the player's diamonds, the heart with the lives left, the countdown to
// the next life, what it means, and the refill, advert and play buttons.
#include "game/match3/lives/forms/RefillLiveDialog.h"

#include "engine/ui/Image.h"
#include "game/ui/forms/LevelFormLayout.h"

namespace Pombrel::Game::Common
{

using namespace LevelFormLayout;

// Builds the dialog's object tree under root and stores in the RefillLiveDialog component the
// references that its update and click code work on. The component is added first because the
// buttons bind to its methods as they are made. All three buttons and the countdown are created
// here regardless of state; UpdateContent later shows the ones that fit.
void RefillLiveDialog::BuildLayout(GameObject& root)
{
    root.SetName("RefillLiveDialog");
    auto& dialog = root.AddComponent<RefillLiveDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {900, 344 * 3.3f}, Quindle::TextId{59040});
    dialog.panelRect = &panel.GetTransform();
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &RefillLiveDialog::OnCloseClick);

    // The cell must keep a child named "Diamond": showDiamondAnimation looks it up by that name as
    // its fallback starting point.
    const Counter diamonds =
        CounterCell(panel, "DiamondCurrentCell", "diamond", "Diamond", {0.5f, 1}, {0, -150});
    dialog.DiamondCurrentCell = &diamonds.cell->GetTransform();
    dialog.DiamondBalance = diamonds.value;

    // Sprite, size and position are only starting values, as UpdateContent sets them again in
    // every state; lasting changes belong there.
    dialog.liveImg = &B::Picture(panel, "LiveImg", nullptr, {0.5f, 1}, {0, -70 * 3.3f - 120}, {272, 272});
    GameObject& life = dialog.liveImg->GetGameObject();
    dialog.liveText =
        &B::Title(life, "LiveText", Quindle::LabelText::None(), 96, B::Centre, {0, 6}, {200, 140});

    GameObject& cd = B::Child(panel, "Countdown");
    B::Place(cd, B::Centre, {0, -70}, {360, 90});
    Quindle::RoundedBox& cdBack = B::Box(cd, "Back", B::Centre, {0, 0}, {360, 90},
                                         Color::FromBytes(70, 150, 240), Color::FromBytes(40, 90, 200), 45);
    cdBack.raycastTarget = false;
    B::Art(cd, "Clock", "clock", {0, 0.5f}, {10, 0}, {100, 100}, nullptr).raycastTarget = false;
    // The dashes stand until the first refresh in OnUpdate writes the countdown.
    dialog.cdText =
        &B::Title(cd, "Time", Quindle::LabelText::Mark("--:--"), 56, B::Centre, {30, 0}, {260, 90});
    dialog.cdObj = &cd;
    dialog.descText = &B::Label(panel, "Description", Quindle::LabelText::None(), 44, Quindle::FormStyle::Ink,
                                TextAnchor::MiddleCenter, B::Centre, {0, -200}, {780, 130});

    // PriceButton fills both pointers: the price text that UpdateContent writes, and the icon the
    // diamonds fly to.
    engine::ui::Text* price = nullptr;
    engine::Transform* gem = nullptr;
    engine::ui::Button& refill =
        PriceButton(panel, "RefillButton", B::Bottom, {-195, 90}, {350, 150}, &price, &gem);
    Bind(refill, dialog, &RefillLiveDialog::OnRefillClick);
    dialog.refillButton = &refill.GetGameObject();
    dialog.DiamondText = price;
    dialog.DiamondIcon = gem;
    engine::ui::Button& ad =
        AdvertButton(panel, "AdButton", Quindle::TextId{59041}, B::Bottom, {195, 90}, {350, 150});
    Bind(ad, dialog, &RefillLiveDialog::OnAdClick);
    dialog.adButton = &ad.GetGameObject();
    // Centred between the refill and advert buttons, at x = 0 against -195 and 195, and
    // overlapping both. This works because UpdateContent never shows it together with them.
    engine::ui::Button& play = B::Button(panel, "PlayButton", Quindle::TextId{59002}, B::Bottom, {0, 90},
                                         {460, 150}, Quindle::FormStyle::Green);
    Bind(play, dialog, &RefillLiveDialog::OnPlayClick);
    dialog.playButton = &play.GetGameObject();
}

} // namespace Pombrel::Game::Common
