// The toast's layout: a dark pill with one line of text, letting taps through.
#include "game/ui/forms/GlobalToast.h"

#include "engine/ui/Canvas.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

void GlobalToast::BuildLayout(GameObject& root)
{
    root.SetName("GlobalToast");
    auto& toast = root.AddComponent<GlobalToast>();
    // The toast lets taps through to what is under it. Its pill holds three lines of the longer languages.
    root.AddComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
    engine::ui::Graphic& pill = B::Art(root, "Background", "toast_bg", B::Centre, {0, -260}, {920, 170},
                                       [](RoundedBox& box)
                                       {
                                           box.color = Color(0.08f, 0.06f, 0.05f, 0.82f);
                                           box.bottomColor = Color(0.02f, 0.02f, 0.02f, 0.88f);
                                           box.radius = 75;
                                           box.borderWidth = 4;
                                           box.borderColor = Color(1, 1, 1, 0.25f);
                                       });
    engine::ui::Text& text = B::Label(pill.GetGameObject(), "Text", LabelText::None(), 46, Color::white(),
                                      TextAnchor::MiddleCenter, B::Centre, {0, 0}, {860, 150});
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 26;
    text.resizeTextMaxSize = 46;
    toast.textLab = &text;
}

} // namespace Quindle
