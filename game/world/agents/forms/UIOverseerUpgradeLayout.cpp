// The overseer upgrade screen's layout: a titled panel with its two rows.
#include "game/ui/FormBuilder.h"
#include "game/world/agents/forms/UICommonUpgradeItem.h"
#include "game/world/agents/forms/UIOverseerUpgrade.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the overseer screen's panel, close button and two rows, and stores the rows in the form.
// FreshItems adds 3 to a row's place to get its upgrade kind, so the hiring row must come before
// the speed row.
void UIOverseerUpgrade::BuildLayout(GameObject& root)
{
    root.SetName("UIOverseerUpgrade");
    auto& form = root.AddComponent<UIOverseerUpgrade>();
    GameObject& panel = B::DialogBase(root, form, {960, 920}, TextId{55005});
    const Ref<UIOverseerUpgrade> self(&form);
    B::CloseButton(panel, "CloseButton")
        .onClick.AddListener(
            [self]
            {
                if (self) self->Close();
            });
    form.items.emplace_back(
        &UICommonUpgradeItem::BuildRow(panel, "Item0", -190, TextId{55006}, "upgrade_overseer"));
    form.items.emplace_back(
        &UICommonUpgradeItem::BuildRow(panel, "Item1", -520, TextId{55007}, "upgrade_shoes"));
}

} // namespace Quindle
