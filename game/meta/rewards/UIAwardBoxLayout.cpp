// The award box's layout: the chest, shut or open, on its glow, the open button and the close cross.
#include "game/meta/rewards/RewardTexts.h"
#include "game/meta/rewards/UIAwardBox.h"
#include "game/ui/effects/LoopTweens.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

// The shut and the opened look lie on top of each other in one box, so UIAwardBox::Play changes
// between them with two active flags and animates either one through the box's transform. The
// buttons are only stored here; OnInit binds them.
void UIAwardBox::BuildLayout(GameObject& root)
{
    root.SetName("UIAwardBox");
    auto& dialog = root.AddComponent<UIAwardBox>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 940}, RewardTexts::AwardBoxTitle);
    dialog.m_CloseBtn = &B::CloseButton(panel, "CloseButton");
    Glow(panel, {0, 110}, 500);
    // The glow belongs to the panel and not to this box, so it stays still while the chest wobbles
    // or punches.
    GameObject& box = B::Child(panel, "Box");
    B::Place(box, B::Centre, {0, 110}, {360, 360});
    dialog.m_BoxAnimator = &box.GetTransform();
    GameObject& shut = B::Child(box, "Shut");
    B::Fill(shut);
    Icon(shut, "Chest", "chest", B::Centre, {0, 0}, 340, Color::FromBytes(220, 140, 60));
    // Opened: light pours out of the chest, turning slowly, with a few sparks about it.
    GameObject& open = B::Child(box, "Opened");
    B::Fill(open);
    engine::ui::Graphic& rays =
        Icon(open, "Rays", "showcase_rays", B::Centre, {0, 20}, 560, Color::FromBytes(255, 240, 170, 120));
    auto& turn = rays.GetGameObject().AddComponent<TweenRotation>();
    turn.duration = 8;
    Icon(open, "Chest", "chest", B::Centre, {0, 0}, 340, Color::FromBytes(220, 140, 60));
    // Offsets from the middle of the box. The chest is 340 wide and reaches 170 to each side,
    // which puts the sparks around its rim.
    const Vector2 sparks[] = {{-150, 120}, {140, 150}, {170, -40}, {-170, -20}};
    for (const Vector2& at : sparks)
    {
        engine::ui::Graphic& spark =
            Icon(open, "Spark", "spark", B::Centre, at, 70, Color::FromBytes(255, 250, 200));
        auto& twinkle = spark.GetGameObject().AddComponent<TweenScale>();
        twinkle.startValue = 0.7f;
        twinkle.endValue = 1.15f;
        twinkle.duration = 0.5f;
    }
    // Starts in the shut state; Play sets both looks again at each opening.
    open.SetActive(false);
    dialog.m_ShutLook = &shut;
    dialog.m_OpenLook = &open;
    dialog.m_OpenBtn =
        &B::Button(panel, "OpenButton", RewardTexts::Open, B::Bottom, {0, 110}, {440, 140}, FormStyle::Green);
}

} // namespace Quindle
