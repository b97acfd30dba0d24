// The chooser's layout: a grid of up to two rows of three cells and the confirm button.
#include <memory>

#include "engine/core/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/FormBuilder.h"
#include "game/world/boosts/forms/SelectProductDialog.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

// Builds the chooser's tree and hands its parts to the references the dialog works with.
// SelectProductCell::Build makes one cell, and BuildLayout wraps it in a template, puts a first
// copy in the grid and gives the dialog that copy and the grid as the source and parent of its
// cells. The grid places the cells, so the cells set no position of their own.
void SelectProductCell::Build(GameObject& root)
{
    root.SetName("Cell");
    auto& cell = root.AddComponent<SelectProductCell>();
    if (auto* rect = root.GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({240, 260});
    RoundedBox& card = B::Box(root, "Card", B::Centre, {0, 0}, {240, 260}, Color::white(),
                              Color::FromBytes(232, 240, 250), 36);
    card.borderWidth = 5;
    card.borderColor = Color::FromBytes(120, 170, 230);
    // Same place and size as the card, and added before the icon, so that the lit look covers the
    // card but not the picture. It takes no raycasts, which leaves the press to the card below.
    RoundedBox& lit = B::Box(root, "Selected", B::Centre, {0, 0}, {240, 260}, Color::FromBytes(255, 236, 150),
                             Color::FromBytes(255, 200, 80), 36);
    lit.borderWidth = 7;
    lit.borderColor = Color::FromBytes(230, 140, 30);
    lit.raycastTarget = false;
    engine::ui::Image& icon = B::Picture(root, "Icon", nullptr, B::Centre, {0, 0}, {190, 190});
    auto& button = root.AddComponent<engine::ui::Button>();
    button.targetGraphic = &card;
    B::AnswerPress(button);
    cell.button = &button;
    cell.icon = &icon;
    cell.selected = &lit.GetGameObject();
}

void SelectProductDialog::BuildLayout(GameObject& root)
{
    root.SetName("SelectProductDialog");
    auto& dialog = root.AddComponent<SelectProductDialog>();
    GameObject& panel = B::DialogBase(root, dialog, {940, 1080}, TextId{56022});
    GameObject& grid = B::Child(panel, "Cells");
    // Exactly three columns and two rows: 3 x 240 + 2 x 30 = 780 wide, 2 x 260 + 30 = 550 high. A
    // change of cell size or spacing must be carried over here.
    B::Place(grid, B::Centre, {0, 5}, {780, 550});
    auto& layout = grid.AddComponent<engine::ui::GridLayoutGroup>();
    layout.cellSize = {240, 260};
    layout.spacing = {30, 30};
    layout.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    layout.childAlignment = engine::ui::TextAnchor::MiddleCenter;
    // Made once and shared by later layouts. Its root starts with a RectTransform, which Build
    // needs to set the cell's size.
    static const auto cellTemplate = std::make_shared<const engine::Template>(
        engine::Template{"UI/SelectProductCell", &SelectProductCell::Build,
                         [] { return std::make_unique<engine::ui::RectTransform>(); }});
    if (GameObject* first = engine::Instantiate(cellTemplate, &grid.GetTransform()))
        dialog.cellTemplate = first->GetComponent<SelectProductCell>();
    dialog.cellParent = &grid.GetTransform();
    dialog.confirmButton =
        &B::Button(panel, "Confirm", TextId{56023}, B::Bottom, {0, 100}, {420, 140}, FormStyle::Green);
}

} // namespace Quindle
