// The overseer upgrade screen (form 10030), opened from the overseer leader's platform: two rows, the number
// of overseers and their speed.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/world/agents/forms/UICommonUpgradeView.h"

namespace Quindle
{

class UICommonUpgradeItem;

class UIOverseerUpgrade : public UICommonUpgradeView
{
public:
    static void BuildLayout(engine::GameObject& root);

    // Row 0 the number of overseers, row 1 their speed.
    std::vector<engine::Ref<UICommonUpgradeItem>> items;
    int CBBulidingId = 0;

    void FreshItems() override;
    using BaseDialog::Close;
    void Close() override;

protected:
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Quindle
