// The layout of the cover between the idle world and a match-3 level: sweets on a pink sky and a loading
// ring.
#include "game/ui/forms/UILaunchCandy.h"

#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the cover as a gradient background with bubbles, a group of four sweets, a loading ring
// and a title. Apart from the bubbles, the parts are stacked by anchor height: sweets at 0.58,
// ring at 0.32 and title at 0.22.
void UILaunchCandy::BuildLayout(GameObject& root)
{
    root.SetName("UILaunchCandy");
    auto& cover = root.AddComponent<UILaunchCandy>();
    GameObject& bg = B::Background(root, Color::FromBytes(255, 150, 200), Color::FromBytes(150, 70, 210));
    B::Bubble(bg, {0.2f, 0.8f}, {0, 0}, 300, 0.12f);
    B::Bubble(bg, {0.85f, 0.35f}, {0, 0}, 240, 0.1f);
    GameObject& sweets = B::Child(root, "Sweets");
    B::Place(sweets, {0.5f, 0.58f}, {0, 0}, {800, 400});
    // Offsets count from the group's centre, and the outer pair sits 40 lower than the inner one,
    // which gives a shallow arch.
    B::Sweet(sweets, {-230, 0}, 170, Color::FromBytes(255, 96, 110), Color::FromBytes(196, 30, 60));
    B::Sweet(sweets, {-75, 40}, 170, Color::FromBytes(255, 214, 64), Color::FromBytes(226, 140, 10));
    B::Sweet(sweets, {75, 40}, 170, Color::FromBytes(112, 230, 110), Color::FromBytes(30, 150, 60));
    B::Sweet(sweets, {230, 0}, 170, Color::FromBytes(90, 170, 255), Color::FromBytes(30, 90, 200));
    GameObject& ring = B::Child(root, "Loading");
    B::Place(ring, {0.5f, 0.32f}, {0, 0}, {170, 170});
    auto& dots = ring.AddComponent<LoadingRing>();
    dots.color = Color::white();
    // Start turns this ring once every 1.25 seconds, a quarter of the popup's 5.
    cover.loading = &ring.GetTransform();
    B::Title(root, "Text", TextId{50002}, 64, {0.5f, 0.22f}, {0, 0}, {800, 100},
             Color::FromBytes(110, 30, 120, 230));
}

} // namespace Quindle
