// The client order dialog's layout: the visitor and its words, its clock, a cell for each ordered kind, the
// reward, and claim, advert and ticket buttons (or the "in progress" plate while goods are missing).
#include "game/world/lines/forms/UIClientOrder.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

namespace
{
// Builds the client order dialog's widget tree in code and gives the form a pointer to the parts
// that depend on the order or need switching. BuildLayout adds the form component and the shared
// dialog base, then hangs the rest on the panel which that base returns. Order-dependent texts and
// pictures start empty, while fixed captions get their text at once. Cell makes one goods slot and
// is called once per index.
constexpr Color Pill = Color::FromBytes(92, 54, 33, 60);
constexpr Color PillBottom = Color::FromBytes(92, 54, 33, 40);

// The index counts from zero but the object name from one, so i = 0 makes "Goods1".
UIClientOrder_Goods& Cell(GameObject& panel, int i)
{
    // The 3 passed to CellX is the row length and has to agree with the loop count in BuildLayout;
    // otherwise the cells are spaced for a row of another length.
    RoundedBox& box =
        B::Box(panel, "Goods" + std::to_string(i + 1), B::Centre, {UIClientOrder::CellX(i, 3), -40},
               {240, 290}, Color::FromBytes(255, 255, 255, 235), Color::FromBytes(255, 242, 222, 235), 28);
    GameObject& go = box.GetGameObject();
    auto& cell = go.AddComponent<UIClientOrder_Goods>();
    Glow(go, {0, 50}, 170);
    // The icon shares the glow's centre {0, 50}, so the two have to be moved together.
    cell.m_IconImg = &B::Picture(go, "Icon", nullptr, B::Centre, {0, 50}, {150, 150});
    cell.m_GoodsNumText = &B::Label(go, "Count", LabelText::None(), 46, FormStyle::Ink,
                                    TextAnchor::MiddleCenter, B::Centre, {0, -60}, {220, 60}, true);
    cell.m_Slider = &B::ProgressBar(go, {0, -110}, {200, 30}, {192, 22}, "progress_fill");
    return cell;
}
} // namespace

void UIClientOrder::BuildLayout(GameObject& root)
{
    root.SetName("UIClientOrder");
    // The form component comes before the widgets because DialogBase and every Bind below need a
    // reference to it.
    auto& dialog = root.AddComponent<UIClientOrder>();
    GameObject& panel = B::DialogBase(root, dialog, {940, 1320}, TextId{56300});
    engine::ui::Button& close = B::CloseButton(panel, "CloseButton");
    dialog.closeBtn = &close;
    Bind(close, dialog, &UIClientOrder::OnClickCloseButton);

    // The visitor and what it says.
    Glow(panel, {-290, 390}, 230);
    dialog.visitorImg = &B::Picture(panel, "Visitor", nullptr, B::Centre, {-290, 390}, {200, 200});
    // The face hangs on the visitor's picture, so its offset is measured from there and it moves
    // with the visitor.
    dialog.visitorFaceImg =
        &B::Picture(dialog.visitorImg->GetGameObject(), "Face", nullptr, B::Centre, {0, -40}, {127, 73});
    RoundedBox& speech = B::Box(panel, "Quote", B::Centre, {120, 400}, {560, 190},
                                Color::FromBytes(255, 255, 255), Color::FromBytes(240, 246, 255), 40);
    speech.raycastTarget = false;
    dialog.bossQuote = &B::Label(speech.GetGameObject(), "Text", LabelText::None(), 40, FormStyle::Ink,
                                 TextAnchor::MiddleCenter, B::Centre, {0, 0}, {510, 160});
    RoundedBox& clock = B::Box(panel, "Clock", B::Centre, {0, 230}, {520, 84}, Pill, PillBottom, 42);
    clock.raycastTarget = false;
    Icon(clock.GetGameObject(), "Icon", "clock", {0, 0.5f}, {50, 0}, 64, Color::FromBytes(120, 180, 255));
    dialog.timeText =
        &B::Title(clock.GetGameObject(), "Text", LabelText::None(), 40, B::Centre, {44, 2}, {390, 76});
    B::FitOneLine(*dialog.timeText);

    // Three cells are made whatever the order holds, and goodsArray[i] is the cell named "Goods"
    // plus i + 1.
    for (int i = 0; i < 3; ++i)
        dialog.goodsArray.emplace_back(&Cell(panel, i));

    dialog.cashText = &Amount(panel, "Reward", "cash", {0, -280});

    // While goods are missing: a plate; once all are in: claim, or three times for an advert or a ticket.
    RoundedBox& busy = B::Box(panel, "Processing", B::Bottom, {0, 120}, {620, 130},
                              Color::FromBytes(190, 190, 196), Color::FromBytes(150, 150, 158), 40);
    busy.raycastTarget = false;
    B::Title(busy.GetGameObject(), "Text", TextId{56302}, 48, B::Centre, {0, 4}, {580, 110});
    dialog.processingButton = &busy.GetGameObject();
    // An empty group stretched over the panel: its children's bottom anchors land where the
    // panel's would, and claimObj switches the whole group at once.
    GameObject& claim = B::Child(panel, "Claim");
    B::Fill(claim);
    dialog.claimObj = &claim;
    // The two button places mirror each other: x from -400 to -20 here and from 20 to 400 for the
    // other, a gap of 40.
    engine::ui::Button& collect =
        B::Button(claim, "ClaimButton", TextId{56301}, B::Bottom, {-210, 120}, {380, 130}, FormStyle::Blue);
    dialog.claimBtn = &collect;
    Bind(collect, dialog, &UIClientOrder::OnClickProcess);
    engine::ui::Text* adText = nullptr;
    engine::ui::Button& ad = IconButton(claim, "AdButton", "video", LabelText::None(), B::Bottom, {210, 120},
                                        {380, 130}, FormStyle::Green, &adText);
    dialog.adBtn = &ad;
    dialog.m_AdPriceText = adText;
    Bind(ad, dialog, &UIClientOrder::OnClickAdBtn);
    engine::ui::Text* ticketText = nullptr;
    // Same place and size as the advert button: the two are alternatives, and both active at once
    // would overlap.
    engine::ui::Button& ticket = IconButton(claim, "TicketButton", "ticket", LabelText::None(), B::Bottom,
                                            {210, 120}, {380, 130}, FormStyle::Green, &ticketText);
    dialog.ticketBtn = &ticket;
    dialog.m_TicketPriceText = ticketText;
    Bind(ticket, dialog, &UIClientOrder::OnClickTicketBtn);
    // The advert's and the ticket's "x3" badge on the button's corner.
    RoundedBox& badge = B::Box(claim, "Times", B::Bottom, {370, 178}, {96, 60},
                               Color::FromBytes(255, 110, 90), Color::FromBytes(220, 50, 50), 30);
    badge.raycastTarget = false;
    B::Title(badge.GetGameObject(), "Text", LabelText::Mark("x3"), 38, B::Centre, {0, 2}, {90, 56},
             FormStyle::Red.outline);
}

} // namespace Quindle
