// The free box result's layout: the cash or diamond prize, "+N" and the collect button.
#include "game/meta/rewards/RewardTexts.h"
#include "game/meta/rewards/UICongtatulations.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

// Both prizes are built in the same place and OnOpen shows the one that fits the kind. The button
// is only stored; OnInit adds its listener.
void UICongtatulations::BuildLayout(GameObject& root)
{
    root.SetName("UICongtatulations");
    auto& dialog = root.AddComponent<UICongtatulations>();
    GameObject& panel = B::DialogBase(root, dialog, {820, 940}, RewardTexts::Congratulations);
    // The order is fixed by the code that reads it: OnOpen and GiveAward index the looks by kind −
    // 1, so cash must stay first and diamonds second.
    const struct
    {
        const char* name;
        const char* sprite;
        Color flat;
    } kinds[] = {{"Cash", "cash_box", Color::FromBytes(90, 190, 90)},
                 {"Diamond", "diamond_chest", Color::FromBytes(80, 170, 255)}};
    for (int i = 0; i < 2; ++i)
    {
        // Each prize gets a parent of its own, so a single SetActive hides everything Prize puts
        // under it.
        GameObject& look = B::Child(panel, kinds[i].name);
        B::Fill(look);
        Prize(look, kinds[i].sprite, {0, 150}, 320, kinds[i].flat);
        dialog.m_CongtatulationsSprites[i] = &look;
    }
    dialog.m_CountText = &B::Title(panel, "Count", LabelText::None(), 96, B::Centre, {0, -120}, {640, 130});
    B::FitOneLine(*dialog.m_CountText);
    dialog.m_CollectBtn = &B::Button(panel, "CollectButton", RewardTexts::Collect, B::Bottom, {0, 110},
                                     {440, 140}, FormStyle::Green);
}

} // namespace Quindle
