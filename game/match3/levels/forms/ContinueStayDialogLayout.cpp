// The continue dialog's layout: the player's diamonds, what the level still needs, the moves and booster
// offered, and the advert and diamond buttons side by side.
#include "engine/ui/Canvas.h"
#include "game/match3/levels/forms/ContinueStayDialog.h"
#include "game/ui/effects/ShowAnimations.h"

#include "engine/ui/Image.h"
#include "game/match3/hud/LeftStepView.h"
#include "game/ui/forms/LevelFormLayout.h"

namespace Pombrel::Game::Common
{

using namespace LevelFormLayout;

// Builds the dialog's objects and gives the dialog and its LeftStepView references to the parts
// they change later. All button layouts are made at once: a container with the advert and diamond
// buttons, the same two as single buttons, and a play button. UpdateButtonShow then decides which
// of them an open shows. Prices, the number of moves and the booster picture are left blank here,
// as they depend on the offer drawn when the form opens.
void ContinueStayDialog::BuildLayout(GameObject& root)
{
    root.SetName("ContinueStayDialog");
    auto& dialog = root.AddComponent<ContinueStayDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {920, 1240}, Quindle::LabelText::None());
    dialog.Panel = &panel;
    // The title comes with the dialog base and is found by its path. If the path finds nothing,
    // the reference stays empty and SwitchPageStatus skips the title.
    if (engine::Transform* t = panel.GetTransform().Find("Header/Title"))
        dialog.title = t->GetGameObject().GetComponent<engine::ui::Text>();
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &ContinueStayDialog::OnCloseButtonClick);

    const Counter diamonds =
        CounterCell(panel, "DiamondCurrentCell", "diamond", "Diamond", {0.5f, 1}, {0, -150});
    dialog.DiamondBalance = diamonds.value;
    // Both icon fields point at the one counter icon, so in this layout UpdateButtonShow gets the
    // same icon whichever it picks.
    dialog.diamondIcon2 = diamonds.icon;
    dialog.diamondIcon = diamonds.icon;

    Quindle::RoundedBox& need = Card(panel, "LeftStepView", {0.5f, 1}, {0, -320}, {800, 330});
    auto& view = need.GetGameObject().AddComponent<LeftStepView>();
    dialog.leftStepView = &view;
    B::FitOneLine(B::Label(need.GetGameObject(), "Need", Quindle::TextId{59050}, 42, Quindle::FormStyle::Ink,
                           TextAnchor::MiddleCenter, {0.5f, 1}, {0, -44}, {740, 60}, true));
    view.GoalContainer =
        &GoalRow(need.GetGameObject(), "GoalContainer", B::Centre, {0, -40}, {760, 200}).GetTransform();

    // The offer: the moves, a plus and the booster that comes with them.
    GameObject& offer = B::Child(view.GetGameObject(), "Offer");
    // Placed from the card's bottom edge with a negative offset, so it reaches below the card. It
    // is still a child of the view, and hiding the view on the Stay pages hides the offer with it.
    B::Place(offer, {0.5f, 0}, {0, -190}, {760, 200});
    // It pops in each time the offer is filled.
    offer.AddComponent<engine::ui::CanvasGroup>();
    view.OfferPop = &offer.AddComponent<Quindle::ScaleAndFade>();
    B::Art(offer, "Moves", "moves", B::Centre, {-150, 0}, {180, 180},
           [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(70, 150, 240); })
        .raycastTarget = false;
    view.LefText =
        &B::Title(offer, "MovesText", Quindle::LabelText::None(), 72, B::Centre, {-150, -50}, {220, 100});
    GameObject& right = B::Child(offer, "RightImageParent");
    B::Place(right, B::Centre, {90, 0}, {300, 200});
    B::Title(right, "Plus", Quindle::LabelText::Mark("+"), 90, B::Centre, {-80, 0}, {100, 120});
    view.RigImage = &B::Picture(right, "RigImage", nullptr, B::Centre, {60, 0}, {170, 170});
    // Shown once an offer with a booster fills it.
    view.RigImage->SetEnabled(false);
    view.RightImageParent = &right;

    // The advert and the diamonds, side by side.
    GameObject& both = B::Child(panel, "DiamondAndAdBtnContain");
    B::Place(both, B::Bottom, {0, 90}, {860, 160});
    dialog.DiamondAndAdBtnContain = &both;
    // Two buttons 380 wide, placed 410 apart, leave a gap of 30 and take up 790 of the row's 860.
    Bind(AdvertButton(both, "AdButton", Quindle::TextId{59012}, B::Centre, {-205, 0}, {380, 150}), dialog,
         &ContinueStayDialog::OnAdBtnClick);
    // PriceButton hands back its price text and its gem through these two pointers, and the dialog
    // keeps both.
    engine::ui::Text* price2 = nullptr;
    engine::Transform* gem2 = nullptr;
    Bind(PriceButton(both, "BuyButton", B::Centre, {205, 0}, {380, 150}, &price2, &gem2), dialog,
         &ContinueStayDialog::OnDiamondBtnClick);
    dialog.diamondTxtExp2 = price2;
    dialog.diamondTransform = gem2;

    // The single buttons of the other offer layouts.
    engine::ui::Button& ad =
        AdvertButton(panel, "SingleAdButton", Quindle::TextId{59012}, B::Bottom, {0, 260}, {520, 140});
    // The same handler as the container's advert button, so both layouts pay out in the same way.
    // The adButton field means this single one; the other is shown and hidden with its container.
    Bind(ad, dialog, &ContinueStayDialog::OnAdBtnClick);
    dialog.adButton = &ad.GetGameObject();
    ad.GetGameObject().SetActive(false);
    engine::ui::Text* price = nullptr;
    // This sits 170 below the advert button, more than the height of either (150 and 140), so the
    // two can be shown together without overlapping.
    engine::ui::Button& buy =
        PriceButton(panel, "SingleDiamondButton", B::Bottom, {0, 90}, {520, 150}, &price);
    Bind(buy, dialog, &ContinueStayDialog::OnDiamondBtnClick);
    dialog.diamondButton = &buy.GetGameObject();
    dialog.diamondTxt = price;
    buy.GetGameObject().SetActive(false);
    // Takes the same place as the single diamond button. That works because it is shown only when
    // there is no offer, and the diamond button only when there is one.
    engine::ui::Button& play = B::Button(panel, "PlayButton", Quindle::TextId{20059}, B::Bottom, {0, 90},
                                         {460, 150}, Quindle::FormStyle::Green);
    Bind(play, dialog, &ContinueStayDialog::OnPlayBtnClick);
    dialog.playButton = &play.GetGameObject();
    play.GetGameObject().SetActive(false);

    // Lies over the place of the single advert button. OnOpen hides this row and sets its text.
    GameObject& moves = B::Child(panel, "GetMoveMoves");
    B::Place(moves, B::Bottom, {0, 270}, {800, 60});
    dialog.GetMoveMoveText = &B::Label(moves, "Text", Quindle::LabelText::None(), 40, Quindle::FormStyle::Ink,
                                       TextAnchor::MiddleCenter, B::Centre, {0, 0}, {800, 60});
    dialog.GetMoveMoves = &moves;
    // A child of the root and not of the panel, so it can stay visible while the panel is hidden.
    GameObject& back = B::Child(root, "GoBackToLevel");
    B::Place(back, B::Bottom, {0, 200}, {600, 80});
    dialog.GoBackToLevelText = &B::Label(back, "Text", Quindle::LabelText::None(), 44, Color::white(),
                                         TextAnchor::MiddleCenter, B::Centre, {0, 0}, {600, 80}, true);
    dialog.GoBackToLevel = &back;
    back.SetActive(false);
}

} // namespace Pombrel::Game::Common
