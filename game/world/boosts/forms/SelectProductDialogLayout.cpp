// The chooser's layout: two rows of three cells and the confirm button.
#include "engine/ui/Image.h"
#include "game/world/boosts/forms/BoostLayout.h"
#include "game/world/boosts/forms/SelectProductDialog.h"

namespace Quindle
{

using namespace BoostLayout;

void SelectProductDialog::BuildLayout(GameObject& root)
{
    root.SetName("SelectProductDialog");
    auto& dialog = root.AddComponent<SelectProductDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {940, 1080}, TextId{56022});
    for (int i = 0; i < MaxCells; ++i)
    {
        const Vector2 at{-270.0f + 270.0f * (i % 3), 150.0f - 290.0f * (i / 3)};
        RoundedBox& card = B::Box(panel, "Cell" + std::to_string(i), B::Centre, at, {240, 260},
                                  Color::white(), Color::FromBytes(232, 240, 250), 36);
        card.borderWidth = 5;
        card.borderColor = Color::FromBytes(120, 170, 230);
        RoundedBox& lit = B::Box(card.GetGameObject(), "Selected", B::Centre, {0, 0}, {240, 260},
                                 Color::FromBytes(255, 236, 150), Color::FromBytes(255, 200, 80), 36);
        lit.borderWidth = 7;
        lit.borderColor = Color::FromBytes(230, 140, 30);
        lit.raycastTarget = false;
        engine::ui::Image& icon =
            B::Picture(card.GetGameObject(), "Icon", nullptr, B::Centre, {0, 0}, {190, 190});
        auto& button = card.GetGameObject().AddComponent<engine::ui::Button>();
        button.targetGraphic = &card;
        dialog.cells.push_back({&button, &icon, &lit.GetGameObject()});
    }
    dialog.confirmButton =
        &B::Button(panel, "Confirm", TextId{56023}, B::Bottom, {0, 100}, {420, 140}, FormStyle::Green);
}

} // namespace Quindle
