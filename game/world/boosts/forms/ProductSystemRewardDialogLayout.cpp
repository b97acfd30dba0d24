// The reward box offer's layout: the overseer or the porter in its colours, its speech bubble, how long it
// stays, and the advert and decline buttons.
#include "game/world/boosts/forms/ProductSystemRewardDialog.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

namespace
{
GameObject& Look(GameObject& panel, const std::string& name, const char* figure, Color top, Color bottom)
{
    RoundedBox& bg = B::Box(panel, name, B::Centre, {0, 120}, {700, 520}, top, bottom, 48);
    bg.raycastTarget = false;
    Icon(bg.GetGameObject(), "Figure", figure, B::Centre, {-120, -10}, 400, Color::FromBytes(255, 255, 255));
    return bg.GetGameObject();
}
} // namespace

void ProductSystemRewardDialog::BuildLayout(GameObject& root)
{
    root.SetName("ProductSystemRewardDialog");
    auto& dialog = root.AddComponent<ProductSystemRewardDialog>();
    GameObject& frame = B::DialogBase(root, dialog, {900, 1020}, LabelText::None());
    if (engine::Transform* title = frame.GetTransform().Find("Header/Title"))
        dialog.txtTitle = title->GetGameObject().GetComponent<engine::ui::Text>();
    // The helper and its bubble stand on a stage a little below the panel's middle, close above the buttons.
    GameObject& panel = B::Child(frame, "Stage");
    B::Place(panel, B::Centre, {0, -60}, {900, 1020});
    dialog.BlueLook = &Look(panel, "BlueLook", "figure_overseer", Color::FromBytes(150, 210, 255),
                            Color::FromBytes(70, 140, 230));
    dialog.GreenLook = &Look(panel, "GreenLook", "figure_porter", Color::FromBytes(170, 240, 150),
                             Color::FromBytes(70, 180, 90));
    RoundedBox& bubble = B::Box(panel, "Bubble", B::Centre, {92, 107}, {300, 150}, Color::white(),
                                Color::FromBytes(236, 236, 236), 60);
    bubble.borderWidth = 5;
    bubble.borderColor = FormStyle::Ink;
    bubble.raycastTarget = false;
    dialog.Bubble = &bubble;
    RoundedBox& clock = B::Box(bubble.GetGameObject(), "Time", B::Centre, {0, 0}, {280, 120},
                               Color(0, 0, 0, 0), Color(0, 0, 0, 0), 0);
    clock.raycastTarget = false;
    // The clock at the bubble's left, the time in the room right of it.
    Icon(clock.GetGameObject(), "Clock", "clock", {0, 0.5f}, {16, 0}, 64, Color::FromBytes(120, 180, 255));
    dialog.txtNum = &B::Label(clock.GetGameObject(), "Text", LabelText::None(), 46, FormStyle::Ink,
                              TextAnchor::MiddleCenter, B::Centre, {42, 0}, {180, 100}, true);
    B::FitOneLine(*dialog.txtNum);
    dialog.btnStartProduction =
        &B::Button(frame, "Decline", TextId{56024}, B::Bottom, {-200, 110}, {340, 130}, FormStyle::Red);
    dialog.btnAd = &IconButton(frame, "AdButton", "video", TextId{56025}, B::Bottom, {200, 110}, {360, 130},
                               FormStyle::Green);
}

} // namespace Quindle
