// The sign-in dialog's layout: the titled panel, the line under the title, the strip of seven days with the
// marker over today's, and the cards (one wide, or two side by side) with their prizes and buttons.
#include <memory>

#include "engine/core/Template.h"
#include "game/core/CommonTool.h"
#include "game/meta/props/forms/PropsIcon.h"
#include "game/meta/signin/SignInTexts.h"
#include "game/meta/signin/SignInV2Dialog.h"
#include "game/meta/signin/SignInViews.h"
#include "game/services/forms/ServiceLayout.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/widgets/FormArt.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace FormLayout;
using BoostLayout::IconButton;
using ServiceLayout::Icon;

namespace
{
// All measures below are in the panel's own units; around its centre the panel reaches 500 to each
// side and 700 up and down.
constexpr Vector2 PanelSize{1000, 1400};
// Seven cells at this step have their outer centres at -402 and 402, which leaves room for them
// inside the panel.
constexpr float CellStep = 134;
// Both cards are as tall; their prizes take all but the buttons' room below.
constexpr float CardHeight = 860, PrizesBelow = 300;
// Two small cards centred at -240 and 240 leave a gap of 10 between them and reach 475 to each
// side. The wide card reaches 470, so both arrangements take up about the same space.
constexpr Vector2 SmallCard{470, CardHeight}, WideCard{940, CardHeight};
// Centred here, a card runs from 280 above the panel's centre to 580 below it.
constexpr float CardsY = -150;

// The picture is fitted into a square of the given size without being stretched, and takes no
// touches. A caller that wants taps has to turn raycastTarget on again.
engine::ui::Image& Picture(GameObject& parent, const std::string& name, const char* sprite, Vector2 position,
                           float size)
{
    engine::ui::Image& image = B::Picture(parent, name, sprite, B::Centre, position, {size, size});
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A dark rounded note with a line of text (a prize's bubble, a cell's bag bubble).
engine::ui::Text& Note(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                       GameObject** root, int fontSize, const LabelText& words = LabelText::None())
{
    RoundedBox& box = B::Box(parent, name, B::Centre, position, size, Color::FromBytes(70, 44, 30, 235),
                             Color::FromBytes(50, 30, 20, 235), size.y * 0.4f);
    box.raycastTarget = false;
    engine::ui::Text& text =
        B::Label(box.GetGameObject(), "Text", words, fontSize, Color::white(), TextAnchor::MiddleCenter,
                 B::Centre, {0, 0}, {size.x - 24, size.y - 8}, true);
    // Long words shrink to half the given size at the least: a note of 28 may go down to 14. The
    // text has 12 units free at each side and 4 above and below.
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = fontSize / 2;
    text.resizeTextMaxSize = fontSize;
    text.raycastTarget = false;
    *root = &box.GetGameObject();
    return text;
}

// A caption right of a button's icon, kept to the room there.
void Captioned(engine::ui::Text& caption, Vector2 button)
{
    if (auto* rect = caption.GetGameObject().GetComponent<engine::ui::RectTransform>())
    {
        // The icon is given a square as wide as the button is high, and 20 stay free at the right.
        // For a button of 420 by 130 that makes left 130 and width 270, so the caption is centred
        // at x 55 and runs from -80 to 190.
        const float left = button.y * 1.0f, width = button.x - left - 20;
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        CommonTool::SetAnchoredX(*rect, -button.x / 2 + left + width / 2);
        rect->SetSizeDelta({width, button.y});
    }
    // A height of 130 gives 41, the fraction being cut off.
    caption.fontSize = static_cast<int>(button.y * 0.32f);
}

SingleV2Cell& Cell(GameObject& strip, int day, float x)
{
    GameObject& go = B::Child(strip, "Day" + std::to_string(day));
    engine::ui::RectTransform& rect = B::Place(go, B::Centre, {x, 0}, SingleV2Cell::OtherSize);
    auto& cell = go.AddComponent<SingleV2Cell>();
    cell.Rect = &rect;
    RoundedBox& bg =
        B::Box(go, "Bg", B::Centre, {0, 0}, SingleV2Cell::OtherSize, Color::white(), Color::white(), 22);
    bg.borderWidth = 4;
    bg.borderColor = Color::FromBytes(222, 160, 92);
    bg.shadowOffset = {0, -6};
    cell.Bg = &bg;
    engine::ui::Image& icon =
        Picture(go, "Icon", "diamond", {0, SingleV2Cell::OtherIconY}, SingleV2Cell::OtherIcon);
    cell.Icon = &icon;
    // The icon answers a tap (it opens a bag day's bubble again).
    auto& tap = icon.GetGameObject().AddComponent<engine::ui::Button>();
    // Picture has switched this off, so it must be set after that call, or the icon's button would
    // get no taps.
    icon.raycastTarget = true;
    tap.targetGraphic = &icon;
    Bind(tap, cell, &SingleV2Cell::ClickIcon);
    engine::ui::Text& label = B::Title(
        go, "DayText", LabelText::None(), SingleV2Cell::OtherFont, B::Top, {0, SingleV2Cell::DayTextTop},
        {SingleV2Cell::DayTextWidth, SingleV2Cell::OtherFont * SingleV2Cell::DayTextLineHeight});
    // The label has one line's height, made from the font size, so a longer text has to be fitted
    // into it.
    B::FitOneLine(label);
    cell.DayText = &label;
    engine::ui::Image& tick = Picture(go, "FinishIcon", "checkmark", {30, -38}, 56);
    cell.FinishIcon = &tick.GetGameObject();
    // Day 7 is centred at 402, where a bubble 230 wide would end at 517, past the panel's edge at
    // 500. Moved 60 to the left it ends at 457.
    GameObject* bubble = nullptr;
    // Day 7's bubble leans left so that it stays on the panel.
    Note(go, "BubbleImage", {day == 7 ? -60.0f : 0.0f, -112}, {230, 70}, &bubble, 28, SignInTexts::Bag);
    bubble->SetActive(false);
    cell.BubbleImage = bubble;
    return cell;
}

} // namespace

// The four groups, for diamonds, cash, an overseer and a prop, fill the same area one over the
// other, so they are meant to be switched on by the kind of prize and not together.
void SignV2PrizeItem::Build(GameObject& go)
{
    go.SetName("Prize");
    // With a card height of 860 and 300 kept for the buttons this is 560, the height of the row
    // that ClaimCard makes for the prizes.
    B::Place(go, B::Centre, {0, 0}, {280, CardHeight - PrizesBelow});
    auto& item = go.AddComponent<SignV2PrizeItem>();
    const auto group = [&](const char* name) -> GameObject&
    {
        GameObject& g = B::Child(go, name);
        B::Fill(g);
        return g;
    };
    GameObject& diamond = group("DianomdObj");
    item.DianomdObj = &diamond;
    item.DiamondSeeImage = &Picture(diamond, "Image", "diamond", {0, 40}, 190);
    item.DiamondSeeText = &B::Title(diamond, "Text", LabelText::None(), 64, B::Centre, {0, -110}, {270, 90});
    GameObject& cash = group("CashObj");
    item.CashObj = &cash;
    Picture(cash, "Image", "cash", {0, 40}, 190);
    item.CashText = &B::Title(cash, "Text", LabelText::None(), 64, B::Centre, {0, -110}, {270, 90});
    B::FitOneLine(*item.CashText);
    GameObject& overseer = group("OverSeeObj");
    item.OverSeeObj = &overseer;
    item.OverSeeImage = &Picture(overseer, "Image", "figure_overseer", {0, 40}, 210);
    item.OverSeeText = &B::Title(overseer, "Text", LabelText::None(), 48, B::Centre, {0, -110}, {270, 80});
    B::FitOneLine(*item.OverSeeText);
    GameObject& prop = group("SkinAndTransportObj");
    item.SkinAndTransportObj = &prop;
    item.SkinAndTransportImage = &Picture(prop, "Image", "crown", {0, 50}, 190);
    // Shares the place of the flat image above, so a prop can be drawn either way without moving
    // anything.
    item.SkinAndTransportLook = &PropsIcon::Build(prop, "Look", B::Centre, {0, 50}, 200);
    for (int i = 0; i < 3; ++i)
    {
        GameObject& line = B::Child(prop, "Buff" + std::to_string(i));
        // The lines stand at -80, -130 and -180; each is 46 high, which leaves 4 between them.
        B::Place(line, B::Centre, {0, -80.0f - 50.0f * static_cast<float>(i)}, {200, 46});
        SignInBuffLine buff;
        buff.Root = &line;
        buff.Icon = &Picture(line, "Icon", "coin", {-60, 0}, 42);
        buff.Value = &B::Label(line, "Value", LabelText::None(), 36, FormStyle::Ink, TextAnchor::MiddleLeft,
                               B::Centre, {30, 0}, {140, 46}, true);
        // Hidden from the start, so a prop with fewer than three lines shows no empty ones.
        line.SetActive(false);
        item.BuffItems.push_back(buff);
    }
    GameObject* bubble = nullptr;
    // Made after the groups, so it is drawn over the prize pictures.
    item.BubbleText = &Note(go, "BubbleObj", {0, 205}, {300, 84}, &bubble, 30);
    item.BubbleObj = bubble;
}

namespace
{

// Each card gets every button, all at the same spot, and the dialog hands it a card type with its
// entry. A new button here therefore has to be shown and hidden by that type as well.
SignInClaimCard& ClaimCard(GameObject& panel, SignInV2Dialog& dialog, const std::string& name,
                           Vector2 position, Vector2 size)
{
    RoundedBox& bg = B::Box(panel, name, B::Centre, position, size, Color::white(), Color::white(), 40);
    bg.borderWidth = 6;
    bg.borderColor = FormStyle::PanelEdge;
    bg.shadowOffset = {0, -10};
    GameObject& go = bg.GetGameObject();
    auto& card = go.AddComponent<SignInClaimCard>();
    card.Background = &bg;
    // The wide card spaces its prizes by 330: three of them, each 280 wide, then span 940, the
    // full width of the card. The small cards use 260.
    card.PrizeSpacing = size.x > 600 ? 330 : 260;
    // The advert card's mark: twice the prize.
    RoundedBox& hot = B::Box(go, "HotImage", {0, 1}, {20, -20}, {130, 80}, Color::FromBytes(255, 96, 80),
                             Color::FromBytes(220, 40, 40), 30);
    hot.raycastTarget = false;
    B::Title(hot.GetGameObject(), "Text", LabelText::Mark("x2"), 46, B::Centre, {0, 2}, {120, 70});
    card.HotImage = &hot.GetGameObject();
    GameObject& prizes = B::Child(go, "PrizeItemParents");
    // Moved up by 70, the row ends 80 below the card's top edge and 220 above its bottom edge,
    // where the buttons are.
    B::Place(prizes, B::Centre, {0, 70}, {size.x, size.y - PrizesBelow});
    card.PrizeItemParents = &prizes;
    // Static, so the template is made with the first card and shared by all the cards after it.
    static const auto prizeTemplate = std::make_shared<const engine::Template>(
        engine::Template{"UI/SignV2PrizeItem", &SignV2PrizeItem::Build,
                         [] { return std::make_unique<engine::ui::RectTransform>(); }});
    // The first prize is a real child of the row and also the item that the card keeps as its
    // pattern for others. If none could be made the reference stays empty.
    if (GameObject* first = engine::Instantiate(prizeTemplate, &prizes.GetTransform()))
        card.PrizeItemTemplate = first->GetComponent<SignV2PrizeItem>();
    // A small card gets a button of 410, its width less 60; the wide card stops at the limit of
    // 420.
    const Vector2 buttonSize{std::min(size.x - 60, 420.0f), 130};
    const Vector2 at{0, 100};
    engine::ui::Button& normal =
        B::Button(go, "NormalClaimBtn", SignInTexts::Claim, B::Bottom, at, buttonSize, FormStyle::Green);
    Bind(normal, dialog, &SignInV2Dialog::OnClickNormalBtn);
    card.NormalClaimBtn = &normal;
    engine::ui::Text* adText = nullptr;
    // Made without words: the caption is handed to the card as AdBtnText, to be set with the day's
    // state.
    engine::ui::Button& ad = IconButton(go, "AdBtn", "video", LabelText::None(), B::Bottom, at, buttonSize,
                                        FormStyle::Green, &adText);
    Captioned(*adText, buttonSize);
    Bind(ad, dialog, &SignInV2Dialog::OnClickAdBtn);
    card.AdBtn = &ad;
    card.AdBtnText = adText;
    engine::ui::Text* ticketText = nullptr;
    engine::ui::Button& ticket = IconButton(go, "TicketBtn", "ticket", SignInTexts::ClaimDouble, B::Bottom,
                                            at, buttonSize, FormStyle::Blue, &ticketText);
    Captioned(*ticketText, buttonSize);
    Bind(ticket, dialog, &SignInV2Dialog::OnClickTicketBtn);
    card.TicketBtn = &ticket;
    engine::ui::Text* countText = nullptr;
    engine::ui::Button& countDown = B::Button(go, "CoutDownBtn", LabelText::None(), B::Bottom, at, buttonSize,
                                              FormStyle::Blue, &countText);
    // A button in looks only: it shows the time left, so it takes no taps and has no action bound.
    countDown.SetInteractable(false);
    card.CoutDownBtn = &countDown;
    card.CountDownBtnText = countText;
    // The signed card: a big tick over the prizes, and the word.
    GameObject& tick = B::Child(go, "SelectIcon");
    B::Fill(tick);
    Picture(tick, "Tick", "checkmark", {0, 60}, 200);
    B::Title(tick, "Text", SignInTexts::Claimed, 50, B::Bottom, {0, 100}, {buttonSize.x, 100},
             Color::FromBytes(24, 96, 36, 230));
    card.SelectIcon = &tick;
    return card;
}
} // namespace

// Builds the tree and fills the references that RefreshUI, RefreshCard and RefreshArrow work with;
// no day's data is read here. The component is added first, because the base, the close button and
// the cards' buttons are all tied to it.
void SignInV2Dialog::BuildLayout(GameObject& root)
{
    root.SetName("SignInV2Dialog");
    auto& dialog = root.AddComponent<SignInV2Dialog>();
    GameObject& panel = B::DialogBase(root, dialog, PanelSize, SignInTexts::Title);
    engine::ui::Button& close = B::CloseButton(panel, "CloseButton");
    Bind(close, dialog, &SignInV2Dialog::OnClickClose);
    engine::ui::Text& sub = B::Label(panel, "SubTitle", LabelText::None(), 40, FormStyle::Ink,
                                     TextAnchor::MiddleCenter, B::Top, {0, -130}, {880, 70}, true);
    // The line under the title changes with the day's state and the language, so it may shrink
    // from 40 to 22 to stay in its box.
    sub.resizeTextForBestFit = true;
    sub.resizeTextMinSize = 22;
    sub.resizeTextMaxSize = 40;
    dialog.SubTitle = &sub;
    GameObject& strip = B::Child(panel, "Strip");
    B::Place(strip, B::Top, {0, -230}, {PanelSize.x, 180});
    // Day 1 lands at -402, day 4 at 0 and day 7 at 402. The order of adding counts: RefreshUI and
    // RefreshArrow take day n from index n - 1.
    for (int day = 1; day <= 7; ++day)
        dialog.CellList.emplace_back(&Cell(strip, day, (static_cast<float>(day) - 4) * CellStep));
    // A child of the strip like the cells, so the x that RefreshArrow works out is simply that of
    // the cell. Its height of 108 is set here and not touched again.
    engine::ui::Image& arrow = B::Picture(strip, "ArrowImage", "arrow_down", B::Centre, {0, 108}, {64, 64});
    arrow.raycastTarget = false;
    arrow.color = Color::FromBytes(255, 120, 40);
    dialog.ArrowImage = arrow.GetGameObject().GetComponent<engine::ui::RectTransform>();
    // The first small card is the one RefreshCard fills with the advert's offer; the second holds
    // the plain claim.
    dialog.FirstSmallCard = &ClaimCard(panel, dialog, "FirstSmallCard", {-240, CardsY}, SmallCard);
    dialog.SecondSmallCard = &ClaimCard(panel, dialog, "SecondSmallCard", {240, CardsY}, SmallCard);
    // Lies over the place of both small cards, which works because RefreshCard hides all three
    // before it shows either this one or the pair.
    dialog.SingleCard = &ClaimCard(panel, dialog, "SingleCard", {0, CardsY}, WideCard);
    // The strip over the cards: a bag day's bubble hangs down over them.
    strip.GetTransform().SetAsLastSibling();
}

} // namespace Quindle
