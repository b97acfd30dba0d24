// The advert prompt's layout: a video in a halo, the description, and the watch button.
#include "game/services/forms/AdDialogUI.h"

#include "engine/ui/UIFactory.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/forms/ServiceLayout.h"

namespace Quindle
{

using namespace ServiceLayout;

// Builds the prompt and hands its two labels to the dialog as desText and adText. Both start with
// wording from the text table; OnOpen then replaces it with the opener's, so a prompt opened
// without data keeps the table's.
void AdDialogUI::BuildLayout(GameObject& root)
{
    root.SetName("AdDialog");
    auto& dialog = root.AddComponent<AdDialogUI>();
    GameObject& panel = TitledDialog(root, dialog, {920, 860}, ServiceTextIds::FreeReward);
    // Bound to OnClickClose rather than straight to Close, so the opener's close action runs
    // before the dialog goes.
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &AdDialogUI::OnClickClose);
    // A radius of 125 on a side of 250 makes the box round.
    RoundedBox& halo = B::Box(panel, "IconBack", B::Top, {0, -150}, {250, 250},
                              Color::FromBytes(236, 222, 255), Color::FromBytes(208, 180, 255), 125);
    halo.raycastTarget = false;
    Icon(halo.GetGameObject(), "Icon", "video", B::Centre, {0, 0}, 190, Color::FromBytes(170, 110, 240));
    dialog.desText = &TextLabel(root, panel, "Description", ServiceTextIds::WatchForReward, 46,
                                FormStyle::Ink, TextAnchor::MiddleCenter, B::Centre, {0, -70}, {780, 200});
    engine::ui::Text* label = nullptr;
    engine::ui::Button& watch = TextButton(root, panel, "AdButton", ServiceTextIds::Watch, B::Bottom, {0, 70},
                                           {440, 150}, FormStyle::Green, &label);
    Icon(watch.GetGameObject(), "Video", "video", {0, 0.5f}, {70, 8}, 84, Color::FromBytes(170, 110, 240));
    // The caption is moved right and narrowed to 300 of the button's 440 to balance the icon on
    // the left.
    engine::ui::RectTransform& caption = engine::ui::RectOf(label->GetGameObject());
    caption.SetAnchoredPosition({46, 8});
    caption.SetSizeDelta({300, 150});
    dialog.adText = label;
    Bind(watch, dialog, &AdDialogUI::OnClickAd);
}

} // namespace Quindle
