// The layouts of the price-bonus bar and of its price display.
#include "engine/ui/Image.h"
#include "game/core/StringTool.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

namespace
{
// Builds the forms of the bonus bar and of the before-and-after display, and hands their changing
// parts to the dialogs. The geometry set here is also the rule of the game: the dialog takes its
// sweep from the line's width and finds the bonus by comparing the marker with the zones'
// positions and sizes. Prices, icons and bonus texts are left empty, to be filled when a dialog
// opens or its marker moves. GoodsIcon and PriceCard hold the pieces that are used more than once.
constexpr float BarWidth = 700;
// 700 / 7 = 100 for each zone, so a change of Zones resizes them to fill the same bar.
constexpr float ZoneWidth = BarWidth / PriceMultiplierDialog::Zones;

// Made without a sprite; the dialogs set it on opening, once the product is known.
engine::ui::Image& GoodsIcon(GameObject& parent, Vector2 position, float size)
{
    return B::Picture(parent, "Icon", nullptr, B::Centre, position, {size, size});
}

// A price card: the goods on a round plate and its price under it.
engine::ui::Text& PriceCard(GameObject& panel, const std::string& name, Vector2 position, Color top,
                            Color bottom, engine::Transform** card, engine::ui::Image** icon)
{
    RoundedBox& box = B::Box(panel, name, B::Centre, position, {300, 340}, top, bottom, 40);
    box.borderWidth = 6;
    box.borderColor = Color::FromBytes(255, 255, 255, 220);
    box.shadowOffset = {0, -10};
    box.raycastTarget = false;
    RoundedBox& plate =
        B::Box(box.GetGameObject(), "Plate", B::Top, {0, -30}, {200, 200},
               Color::FromBytes(255, 255, 255, 230), Color::FromBytes(240, 232, 220, 230), 100);
    plate.raycastTarget = false;
    engine::ui::Image& image = GoodsIcon(plate.GetGameObject(), {0, 0}, 170);
    // The picture and the card's transform go back through optional pointers, and a caller that
    // needs neither can pass null. The price label is the return value.
    if (icon) *icon = &image;
    engine::ui::Text& price =
        B::Title(box.GetGameObject(), "Price", LabelText::None(), 60, B::Bottom, {0, 50}, {280, 80});
    B::FitOneLine(price);
    if (card) *card = &box.GetTransform();
    return price;
}
} // namespace

void PriceMultiplierDialog::BuildLayout(GameObject& root)
{
    root.SetName("PriceMultiplierDialog");
    auto& dialog = root.AddComponent<PriceMultiplierDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {960, 1340}, TextId{56020});
    // The product, its base price and where it comes from.
    RoundedBox& plate = B::Box(panel, "ProductPlate", B::Top, {0, -170}, {230, 230}, Color::white(),
                               Color::FromBytes(240, 232, 220), 115);
    plate.borderWidth = 6;
    plate.borderColor = FormStyle::PanelEdge;
    plate.raycastTarget = false;
    dialog.iconImg = &GoodsIcon(plate.GetGameObject(), {0, 0}, 190);
    dialog.txtNum = &B::Title(panel, "Price", LabelText::None(), 64, B::Top, {0, -330}, {400, 80},
                              FormStyle::Green.outline);
    dialog.txtOrigin = &B::Label(panel, "Origin", LabelText::None(), 36, FormStyle::Ink,
                                 TextAnchor::MiddleCenter, B::Top, {0, -400}, {760, 56});
    // The bar: seven zones, the middle one worth most, and the marker that sweeps over them.
    RoundedBox& bar = B::Box(panel, "Bar", B::Centre, {0, 60}, {BarWidth + 24, 120},
                             Color::FromBytes(92, 54, 33), Color::FromBytes(70, 40, 24), 30);
    bar.raycastTarget = false;
    GameObject& line = B::Child(bar.GetGameObject(), "Line");
    // The line is exactly BarWidth wide, since StartSweep takes the ends of the sweep from it. The
    // bar around it is 24 wider, a rim of 12 on each side.
    dialog.lineRectT = &B::Place(line, B::Centre, {0, 0}, {BarWidth, 96});
    // One colour for each zone, mirrored about the middle like the bonuses. The loop indexes this
    // by zone, so it needs at least Zones entries.
    const Color tones[] = {Color::FromBytes(120, 200, 255), Color::FromBytes(110, 220, 140),
                           Color::FromBytes(255, 206, 80),  Color::FromBytes(255, 120, 90),
                           Color::FromBytes(255, 206, 80),  Color::FromBytes(110, 220, 140),
                           Color::FromBytes(120, 200, 255)};
    for (int i = 0; i < Zones; ++i)
    {
        // The centre of zone i, measured from the middle of the line: zone 0 lies at -350 + 50 =
        // -300, zone 3 at 0 and zone 6 at 300.
        const float x = -BarWidth / 2 + ZoneWidth * (i + 0.5f);
        RoundedBox& zone =
            B::Box(line, "Zone" + std::to_string(i), B::Centre, {x, 0}, {ZoneWidth - 6, 90}, tones[i],
                   Color(tones[i].r * 0.8f, tones[i].g * 0.8f, tones[i].b * 0.8f, 1), 16);
        zone.raycastTarget = false;
        // Kept in bar order, because GetMultiValue uses the same index for the zone and for its
        // entry in multivalues.
        dialog.chancesRectT[i] = zone.GetGameObject().GetComponent<engine::ui::RectTransform>();
        // The label is taken from multivalues, so the bar shows what the zone really gives.
        B::Title(zone.GetGameObject(), "Value",
                 LabelText::Mark(StringTool::Prefixed("+", std::to_string(dialog.multivalues[i])) + "%"), 30,
                 B::Centre, {0, 0}, {ZoneWidth - 10, 60});
    }
    // A child of the line like the zones, so their anchored positions can be compared directly.
    GameObject& sign = B::Child(line, "Sign");
    // Starts at the left end, where StartSweep also puts it.
    dialog.signRectT = &B::Place(sign, B::Centre, {-BarWidth / 2, 0}, {60, 170});
    Icon(sign, "Pointer", "bar_pointer", B::Centre, {0, 40}, 80, Color::FromBytes(255, 255, 255));
    RoundedBox& needle = B::Box(sign, "Needle", B::Centre, {0, -10}, {12, 130}, Color::white(),
                                Color::FromBytes(230, 230, 230), 6);
    needle.borderWidth = 3;
    needle.borderColor = FormStyle::Ink;
    needle.raycastTarget = false;
    dialog.txtMultiValue1 = &B::Title(panel, "Bonus", LabelText::None(), 72, B::Centre, {0, -80}, {400, 90},
                                      FormStyle::Red.outline);
    // Start at the base price, or stop the marker with an advert or a ticket.
    engine::ui::Text* startLabel = nullptr;
    engine::ui::Button& start = B::Button(panel, "StartButton", LabelText::None(), B::Bottom, {-220, 110},
                                          {380, 140}, FormStyle::Blue, &startLabel);
    dialog.btnStartProduction = &start;
    // The face that OnOpen greys and CountDown turns white again.
    dialog.startFace = start.targetGraphic.Get();
    dialog.StartTxt = startLabel;
    dialog.BtnPriceTxtNor = &B::Title(panel, "StartPrice", LabelText::None(), 40, B::Bottom, {-220, 220},
                                      {300, 60}, FormStyle::Blue.outline);
    engine::ui::Text* adLabel = nullptr;
    dialog.btnAd = &IconButton(panel, "AdButton", "video", LabelText::None(), B::Bottom, {220, 110},
                               {380, 140}, FormStyle::Green, &adLabel);
    // The advert button's own label carries the bonus, and the price stands above it in
    // BtnPriceTxtMul1.
    dialog.txtMultiValue2 = adLabel;
    RoundedBox& spinner =
        B::Box(dialog.btnAd->GetGameObject(), "Loading", {1, 1}, {-20, -20}, {56, 56},
               Color::FromBytes(255, 255, 255, 230), Color::FromBytes(220, 220, 220, 230), 28);
    spinner.raycastTarget = false;
    Icon(spinner.GetGameObject(), "Ring", "loading_ring", B::Centre, {0, 0}, 48,
         Color::FromBytes(120, 120, 120));
    // The whole plate is kept, so hiding it hides the ring too, and the spin turns both.
    dialog.loadingADObj = &spinner.GetGameObject();
    dialog.BtnPriceTxtMul1 = &B::Title(panel, "AdPrice", LabelText::None(), 40, B::Bottom, {220, 220},
                                       {300, 60}, FormStyle::Green.outline);
    engine::ui::Text* ticketLabel = nullptr;
    // In the same place and size as the advert button; FreshAdBtn switches one on and the other
    // off.
    dialog.btnTicket = &IconButton(panel, "TicketButton", "ticket", LabelText::None(), B::Bottom, {220, 110},
                                   {380, 140}, FormStyle::Green, &ticketLabel);
    // Here the label carries the price with the bonus, not the percentage.
    dialog.BtnPriceTxtMul2 = ticketLabel;
}

// Sets two cards side by side, the old price left and the new one right. The transforms of the
// cards are kept because ShowPrices scales them in.
void PriceMultiplierShowDialog::BuildLayout(GameObject& root)
{
    root.SetName("PriceMultiplierShowDialog");
    auto& dialog = root.AddComponent<PriceMultiplierShowDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {940, 880}, TextId{56021});
    engine::Transform* before = nullptr;
    engine::Transform* current = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Image* iconAfter = nullptr;
    dialog.txtPriceBefore = &PriceCard(panel, "Before", {-230, 20}, Color::FromBytes(230, 226, 220),
                                       Color::FromBytes(200, 194, 186), &before, &icon);
    dialog.txtPriceCurrent = &PriceCard(panel, "Current", {230, 20}, Color::FromBytes(255, 226, 120),
                                        Color::FromBytes(255, 176, 50), &current, &iconAfter);
    dialog.panelBefore = before;
    dialog.panelCurrent = current;
    dialog.iconImg = icon;
    dialog.iconImgCurrent = iconAfter;
    // The cards are 460 apart and 300 wide, which leaves 160 between them for this arrow of 110.
    Icon(panel, "Arrow", "arrow_right", B::Centre, {0, 20}, 110, Color::FromBytes(90, 200, 90));
}

} // namespace Quindle
