// The line upgrade screen's layout: a sheet at the foot of the screen (the camera shows the line above it)
// with the line's row and, from the second floor on, its porter's and overseer's rows; arrows to the
// neighbouring lines; the guide's hands.
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/world/lines/forms/CBeltUpgradeCell.h"
#include "game/world/lines/forms/UICBeltUpgrade.h"
#include "game/world/lines/forms/UICBetUpgradeItem.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
constexpr float SheetWidth = 1020;
// Taken from the form so that the rows built here and the stacking in FitSheet share one height.
constexpr float RowHeight = UICBeltUpgrade::RowHeight;

// A button with an icon on the left and a label beside it.
engine::ui::Button& IconButton(GameObject& row, const std::string& name, const char* icon,
                               const LabelText& text, Vector2 position, Vector2 size,
                               const FormStyle::ButtonColors& colors, engine::ui::Text** label,
                               engine::ui::Image** iconImage = nullptr)
{
    // Receives the label from B::Button; the code below copes with it staying null, and the
    // caller's pointer is then set to null too.
    engine::ui::Text* l = nullptr;
    engine::ui::Button& button = B::Button(row, name, text, {1, 0.5f}, position, size, colors, &l);
    // The icon stands at the left end of the face (placed by its left edge), and the label fills what it
    // leaves up to the face's rim on the right.
    const float iconLeft = size.y * 0.18f, iconSize = size.y * 0.7f;
    // For a 250 by 110 button the icon starts at 19.8 and is 77 wide, so the label runs from 100.8
    // to 234.
    const float labelLeft = iconLeft + iconSize + 4, labelRight = size.x - 16;
    if (l)
    {
        engine::ui::RectTransform& r = engine::ui::RectOf(&l->GetGameObject());
        // The label is placed from the button's centre, so this is the middle of its span less
        // half the width: (100.8 + 234 - 250) / 2 = 42.4, with a width of 133.2.
        r.SetAnchoredPosition({(labelLeft + labelRight - size.x) * 0.5f, 2});
        r.SetSizeDelta({labelRight - labelLeft, size.y});
        // A height of 110 gives 41.8, cut to 41. The largest size for automatic fitting is set to
        // the same number, so the text can shrink to fit but not grow past it.
        l->fontSize = static_cast<int>(size.y * 0.38f);
        l->resizeTextMaxSize = l->fontSize;
    }
    engine::ui::Image& image =
        B::Picture(button.GetGameObject(), "Icon", icon, {0, 0.5f}, {iconLeft, 2}, {iconSize, iconSize});
    if (label) *label = l;
    if (iconImage) *iconImage = &image;
    return button;
}

// Builds one row and fills in the references its cell works with, then stores the cell in the
// form's field for that type. The index chooses the object name, the title and the place; it must
// be 0 to 2 and agree with the type, as nothing here checks it.
void BuildRow(GameObject& sheet, UICBeltUpgrade& form, UpgradeCellType type, int index)
{
    static const char* names[] = {"LineRow", "PorterRow", "OverseerRow"};
    static const TextId titles[] = {TextId{54001}, TextId{54002}, TextId{54003}};
    GameObject& row = B::Child(sheet, names[index]);
    // The rows start at y = -150, -400 and -650. These are first places only: FitSheet restacks
    // the visible ones. The card is 20 shorter than the row's share, which leaves the gap between
    // rows.
    B::Place(row, B::Top, {0, -UICBeltUpgrade::SheetTop - RowHeight * static_cast<float>(index)},
             {SheetWidth - 60, RowHeight - 20});
    auto& cell = row.AddComponent<CBeltUpgradeCell>();
    cell.Type = type;
    RoundedBox& card = B::Box(row, "Card", B::Centre, {0, 0}, {SheetWidth - 60, RowHeight - 20},
                              FormStyle::PanelTop, FormStyle::PanelBottom, 30);
    card.borderWidth = 4;
    card.borderColor = FormStyle::PanelEdge;
    // The card is decoration and takes no taps, and the same goes for the round frame.
    card.raycastTarget = false;
    // The stage picture in a round frame, the level on a ribbon under it.
    RoundedBox& frame = B::Box(row, "Frame", {0, 0.5f}, {115, 8}, {170, 170}, Color::FromBytes(255, 255, 255),
                               Color::FromBytes(236, 226, 206), 85);
    frame.borderWidth = 5;
    frame.borderColor = Color::FromBytes(222, 180, 120);
    frame.raycastTarget = false;
    // Built without a picture name; the cell keeps the reference so that the image can be set
    // later.
    cell.ProductIcon = &B::Picture(frame.GetGameObject(), "Picture", nullptr, B::Centre, {0, 4}, {130, 130});
    cell.LvText = &B::LevelRibbon(row, {115, -82});
    // The row's name, its bar and what the next level brings.
    // Between the picture (to 285) and the payment (from 682).
    B::Label(row, "Title", titles[index], 42, FormStyle::Ink, TextAnchor::MiddleLeft, {0, 0.5f}, {305, 70},
             {360, 56}, true);
    // Filled by UpgradeBar through the last argument and used without a test just below, so the
    // bar has to supply it.
    GameObject* sparkle = nullptr;
    cell.Progress = &B::UpgradeBar(row, {305, 15}, {355, 40}, &sparkle);
    cell.ProgressParticleAni = &sparkle->GetTransform();
    cell.UpgradeBeforeValueText = &B::Label(row, "Before", LabelText::None(), 38, FormStyle::Ink,
                                            TextAnchor::MiddleLeft, {0, 0.5f}, {305, -48}, {150, 50}, true);
    engine::ui::Image& arrow = B::Picture(row, "Arrow", "arrow_right", {0, 0.5f}, {458, -48}, {40, 40});
    cell.Arrow = &arrow.GetTransform();
    cell.UpgradeAfterValueText = &B::Label(row, "After", LabelText::None(), 38, Color::FromBytes(46, 150, 64),
                                           TextAnchor::MiddleLeft, {0, 0.5f}, {504, -48}, {160, 50}, true);
    GameObject& gain = B::Child(row, "UpgradeAnimation");
    B::Place(gain, {0, 0.5f}, {560, 70}, {100, 50});
    B::Title(gain, "Text", LabelText::Mark("+1"), 40, B::Centre, {0, 0}, {120, 50});
    // Hidden from the start; the cell holds its transform so that the +1 can be shown when needed.
    gain.SetActive(false);
    cell.UpgradeAnimationText = &gain.GetTransform();

    // The ways to pay, at the right.
    engine::ui::Text* label = nullptr;
    if (type == UpgradeCellType::CBelt)
    {
        // The cash, ad and ticket buttons all have the same place and size, so no more than one of
        // them should be active at a time.
        cell.BigCashBtn = &IconButton(row, "CashButton", "coin", LabelText::None(), {-28, 0}, {250, 110},
                                      FormStyle::Green, &label);
        cell.BigCashBtnText = label;
        // Finds the picture by the name "Icon" that IconButton gives it; renaming it there would
        // break this line, which uses the result untested.
        cell.BigCashIconObj = &cell.BigCashBtn->GetTransform().Find("Icon")->GetGameObject().GetTransform();
        cell.BigAdBtn = &IconButton(row, "AdButton", "video", TextId{54020}, {-28, 0}, {250, 110},
                                    FormStyle::Blue, nullptr);
        cell.BigTicketBtn = &IconButton(row, "TicketButton", "ticket", LabelText::Mark("1"), {-28, 0},
                                        {250, 110}, FormStyle::Blue, nullptr);
    }
    else
    {
        engine::ui::Image* smallIcon = nullptr;
        // Raised by 22 and 10 lower than the line's button, to leave room under it for the strip
        // of small buttons.
        cell.CashBtnPorterAndOverseer = &IconButton(row, "CashButton", "coin", LabelText::None(), {-28, 22},
                                                    {250, 100}, FormStyle::Green, &label, &smallIcon);
        cell.CashBtnTextPorterAndOverseer = label;
        // Both fields refer to the one coin picture, so a change made through either shows on the
        // same image.
        cell.smallCashImg1 = smallIcon;
        cell.smallCashImg2 = smallIcon;
        // A 250 by 64 strip holding the ad and ticket buttons at the same spot; they share it and
        // cannot both be seen. The cell can hide the two at once through the strip.
        GameObject& small = B::Child(row, "SmallButtons");
        B::Place(small, {1, 0.5f}, {-28, -70}, {250, 64});
        cell.SmallADAndTicketConRectT = &small.GetTransform();
        cell.AdBtnPorterAndOverseer = &IconButton(small, "AdButton", "video", TextId{54020}, {0, 0},
                                                  {250, 64}, FormStyle::Blue, nullptr);
        cell.TicketBtnPorterAndOverseer = &IconButton(small, "TicketButton", "ticket", LabelText::Mark("1"),
                                                      {0, 0}, {250, 64}, FormStyle::Blue, nullptr);
        // Everything for an agent not yet hired sits under this one object, so it can be switched
        // as a whole. It is added after the payment buttons and so draws over them.
        GameObject& hire = B::Child(row, "Hire");
        B::Fill(hire);
        cell.PorterAndOverseerInitConObj = &hire.GetTransform();
        // Both agents' holders are made in either agent row, because one cell class serves both
        // and has a field for each.
        GameObject& porterHire = B::Child(hire, "PorterHire");
        B::Fill(porterHire);
        cell.PorterInitConObj = &porterHire.GetTransform();
        GameObject& overseerHire = B::Child(hire, "OverseerHire");
        B::Fill(overseerHire);
        cell.OverseerInitConObj = &overseerHire.GetTransform();
        // The button has no text of its own: it carries two faces, "Priced" and "Free", that fill
        // the same area and are meant to be shown one at a time.
        engine::ui::Button& hireButton = B::Button(hire, "HireButton", LabelText::None(), {1, 0.5f}, {-28, 0},
                                                   {250, 120}, FormStyle::Green);
        cell.AiporterAndOverseerInitbtn = &hireButton;
        GameObject& priced = B::Child(hireButton.GetGameObject(), "Priced");
        B::Fill(priced);
        B::Title(priced, "Hire", TextId{54006}, 36, B::Top, {0, -8}, {240, 46});
        B::Picture(priced, "Icon", "coin", {0, 0}, {46, 34}, {48, 48});
        cell.PorterAndOverseerInitPriceTxt =
            &B::Title(priced, "Price", LabelText::None(), 36, B::Bottom, {24, 10}, {180, 50});
        cell.InitBtnNorObj = &priced.GetTransform();
        GameObject& free = B::Child(hireButton.GetGameObject(), "Free");
        B::Fill(free);
        B::Title(free, "Free", TextId{54005}, 44, B::Centre, {0, 2}, {240, 110});
        cell.InitBtnFreeObj = &free.GetTransform();
    }
    // Stands in the same place as the payment buttons and cannot be pressed: it only tells that
    // the row has reached its top level.
    engine::ui::Button& max =
        B::Button(row, "MaxButton", TextId{156}, {1, 0.5f}, {-28, 0}, {250, 110}, FormStyle::Blue);
    max.SetInteractable(false);
    cell.MaxBtn = &max;
    if (type == UpgradeCellType::CBelt)
        form.BeltUpgradeCell = &cell;
    else if (type == UpgradeCellType::AIPorter)
        form.AIPorterUpgradeCell = &cell;
    else
        form.OverseerUpgradeCell = &cell;
}

// Makes a guide hand, inactive at first; HandLoop or SetGuideClosing turns it on later.
engine::ui::RectTransform& Hand(GameObject& parent, const std::string& name)
{
    GameObject& go = B::Child(parent, name);
    B::Place(go, B::Centre, {0, 0}, {90, 90});
    auto& image = go.AddComponent<engine::ui::Image>();
    image.sprite = UIAtlasSprites::Get("hand");
    image.raycastTarget = false;
    // If the atlas has no such picture, a small rounded box is drawn instead, so the guide still
    // has something visible to move.
    if (!image.sprite)
    {
        RoundedBox& tip = B::Box(go, "Tip", B::Centre, {0, 0}, {70, 70}, Color::FromBytes(255, 240, 220),
                                 Color::FromBytes(240, 200, 160), 35);
        tip.raycastTarget = false;
    }
    go.SetActive(false);
    return engine::ui::RectOf(go);
}
} // namespace

// Builds the object tree and ties it to the form's fields. The order of children matters: the
// blocker comes first and lies under the sheet, and the click mask comes last and lies over
// everything.
void UICBeltUpgrade::BuildLayout(GameObject& root)
{
    root.SetName("UICBeltUpgrade");
    auto& form = root.AddComponent<UICBeltUpgrade>();
    // No dark mask: the line stays in view above the sheet. A clear blocker keeps taps off the world.
    GameObject& blocker = B::Child(root, "Blocker");
    B::Fill(blocker);
    auto& clear = blocker.AddComponent<RoundedBox>();
    clear.color = Color(0, 0, 0, 0.25f);
    clear.radius = 0;
    // The whole blocker is a button, so a tap outside the sheet closes the screen. As Close1Btn it
    // is also what ShowGuide makes unresponsive during a guide.
    auto& outside = blocker.AddComponent<engine::ui::Button>();
    outside.targetGraphic = &clear;
    form.Close1Btn = &outside;
    GameObject& sheet = B::Child(root, "Sheet");
    // Room for three rows: 150 + 750 + 10 = 910. FitSheet sets the real height each time the rows
    // are refreshed.
    const float sheetHeight = UICBeltUpgrade::SheetTop + RowHeight * 3 + UICBeltUpgrade::SheetFoot;
    B::Place(sheet, B::Bottom, {0, 30}, {SheetWidth, sheetHeight});
    // FitSheet resizes this panel and looks up its child "Background" by name, so the name given
    // below must stay.
    form.panel = &sheet.GetTransform();
    RoundedBox& bg = B::Box(sheet, "Background", B::Centre, {0, 0}, {SheetWidth, sheetHeight},
                            Color::FromBytes(255, 236, 204), Color::FromBytes(252, 214, 160), 44);
    bg.borderWidth = 6;
    bg.borderColor = Color::FromBytes(206, 132, 60);
    bg.shadowOffset = {0, -10};
    RoundedBox& header = B::Box(sheet, "Header", B::Top, {0, -12}, {SheetWidth - 40, 100},
                                FormStyle::HeaderTop, FormStyle::HeaderBottom, 34);
    header.raycastTarget = false;
    B::Title(header.GetGameObject(), "Title", TextId{54000}, 54, B::Centre, {0, 2}, {700, 96});
    engine::ui::Button& close = B::CloseButton(sheet, "CloseButton");
    form.Close2Btn = &close;
    // The three rows: only those the line offers are shown.
    BuildRow(sheet, form, UpgradeCellType::CBelt, 0);
    BuildRow(sheet, form, UpgradeCellType::AIPorter, 1);
    BuildRow(sheet, form, UpgradeCellType::Overseer, 2);
    // The line manager's three rows, shown when he opens the screen.
    for (CBCUpgradeType type :
         {CBCUpgradeType::WorkerSpeed, CBCUpgradeType::LessSleep, CBCUpgradeType::GoodsStorageCapacity})
    {
        // The enum's value gives the place: 1 lands at y = -150, 2 at -460 and 3 at -770. FitSheet
        // moves the rows again once they are shown.
        UICBetUpgradeItem& row = UICBetUpgradeItem::BuildRow(
            sheet, type,
            -UICBeltUpgrade::SheetTop - UICBeltUpgrade::ManagerRowHeight * (static_cast<float>(type) - 1));
        // Off until RefreshUpgradeCell finds managerRows set in the request.
        row.GetGameObject().SetActive(false);
        form.ManagerItems.emplace_back(&row);
    }
    // The neighbouring lines, by the sheet's sides.
    engine::ui::Button& previous =
        B::Button(sheet, "PreviousLine", LabelText::None(), {0, 1}, {-14, -30}, {96, 96}, FormStyle::Blue);
    B::Picture(previous.GetGameObject(), "Arrow", "arrow_left", B::Centre, {0, 0}, {56, 56});
    // RefreshNextPreBtnState decides on each opening whether this arrow and the next one are seen.
    form.PreBtn = &previous;
    engine::ui::Button& next =
        B::Button(sheet, "NextLine", LabelText::None(), {1, 1}, {-110, -30}, {96, 96}, FormStyle::Blue);
    B::Picture(next.GetGameObject(), "Arrow", "arrow_right", B::Centre, {0, 0}, {56, 56});
    form.NextBtn = &next;
    GameObject& red = B::Child(sheet, "RedPoint");
    // Only a first place; OpenDialogAction keeps the x of 66 and moves the dot down to the row it
    // marks.
    B::Place(red, {0, 1}, {66, -26}, {40, 40});
    RoundedBox& dot = red.AddComponent<RoundedBox>();
    dot.color = Color::FromBytes(236, 60, 60);
    dot.radius = 20;
    dot.raycastTarget = false;
    red.SetActive(false);
    form.RedPointRectT = &engine::ui::RectOf(red);
    // The guide's hand points at the line row's payment; its second hand at the close button.
    GameObject& lineRow = sheet.GetTransform().Find("LineRow")->GetGameObject();
    // As a child of the line's row the hand moves with it and disappears when the row is hidden.
    engine::ui::RectTransform& playerHand = Hand(lineRow, "PlayerHand");
    // Anchored to the middle of the row's right edge, so the positions used in ShowGuide count
    // from there and not from the row's centre.
    playerHand.SetAnchors({1, 0.5f}, {1, 0.5f});
    form.playerHand = &playerHand;
    // Being a child of the close button, this hand is also out of sight while ShowGuide has that
    // button hidden.
    form.GuildHand = &Hand(close.GetGameObject(), "GuideHand");
    GameObject& mask = B::Child(root, "ClickMask");
    B::Fill(mask);
    auto& maskBox = mask.AddComponent<RoundedBox>();
    // Fully transparent: while active, the mask covers the whole screen without changing how it
    // looks.
    maskBox.color = Color(0, 0, 0, 0);
    mask.SetActive(false);
    form.ClickMaskObj = &mask.GetTransform();
}

} // namespace Quindle
