// The loading popup's layout: a dim mask and a small panel with a turning ring.
#include "game/ui/forms/LoadingUI.h"

#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

// Assembles the loading popup from a mask, a panel, a ring and a caption. The component is added
// first so that each part can be linked to it as it is made.
void LoadingUI::BuildLayout(GameObject& root)
{
    root.SetName("LoadingUI");
    auto& dialog = root.AddComponent<LoadingUI>();
    RoundedBox& mask = B::DimMask(root);
    mask.color.a = 0.5f;
    dialog.maskBg = &mask;
    RoundedBox& panel = B::Box(root, "Panel", B::Centre, {0, 0}, {380, 400}, Color(0.1f, 0.08f, 0.2f, 0.85f),
                               Color(0.05f, 0.04f, 0.12f, 0.9f), 56);
    panel.borderWidth = 5;
    panel.borderColor = Color(1, 1, 1, 0.3f);
    dialog.panel = &panel.GetTransform();
    GameObject& ring = B::Child(panel.GetGameObject(), "Loading");
    B::Place(ring, B::Centre, {0, 40}, {200, 200});
    auto& dots = ring.AddComponent<LoadingRing>();
    dots.color = Color::FromBytes(255, 214, 64);
    dots.dotRadius = 18;
    // Start spins whatever this link names and does nothing without it. The caption hangs under
    // the panel, not under the ring, so it stays upright.
    dialog.loading = &ring.GetTransform();
    B::Label(panel.GetGameObject(), "Text", TextId{50002}, 42, Color::white(), TextAnchor::MiddleCenter,
             B::Bottom, {0, 30}, {360, 70}, true);
}

} // namespace Quindle
