// The floating layer's layout: the joystick's ring and knob, and the carry bar.
#include "game/world/forms/UIFloatForm.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormBuilder.h"
#include "game/world/media/WorldTexts.h"
#include "game/world/player/Joystick.h"
#include "game/world/widgets/CarryProgressBar.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the floating layer under the given root: a joystick made of a ring and a knob, and a
// small bar with a fill and two labels. Pieces are created first, then handed by pointer to the
// JoystickUI and CarryProgressBar components, and these in turn to the form, which ends up holding
// both widgets and the bar's rect. Nothing is positioned for play here: both holders start at the
// parent's lower left corner.
void UIFloatForm::BuildLayout(GameObject& root)
{
    root.SetName("UIFloat");
    auto& form = root.AddComponent<UIFloatForm>();
    // Touches pass through the layer to the world.
    root.AddComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;

    GameObject& stick = B::Child(root, "Joystick");
    auto& stickRect = B::Place(stick, {0, 0}, {0, 0}, {300, 300});
    // With a central pivot, the stick's position names the middle of the ring, not a corner.
    stickRect.SetPivot({0.5f, 0.5f});
    // The corner radius is half the side (150 of 300), which makes the box a circle; the knob does
    // the same with 65 of 130.
    RoundedBox& ring = B::Box(stick, "Ring", B::Centre, {0, 0}, {300, 300}, Color(1, 1, 1, 0.28f),
                              Color(1, 1, 1, 0.16f), 150);
    ring.borderWidth = 8;
    ring.borderColor = Color(1, 1, 1, 0.7f);
    ring.raycastTarget = false;
    RoundedBox& knob = B::Box(stick, "Knob", B::Centre, {0, 0}, {130, 130},
                              Color::FromBytes(255, 255, 255, 235), Color::FromBytes(210, 226, 240, 235), 65);
    knob.borderWidth = 6;
    knob.borderColor = Color::FromBytes(90, 130, 170, 200);
    knob.raycastTarget = false;
    auto& ui = stick.AddComponent<JoystickUI>();
    ui.rectTransform = &stickRect;
    // The center field takes the knob's rect, not the ring's; the ring is reached through
    // rectTransform, the holder of the same size.
    ui.center = &engine::ui::RectOf(&knob.GetGameObject());
    form.joystickUI = &ui;

    GameObject& bar = B::Child(root, "CarryBar");
    auto& barRect = B::Place(bar, {0, 0}, {0, 0}, {220, 56});
    // The pivot is the middle of the bottom edge, so the bar stands on the point it is placed at.
    barRect.SetPivot({0.5f, 0});
    RoundedBox& back = B::Box(bar, "Back", B::Centre, {0, 0}, {220, 56}, Color::FromBytes(60, 40, 30, 220),
                              Color::FromBytes(40, 26, 20, 230), 28);
    back.borderWidth = 4;
    back.borderColor = Color(1, 1, 1, 0.85f);
    back.raycastTarget = false;
    // At 200 by 36 inside 220 by 56, the fill leaves a 10 unit margin on every side.
    engine::ui::Image& image = B::BarFill(bar, "progress_fill", {0, 0}, {200, 36});
    engine::ui::Text& count = B::Label(bar, "Count", LabelText::Mark("0"), 40, Color::white(),
                                       TextAnchor::MiddleCenter, B::Centre, {0, 2}, {200, 52}, true);
    engine::ui::Text& infinite = B::Label(bar, "Infinite", TextId{53001}, 44, Color::white(),
                                          TextAnchor::MiddleCenter, B::Centre, {0, 2}, {200, 52}, true);
    // Both labels occupy the same rectangle, so one starts hidden or the two texts would overlap.
    infinite.GetGameObject().SetActive(false);
    auto& carry = bar.AddComponent<CarryProgressBar>();
    carry.progress = &image;
    carry.countText = &count;
    carry.infiniteLabel = &infinite;
    form.carryBar = &carry;
    form.carryBarRect = &barRect;
}

} // namespace Quindle
