// The porter upgrade screen's layout: a titled panel with its three rows.
#include "game/ui/FormBuilder.h"
#include "game/world/agents/forms/UIAIPorterUpgrade.h"
#include "game/world/agents/forms/UICommonUpgradeItem.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the porter screen's panel, close button and three rows, and stores the rows in the form.
// FreshItems turns a row's place in items into its upgrade kind, so reordering the table of titles
// would put them over the wrong upgrades.
void UIAIPorterUpgrade::BuildLayout(GameObject& root)
{
    root.SetName("UIAiPorterUpgrade");
    auto& form = root.AddComponent<UIAIPorterUpgrade>();
    GameObject& panel = B::DialogBase(root, form, {960, 1240}, TextId{55001});
    const Ref<UIAIPorterUpgrade> self(&form);
    B::CloseButton(panel, "CloseButton")
        .onClick.AddListener(
            [self]
            {
                if (self) self->Close();
            });
    const struct
    {
        TextId title;
        const char* icon;
    } rows[] = {
        {TextId{55002}, "upgrade_porter"}, {TextId{55003}, "upgrade_shoes"}, {TextId{55004}, "upgrade_cart"}};
    // Rows stand 330 apart: y is -190, -520 and -850.
    for (int i = 0; i < 3; ++i)
        form.items.emplace_back(&UICommonUpgradeItem::BuildRow(
            panel, "Item" + std::to_string(i), -190 - i * 330.0f, rows[i].title, rows[i].icon));
}

} // namespace Quindle
