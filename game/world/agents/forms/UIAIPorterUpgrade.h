// The porter upgrade screen (form 10029), opened from the porter leader: three rows, the number of porters,
// their speed and their load, bought with cash, an advert or diamonds.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/world/agents/forms/UICommonUpgradeView.h"

namespace Quindle
{

class UICommonUpgradeItem;

class UIAIPorterUpgrade : public UICommonUpgradeView
{
public:
    static void BuildLayout(engine::GameObject& root);

    // One row per kind in kind order: number, speed, capacity.
    std::vector<engine::Ref<UICommonUpgradeItem>> items;

    void FreshItems() override;
    // The cash price of every row: 100 x (world level - 1).
    static int CashPrice();
    using BaseDialog::Close;
    void Close() override;

protected:
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Quindle
