// The VIP offer's layout: the crown in its turning light, the pack's four parts, the countdown, and the buy
// button with the price.
#include "game/meta/rewards/RewardTexts.h"
#include "game/meta/vip/VipDialogUI.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

// Builds the dialog's objects under the root and hands the dialog the references its code works
// with: the light it turns, the button it pulses and disables, and the texts it fills. The dialog
// component is added first, because the base layout and the click bindings need it. The countdown
// and the price are left without text here; the dialog writes them when it is made and opened.
void VipDialogUI::BuildLayout(GameObject& root)
{
    root.SetName("VipDialogUI");
    auto& dialog = root.AddComponent<VipDialogUI>();
    GameObject& panel = B::DialogBase(root, dialog, {900, 1300}, RewardTexts::Vip);
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &VipDialogUI::OnClickClose);
    // The light turns about its middle, behind the crown's.
    engine::ui::Graphic& light = Icon(panel, "Light", "showcase_rays", B::Centre, {0, 1300 / 2 - 295}, 560,
                                      Color::FromBytes(255, 230, 150, 150));
    dialog.lightImage = &light.GetTransform();
    // Hung from the panel's top, the crown has its middle 170 + 250 / 2 = 295 below the edge, the
    // same 295 used in the light's offset; move both together.
    Icon(panel, "Crown", "crown", B::Top, {0, -170}, 250, Color::FromBytes(255, 200, 60));
    B::Label(panel, "About", RewardTexts::VipAbout, 42, FormStyle::Ink, TextAnchor::MiddleCenter, B::Top,
             {0, -440}, {780, 70}, true);
    // The pack, one row each: 500 diamonds, no adverts, the VIP look, a mega overseer.
    const struct
    {
        const char* icon;
        LabelText text;
        Color flat;
    } rows[] = {{"diamond", RewardTexts::VipDiamonds, Color::FromBytes(80, 170, 255)},
                {"no_ads", RewardTexts::NoMoreAds, Color::FromBytes(230, 80, 80)},
                {"crown", RewardTexts::VipLook, Color::FromBytes(255, 200, 60)},
                {"figure_overseer", RewardTexts::MegaOverseer, Color::FromBytes(120, 180, 255)}};
    // Rows hang from the panel's top. Each is 104 high and the step is 118, which leaves a gap of
    // 14: they start at -540, -658, -776 and -894, and the last ends at -998.
    float y = -540;
    for (const auto& row : rows)
    {
        RoundedBox& line = B::Box(panel, "Row", B::Top, {0, y}, {760, 104}, Color::FromBytes(255, 244, 222),
                                  Color::FromBytes(250, 230, 196), 30);
        line.raycastTarget = false;
        Icon(line.GetGameObject(), "Icon", row.icon, {0, 0.5f}, {20, 0}, 84, row.flat);
        // The icon covers 20 to 104 from the row's left edge, so text from 124 keeps a gap of 20
        // and ends at 734 of 760.
        engine::ui::Text& text = B::Label(line.GetGameObject(), "Text", row.text, 40, FormStyle::Ink,
                                          TextAnchor::MiddleLeft, {0, 0.5f}, {124, 0}, {610, 90}, true);
        B::FitOneLine(text);
        y -= 118;
    }
    dialog.countText = &B::Label(panel, "CountDown", LabelText::None(), 44, Color::FromBytes(220, 60, 60),
                                 TextAnchor::MiddleCenter, B::Bottom, {0, 250}, {600, 70}, true);
    engine::ui::Text* caption = nullptr;
    engine::ui::Button& buy = B::Button(panel, "BuyButton", LabelText::None(), B::Bottom, {0, 110},
                                        {480, 150}, FormStyle::Green, &caption);
    // The same button is kept twice: as a button to switch it on and off, and as a transform for
    // the pulse.
    dialog.vipButton = &buy;
    dialog.buyBtn = &buy.GetTransform();
    dialog.priceText = caption;
    Bind(buy, dialog, &VipDialogUI::OnClickBuy);
}

} // namespace Quindle
