// The award box's layout: the chest, shut or open, on its glow, the open button and the close cross.
#include "game/meta/rewards/RewardTexts.h"
#include "game/meta/rewards/UIAwardBox.h"
#include "game/world/boosts/forms/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

void UIAwardBox::BuildLayout(GameObject& root)
{
    root.SetName("UIAwardBox");
    auto& dialog = root.AddComponent<UIAwardBox>();
    GameObject& panel = B::DialogBase(root, dialog, {880, 940}, RewardTexts::AwardBoxTitle);
    dialog.m_CloseBtn = &B::CloseButton(panel, "CloseButton");
    Glow(panel, {0, 110}, 500);
    GameObject& box = B::Child(panel, "Box");
    B::Place(box, B::Centre, {0, 110}, {360, 360});
    dialog.m_BoxAnimator = &box.GetTransform();
    GameObject& shut = B::Child(box, "Shut");
    B::Fill(shut);
    Icon(shut, "Chest", "chest", B::Centre, {0, 0}, 340, Color::FromBytes(220, 140, 60));
    GameObject& open = B::Child(box, "Opened");
    B::Fill(open);
    Icon(open, "Chest", "diamond_chest", B::Centre, {0, 0}, 340, Color::FromBytes(255, 210, 90));
    open.SetActive(false);
    dialog.m_ShutLook = &shut;
    dialog.m_OpenLook = &open;
    dialog.m_OpenBtn =
        &B::Button(panel, "OpenButton", RewardTexts::Open, B::Bottom, {0, 110}, {440, 140}, FormStyle::Green);
}

} // namespace Quindle
