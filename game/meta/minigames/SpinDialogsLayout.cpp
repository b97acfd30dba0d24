// The price wheel's and the spin-again dialog's layouts.
#include <memory>

#include "engine/core/Template.h"
#include "engine/ui/UIFactory.h"
#include "game/meta/minigames/LuckySpinAgainDialog.h"
#include "game/meta/minigames/SelectProductSpinDialog.h"
#include "game/meta/rewards/RewardTexts.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

namespace
{
// Builds the widget trees of the wheel's cell, the price wheel dialog and the spin-again dialog,
// and stores the widgets in the fields their components work with later. The wheel and its cells
// take their measures from this one size, so they scale together. Only the wheel disc and its
// children turn; the rim, hub and pointer hang on the panel and stay still.
constexpr float WheelSize = 640;
} // namespace

void ChristSpinCell::Build(GameObject& root)
{
    root.SetName("Cell");
    auto& cell = root.AddComponent<ChristSpinCell>();
    // As large as the wheel and centred on it, so turning the root carries the slice round the hub
    // instead of spinning it in place.
    B::Place(root, B::Centre, {0, 0}, {WheelSize, WheelSize});
    // At 640 the slice's middle is 192 above the hub and its height about 218, so it reaches from
    // about 83 to 301 and stays inside the wheel's radius of 320.
    RoundedBox& slice = B::Box(root, "Slice", B::Centre, {0, WheelSize * 0.3f},
                               {WheelSize * 0.36f, WheelSize * 0.34f}, Color::white(), Color::white(), 40);
    slice.raycastTarget = false;
    cell.m_Slice = &slice;
    cell.m_Num = &B::Title(slice.GetGameObject(), "Num", LabelText::None(), 44, B::Centre, {0, 10},
                           {WheelSize * 0.34f, 70});
    B::FitOneLine(*cell.m_Num);
}

void SelectProductSpinDialog::BuildLayout(GameObject& root)
{
    root.SetName("SelectProductSpinDialog");
    auto& dialog = root.AddComponent<SelectProductSpinDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {900, 1160}, RewardTexts::PriceWheel);
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &SelectProductSpinDialog::OnClickClose);
    // The wheel: a golden rim, six coloured slices as cells turned 60 degrees apart, the hub on top.
    constexpr float size = WheelSize;
    // 40 wider than the wheel, so a ring of 20 shows all round; a corner radius of half the size
    // makes the box a circle.
    RoundedBox& rim = B::Box(panel, "Rim", B::Centre, {0, 80}, {size + 40, size + 40},
                             Color::FromBytes(255, 210, 80), Color::FromBytes(230, 150, 40), (size + 40) / 2);
    rim.raycastTarget = false;
    RoundedBox& wheel = B::Box(panel, "Wheel", B::Centre, {0, 80}, {size, size},
                               Color::FromBytes(255, 248, 232), Color::FromBytes(255, 236, 204), size / 2);
    wheel.raycastTarget = false;
    // StartSpin turns this rectangle, and the cells are copied into it.
    dialog.m_Parent = &engine::ui::RectOf(wheel.GetGameObject());
    // The first cell, hidden: the dialog copies it into the six it shows.
    static const auto cellTemplate = std::make_shared<const engine::Template>(
        engine::Template{"UI/ChristSpinCell", &ChristSpinCell::Build,
                         [] { return std::make_unique<engine::ui::RectTransform>(); }});
    // If no cell is made the field stays empty, and OnInit then leaves the list without a
    // template.
    if (GameObject* first = engine::Instantiate(cellTemplate, &wheel.GetTransform()))
        dialog.m_ChristSpinCell = first->GetComponent<ChristSpinCell>();
    // Made after the wheel so that it covers the middle where the slices meet.
    Icon(panel, "Hub", "star", B::Centre, {0, 80}, 130, Color::FromBytes(255, 210, 80));
    // The pointer above the wheel.
    Icon(panel, "Pointer", "arrow_down", B::Centre, {0, 80 + size / 2 + 20}, 100,
         Color::FromBytes(230, 60, 60));
    engine::ui::Button& spin =
        B::Button(panel, "SpinButton", RewardTexts::Spin, B::Bottom, {0, 90}, {420, 140}, FormStyle::Green);
    dialog.SpinBtn = &spin;
    Bind(spin, dialog, &SelectProductSpinDialog::OnClickSpin);
}

// The picture, price and two buttons are only stored in the dialog here; the price starts without
// text and no click is bound in this function.
void LuckySpinAgainDialog::BuildLayout(GameObject& root)
{
    root.SetName("LuckySpinAgainDialog");
    auto& dialog = root.AddComponent<LuckySpinAgainDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 900}, RewardTexts::NewPrice);
    Glow(panel, {0, 150}, 420);
    dialog.iconImg = &B::Picture(panel, "Icon", "cash_box", B::Centre, {0, 150}, {260, 260});
    dialog.txtNum = &B::Title(panel, "Price", LabelText::None(), 96, B::Centre, {0, -90}, {640, 130});
    B::FitOneLine(*dialog.txtNum);
    dialog.btnStartProduction = &B::Button(panel, "Start", RewardTexts::StartProduction, B::Bottom,
                                           {-200, 110}, {340, 130}, FormStyle::Blue);
    dialog.btnAd = &IconButton(panel, "AdButton", "video", RewardTexts::SpinAgain, B::Bottom, {200, 110},
                               {360, 130}, FormStyle::Green);
}

} // namespace Quindle
