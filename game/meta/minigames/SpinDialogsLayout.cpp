// The price wheel's and the spin-again dialog's layouts.
#include "engine/ui/UIFactory.h"
#include "game/meta/minigames/LuckySpinAgainDialog.h"
#include "game/meta/minigames/SelectProductSpinDialog.h"
#include "game/meta/rewards/RewardTexts.h"
#include "game/world/boosts/forms/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

void SelectProductSpinDialog::BuildLayout(GameObject& root)
{
    root.SetName("SelectProductSpinDialog");
    auto& dialog = root.AddComponent<SelectProductSpinDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {900, 1160}, RewardTexts::PriceWheel);
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &SelectProductSpinDialog::OnClickClose);
    // The wheel: a golden rim, six coloured slices as cells turned 60 degrees apart, the hub on top.
    constexpr float size = 640;
    RoundedBox& rim = B::Box(panel, "Rim", B::Centre, {0, 80}, {size + 40, size + 40},
                             Color::FromBytes(255, 210, 80), Color::FromBytes(230, 150, 40), (size + 40) / 2);
    rim.raycastTarget = false;
    RoundedBox& wheel = B::Box(panel, "Wheel", B::Centre, {0, 80}, {size, size},
                               Color::FromBytes(255, 248, 232), Color::FromBytes(255, 236, 204), size / 2);
    wheel.raycastTarget = false;
    dialog.m_Parent = &engine::ui::RectOf(wheel.GetGameObject());
    const Color slices[] = {Color::FromBytes(255, 120, 110), Color::FromBytes(255, 190, 80),
                            Color::FromBytes(130, 210, 110), Color::FromBytes(90, 190, 240),
                            Color::FromBytes(170, 130, 240), Color::FromBytes(255, 140, 200)};
    for (int i = 0; i < SelectProductSpinDialog::Cells; ++i)
    {
        GameObject& cell = B::Child(wheel.GetGameObject(), "Cell");
        B::Place(cell, B::Centre, {0, 0}, {size, size});
        auto& c = cell.AddComponent<ChristSpinCell>();
        // The cell's slice points up from the hub, with its price near the rim.
        RoundedBox& slice = B::Box(cell, "Slice", B::Centre, {0, size * 0.3f}, {size * 0.36f, size * 0.34f},
                                   slices[i], slices[i], 40);
        slice.raycastTarget = false;
        c.m_Num = &B::Title(slice.GetGameObject(), "Num", LabelText::None(), 44, B::Centre, {0, 10},
                            {size * 0.34f, 70});
        B::FitOneLine(*c.m_Num);
        dialog.m_ChristSlotList[i] = &c;
    }
    Icon(panel, "Hub", "star", B::Centre, {0, 80}, 130, Color::FromBytes(255, 210, 80));
    // The pointer above the wheel.
    Icon(panel, "Pointer", "arrow_down", B::Centre, {0, 80 + size / 2 + 20}, 100,
         Color::FromBytes(230, 60, 60));
    engine::ui::Button& spin =
        B::Button(panel, "SpinButton", RewardTexts::Spin, B::Bottom, {0, 90}, {420, 140}, FormStyle::Green);
    dialog.SpinBtn = &spin;
    Bind(spin, dialog, &SelectProductSpinDialog::OnClickSpin);
}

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
