// The general reward's layout: the dark mask, and the panel that pops in with the gift, its amount and the
// get button.
#include "game/meta/rewards/GeneralRewardDialog.h"
#include "game/meta/rewards/RewardTexts.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

void GeneralRewardDialog::BuildLayout(GameObject& root)
{
    root.SetName("GeneralRewardDialog");
    auto& dialog = root.AddComponent<GeneralRewardDialog>();
    dialog.Mask = &B::DimMask(root);
    GameObject& panel = B::DialogPanel(root, {820, 900}, RewardTexts::YouGot);
    dialog.container = &panel.GetTransform();
    Glow(panel, {0, 150}, 460);
    dialog.imgIcon = &B::Picture(panel, "Icon", "chest", B::Centre, {0, 150}, {320, 320});
    dialog.textCount = &B::Title(panel, "Count", LabelText::None(), 96, B::Centre, {0, -110}, {640, 130});
    B::FitOneLine(*dialog.textCount);
    engine::ui::Button& get =
        B::Button(panel, "GetButton", RewardTexts::Claim, B::Bottom, {0, 110}, {440, 140}, FormStyle::Green);
    Bind(get, dialog, &GeneralRewardDialog::OnClickGet);
}

} // namespace Quindle
