// The star dialog's layout: the stars won with the player's total, the cash earned turning into the diamond
// bonus with the diamond total, and Continue.
#include "game/meta/rewards/StarDialog.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

namespace
{
// The dialog is built in code and handed over to StarDialog: whatever changes at run time is
// stored in its fields, and the amounts get LabelText::None(), so no text of theirs comes from
// here. Row makes a card and Total the pill at its foot; BuildLayout uses each of them twice, once
// for the stars and once for the bonus.
constexpr TextId TitleText{58601}, StarsWonText{58602}, BonusText{58603}, ContinueText{58604},
    TotalText{58605};

// A row on a soft card: its label on the left, the amount with its icon in the middle and the total on the
// right.
GameObject& Row(GameObject& panel, const std::string& name, TextId label, float y)
{
    // The two cards are placed at 225 and -90, 315 apart; with a height of 290 that leaves a gap
    // of 25 between them. A taller card needs its y values moved too.
    RoundedBox& card = B::Box(panel, name, B::Centre, {0, y}, {780, 290},
                              Color::FromBytes(255, 255, 255, 170), Color::FromBytes(255, 240, 214, 170), 40);
    // The card is only a backdrop, so it must not take touches.
    card.raycastTarget = false;
    engine::ui::Text& caption = B::Label(card.GetGameObject(), "Label", label, 40, FormStyle::Ink,
                                         TextAnchor::MiddleCenter, B::Top, {0, -36}, {720, 56}, true);
    B::FitOneLine(caption);
    return card.GetGameObject();
}
// The pill sits 22 above the row's lower edge. Its parts are placed from its centre and just fit
// the width of 420: the caption spans -190 to 20, the icon 26 to 84 and the count 95 to 205,
// against an edge at 210. The count is returned for the caller to keep; iconOut may be null when
// the icon's transform is not wanted.
engine::ui::Text& Total(GameObject& row, const char* icon, Color flat, engine::Transform** iconOut)
{
    RoundedBox& pill = B::Box(row, "Total", B::Bottom, {0, 22}, {420, 70}, Color::FromBytes(92, 54, 33, 60),
                              Color::FromBytes(92, 54, 33, 60), 35);
    pill.raycastTarget = false;
    engine::ui::Text& caption = B::Label(pill.GetGameObject(), "Caption", TotalText, 34, FormStyle::Ink,
                                         TextAnchor::MiddleRight, B::Centre, {-85, 0}, {210, 56}, true);
    B::FitOneLine(caption);
    engine::ui::Graphic& g = Icon(pill.GetGameObject(), "Icon", icon, B::Centre, {55, 0}, 58, flat);
    if (iconOut) *iconOut = &g.GetTransform();
    engine::ui::Text& t = B::Label(pill.GetGameObject(), "Count", LabelText::None(), 40, FormStyle::Ink,
                                   TextAnchor::MiddleLeft, B::Centre, {150, 0}, {110, 56}, true);
    B::FitOneLine(t);
    return t;
}
} // namespace

// The component is added before DialogBase, which takes it as an argument. The panel is 880 wide,
// so the 780 cards keep 50 free on either side.
void StarDialog::BuildLayout(GameObject& root)
{
    root.SetName("StarDialog");
    auto& dialog = root.AddComponent<StarDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 1080}, TitleText);

    GameObject& stars = Row(panel, "StarBackImg", StarsWonText, 225);
    dialog.StarBackImg = &stars;
    // The star spans -180 to -60 and the number beside it -50 to 170, so a wider number box would
    // run into the star.
    engine::ui::Graphic& star =
        Icon(stars, "StarPic", "star", B::Centre, {-120, 0}, 120, Color::FromBytes(255, 210, 40));
    dialog.StarPic = &star.GetTransform();
    dialog.starAccountTxt = &B::Title(stars, "Stars", LabelText::None(), 84, B::Centre, {60, 0}, {220, 110});
    engine::Transform* starIcon = nullptr;
    dialog.starTxt = &Total(stars, "star", Color::FromBytes(255, 210, 40), &starIcon);

    GameObject& bonus = Row(panel, "DiamondBackImg", BonusText, -90);
    dialog.DiamondBg = &bonus;
    // The bonus row reads from left to right: cash icon at -250, its amount at -120, the arrow at
    // -10, the diamond at 80 and the diamonds won at 200. The boxes nearly touch, so widening one
    // means shifting its neighbours.
    Icon(bonus, "Cash", "cash", B::Centre, {-250, 0}, 90, Color::FromBytes(90, 190, 90));
    dialog.cashText = &B::Title(bonus, "Cash", LabelText::None(), 52, B::Centre, {-120, 0}, {170, 80});
    B::FitOneLine(*dialog.cashText);
    // The arrow is a literal mark and has no text id, unlike the captions.
    B::Label(bonus, "Arrow", LabelText::Mark("\u2192"), 60, FormStyle::Ink, TextAnchor::MiddleCenter,
             B::Centre, {-10, 0}, {60, 80}, true);
    engine::ui::Graphic& diamond =
        Icon(bonus, "DiamondPic", "diamond", B::Centre, {80, 0}, 100, Color::FromBytes(80, 190, 255));
    dialog.DiamondPic = &diamond.GetTransform();
    dialog.diamondTxt = &B::Title(bonus, "Diamonds", LabelText::None(), 60, B::Centre, {200, 0}, {140, 80});
    engine::Transform* diamondIcon = nullptr;
    dialog.diamondAccountTxt = &Total(bonus, "diamond", Color::FromBytes(80, 190, 255), &diamondIcon);

    engine::ui::Button& go =
        B::Button(panel, "ContinueButton", ContinueText, B::Bottom, {0, 100}, {520, 140}, FormStyle::Green);
    Bind(go, dialog, &StarDialog::ContinueBtnDidClick);
}

} // namespace Quindle
