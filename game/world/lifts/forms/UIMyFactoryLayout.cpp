// The factories list's layout: a lift-themed panel with sliding doors, the total income and one row per
// floor.
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormBuilder.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/lifts/forms/MyFactoryItem.h"
#include "game/world/lifts/forms/UIMyFactory.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// Builds the object trees of the floor list and of the second floor's welcome, and stores the
// parts that change later in the form and its rows. Most texts that depend on progress are left
// empty or as placeholders, for MyFactoryItem::Init and UIMyFactory::OnOpen to fill on opening.
// Button listeners are attached here and lead to the row's or form's methods. Some sizes are
// shared with the opening code: UIMyFactory::ScrollFor writes the row height of 130 out as a
// number, and the doors slide by their width of 170, so these have to change together.
constexpr float RowHeight = 130;
// The view, its content and the rows all take this width, so the mask does not crop a row at the
// sides.
constexpr float RowWidth = 860;

// Anchors the button to the middle of the row's right edge, which is why the callers pass negative
// x offsets. When label is given, it receives the button's own text for later changes.
engine::ui::Button& RowButton(GameObject& row, const std::string& name, const LabelText& text,
                              Vector2 position, Vector2 size, const FormStyle::ButtonColors& colors,
                              engine::ui::Text** label = nullptr)
{
    return B::Button(row, name, text, {1, 0.5f}, position, size, colors, label);
}

// A row from the left: the floor's badge, its name over its cash and income, then its buttons at the right
// edge, each clear of the next.
void BuildRow(GameObject& content, UIMyFactory& form, int level)
{
    GameObject& row = B::Child(content, "Floor" + std::to_string(level));
    // Each level steps down by one row height: levels 1, 2 and 3 get a y of -65, -195 and -325.
    // The row itself is 12 lower than its step, which leaves the gap between two cards.
    B::Place(row, {0.5f, 1}, {0, -RowHeight * 0.5f - (level - 1) * RowHeight}, {RowWidth, RowHeight - 12});
    auto& item = row.AddComponent<MyFactoryItem>();
    // Init looks up the level table and decides between locked and unlocked by this number, so it
    // has to be set before the form opens.
    item.Level = level;
    RoundedBox& card = B::Box(row, "Card", B::Centre, {0, 0}, {RowWidth, RowHeight - 12}, FormStyle::PanelTop,
                              FormStyle::PanelBottom, 24);
    card.borderWidth = 4;
    card.borderColor = FormStyle::PanelEdge;
    card.raycastTarget = false;
    RoundedBox& badge =
        B::Box(row, "Badge", {0, 0.5f}, {70, 0}, {96, 96}, FormStyle::HeaderTop, FormStyle::HeaderBottom, 48);
    badge.raycastTarget = false;
    B::Title(badge.GetGameObject(), "Number", LabelText::Mark(std::to_string(level)), 54, B::Centre, {0, 2},
             {96, 96});
    // Left empty here; Init writes the translated word and the floor's number.
    item.FloorName = &B::Label(row, "Name", LabelText::None(), 38, FormStyle::Ink, TextAnchor::MiddleLeft,
                               {0, 0.5f}, {190, 24}, {280, 50}, true);

    // Unlocked and Locked are two layers filling the same row. Init shows one and hides the other,
    // so their parts may share the same space.
    GameObject& unlocked = B::Child(row, "Unlocked");
    B::Fill(unlocked);
    item.Unlocked = &unlocked.GetTransform();
    // The $0 and +0 are placeholders that Init overwrites for a reached floor.
    item.CashText = &B::Label(unlocked, "Cash", LabelText::Mark("$0"), 34, FormStyle::Ink,
                              TextAnchor::MiddleLeft, {0, 0.5f}, {190, -22}, {140, 44});
    item.IncomeText = &B::Label(unlocked, "Income", LabelText::Mark("+0"), 30, Color::FromBytes(40, 140, 60),
                                TextAnchor::MiddleLeft, {0, 0.5f}, {335, -22}, {160, 44});
    // The listeners hold a reference and test it before the call, so a click that comes after the
    // row is gone does nothing.
    const Ref<MyFactoryItem> self(&item);
    item.GoToButton = &RowButton(unlocked, "GoTo", TextId{53012}, {-20, 0}, {150, 84}, FormStyle::Green);
    item.GoToButton->onClick.AddListener(
        [self]
        {
            if (self) self->GoToLevel();
        });
    // Its x is 165 further left than GoTo's, which leaves only a narrow gap between widths of 150
    // and 170; widening either button means moving this one.
    item.CollectButton =
        &RowButton(unlocked, "Collect", TextId{53013}, {-185, 0}, {170, 84}, FormStyle::Blue);
    item.CollectButton->onClick.AddListener(
        [self]
        {
            if (self) self->CollectCoin();
        });
    // Lies where the two buttons are. Init shows it only on the player's current floor and hides
    // both buttons there, so they are not seen together.
    RoundedBox& bubble = B::Box(unlocked, "Here", {1, 0.5f}, {-24, 0}, {220, 66},
                                Color::FromBytes(255, 230, 120), Color::FromBytes(255, 196, 60), 33);
    bubble.raycastTarget = false;
    B::Label(bubble.GetGameObject(), "Text", TextId{53014}, 28, FormStyle::Ink, TextAnchor::MiddleCenter,
             B::Centre, {0, 0}, {210, 60}, true);
    item.Bubble = &bubble.GetTransform();

    GameObject& locked = B::Child(row, "Locked");
    B::Fill(locked);
    item.Locked = &locked.GetTransform();
    // The three unlock buttons have the same place and size, because Init shows exactly one of
    // them for a locked floor.
    item.UnlockButton =
        &RowButton(locked, "Unlock", LabelText::None(), {-30, 0}, {360, 88}, FormStyle::Green, nullptr);
    // The button's own label stays empty and this separate text carries the price, so it is this
    // one that Init has to fill.
    item.UnlockButtonText =
        &B::Label(item.UnlockButton->GetGameObject(), "Price", LabelText::None(), 36, Color::white(),
                  TextAnchor::MiddleCenter, B::Centre, {0, 2}, {350, 80}, true);
    item.UnlockButton->onClick.AddListener(
        [self]
        {
            if (self) self->UnlockLevel();
        });
    // Here the button's own label is used: RowButton hands it back through this pointer, and Init
    // writes the required match-3 level into it.
    engine::ui::Text* candyLabel = nullptr;
    item.CandyUnlockButton = &RowButton(locked, "CandyUnlock", LabelText::None(), {-30, 0}, {360, 88},
                                        FormStyle::Red, &candyLabel);
    item.CandyUnlockLevelText = candyLabel;
    item.CandyUnlockButton->onClick.AddListener(
        [self]
        {
            if (self) self->GoToThreeMatch();
        });
    item.DisabledUnlockButton =
        &RowButton(locked, "Disabled", TextId{53016}, {-30, 0}, {360, 88}, FormStyle::Blue);
    // It has no listener and cannot be pressed; it only tells the player that the floor is not
    // open to unlocking yet.
    item.DisabledUnlockButton->SetInteractable(false);
    RoundedBox& hand = B::Box(locked, "Hand", {1, 0.5f}, {-30, -40}, {60, 60},
                              Color::FromBytes(255, 240, 220), Color::FromBytes(240, 200, 160), 30);
    // The hand overlaps the unlock buttons, so it must let the pointer through or it would take
    // the very click it points at.
    hand.raycastTarget = false;
    item.Hand = &hand.GetTransform();
    // OnOpen and RefreshIncome reach the rows only through this vector; a row left out would be
    // neither filled nor counted in the total.
    form.MyFactoryItems.emplace_back(&item);
}
} // namespace

void UIMyFactory::BuildLayout(GameObject& root)
{
    root.SetName("MyFactoryDialog");
    auto& form = root.AddComponent<UIMyFactory>();
    GameObject& panel = B::DialogBase(root, form, {960, 1320}, TextId{53010});
    const Ref<UIMyFactory> self(&form);
    B::CloseButton(panel, "CloseButton")
        .onClick.AddListener(
            [self]
            {
                if (self) self->Close();
            });
    RoundedBox& title = B::Box(panel, "TitleBg", B::Top, {0, -170}, {860, 80},
                               Color::FromBytes(230, 255, 225), Color::FromBytes(200, 240, 200), 20);
    title.raycastTarget = false;
    form.TitleBg = &title;
    form.TotalRate = &B::Label(title.GetGameObject(), "TotalRate", LabelText::None(), 38, FormStyle::Ink,
                               TextAnchor::MiddleCenter, B::Centre, {0, 0}, {840, 70}, true);
    GameObject& view = B::Child(panel, "List");
    // Five rows of 130 make a view 650 high, and the mask added below cuts off whatever lies
    // outside it.
    B::Place(view, B::Top, {0, -230}, {RowWidth, 5 * RowHeight});
    view.AddComponent<engine::ui::RectMask2D>();
    // The rows' cards let the pointer through: this clear backing takes a drag or the wheel over a row or the
    // gap between two, for the list.
    view.AddComponent<engine::ui::Image>().color = Color::clear();
    GameObject& content = B::Child(view, "Content");
    auto& contentRect = B::Place(content, B::Top, {0, 0}, {RowWidth, 8 * RowHeight});
    // With the pivot on the top edge, a scroll position of 0 shows the first row and ScrollFor's
    // positive values move the content up from there.
    contentRect.SetPivot({0.5f, 1});
    form.ScrollContent = &contentRect;
    // Five of the eight floors show at once: the others are a drag away, or a turn of the wheel in a window.
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.content = &contentRect;
    scroll.horizontal = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    const int floors = std::max(LevelConfig::LevelCount(), 8);
    // Levels count from 1, the same numbers that Init uses against the level table and the
    // player's floor.
    for (int level = 1; level <= floors; ++level)
        BuildRow(content, form, level);
    // A lift at the foot of the panel whose doors slide open when the list opens.
    RoundedBox& frame = B::Box(panel, "LiftFrame", B::Bottom, {0, 58}, {372, 332},
                               Color::FromBytes(176, 188, 200), Color::FromBytes(123, 136, 148), 16);
    frame.raycastTarget = false;
    GameObject& window = B::Child(panel, "LiftWindow");
    // The window is 32 narrower than the frame behind it, which leaves a rim of 16 showing on
    // either side.
    B::Place(window, B::Bottom, {0, 74}, {340, 300});
    // This mask hides the opened doors: without it the leaves would slide out over the frame and
    // the panel.
    window.AddComponent<engine::ui::RectMask2D>();
    RoundedBox& cabin = B::Box(window, "Cabin", B::Centre, {0, 0}, {340, 300},
                               Color::FromBytes(255, 243, 220), Color::FromBytes(232, 210, 174), 6);
    cabin.raycastTarget = false;
    // The rail and the lamp belong to the cabin, which is made before the doors, so they come into
    // sight as the leaves part.
    RoundedBox& rail = B::Box(cabin.GetGameObject(), "Rail", B::Centre, {0, -20}, {280, 14},
                              Color::FromBytes(201, 160, 90), Color::FromBytes(150, 110, 50), 7);
    rail.raycastTarget = false;
    RoundedBox& lamp = B::Box(cabin.GetGameObject(), "Lamp", B::Top, {0, -18}, {120, 26},
                              Color::FromBytes(255, 250, 210), Color::FromBytes(255, 222, 120), 13);
    lamp.raycastTarget = false;
    const engine::Color doorTop = Color::FromBytes(222, 230, 238),
                        doorBottom = Color::FromBytes(160, 174, 188);
    // Each leaf is 170 wide, half of the window's 340, so the closed pair covers the cabin
    // completely.
    RoundedBox& left = B::Box(window, "LeftDoor", B::Centre, {0, 0}, {170, 300}, doorTop, doorBottom, 4);
    RoundedBox& right = B::Box(window, "RightDoor", B::Centre, {0, 0}, {170, 300}, doorTop, doorBottom, 4);
    for (RoundedBox* door : {&left, &right})
    {
        door->raycastTarget = false;
        door->borderWidth = 3;
        door->borderColor = Color::FromBytes(94, 107, 120);
    }
    // Closed they meet in the middle: each is pinned by its inner edge.
    engine::ui::RectOf(&left.GetGameObject()).SetPivot({1, 0.5f});
    // Closed, the left leaf covers -170 to 0 and the right one 0 to 170. Slid by 170 they cover
    // -340 to -170 and 170 to 340, just outside the window.
    engine::ui::RectOf(&right.GetGameObject()).SetPivot({0, 0.5f});
    // OnOpen moves the doors only when both of these are set.
    form.LeftDoor = &engine::ui::RectOf(&left.GetGameObject());
    form.RightDoor = &engine::ui::RectOf(&right.GetGameObject());
}

// This layout adds no close button of its own; the play button leads on to StartPlay, which closes
// the form and sends the lift.
void UIMyFactoryOpen::BuildLayout(GameObject& root)
{
    root.SetName("MyFactoryOpenDialog");
    auto& form = root.AddComponent<UIMyFactoryOpen>();
    GameObject& panel = B::DialogBase(root, form, {900, 900}, TextId{53017});
    B::Label(panel, "Message", TextId{53018}, 44, FormStyle::Ink, TextAnchor::MiddleCenter, B::Centre,
             {0, 40}, {780, 300});
    const Ref<UIMyFactoryOpen> self(&form);
    engine::ui::Button& play =
        B::Button(panel, "Play", TextId{53019}, B::Bottom, {0, 90}, {420, 140}, FormStyle::Green);
    play.onClick.AddListener(
        [self]
        {
            if (self) self->StartPlay();
        });
    RoundedBox& hand = B::Box(panel, "Hand", B::Bottom, {170, 60}, {70, 70}, Color::FromBytes(255, 240, 220),
                              Color::FromBytes(240, 200, 160), 35);
    // The hand lies partly over the play button and must not take its clicks. OnOpen makes it
    // swing.
    hand.raycastTarget = false;
    form.Hand = &hand.GetTransform();
}

} // namespace Quindle
