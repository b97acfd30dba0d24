// The store upgrade screen (form 10042): the store's level cell and a panel per waiter slot chosen by tabs.
// The camera zooms onto the player while it is open; on the second floor the first waiter must be hired
// before the screen can be closed, a hand pointing the way.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui

namespace Quindle
{

class StoreLevelUpgradeCell;
class StorePorterUpgradeCell;
class StorePorterUpgradeClickCell;

class UIStoreUpgrade : public BaseDialog
{
public:
    static constexpr int GuidedStage = 2;
    static void BuildLayout(engine::GameObject& root);

    engine::Ref<StoreLevelUpgradeCell> StoreLevelUpgradeCell_;
    std::vector<engine::Ref<StorePorterUpgradeCell>> PorterUpgradeCells;
    std::vector<engine::Ref<StorePorterUpgradeClickCell>> PorterUpgradeClickCells;
    engine::Ref<engine::ui::Text> TitleTxt;
    engine::Ref<engine::GameObject> maskClickObj;
    engine::Ref<engine::ui::Button> ClickBg, CloseButton;

    using BaseDialog::Close;
    void Close() override;
    // Shows waiter `k`'s panel and lights its tab.
    void ChooseTab(int k);
    // Shows the first waiter not hired yet (the first when all are).
    void ChooseHireCell();
    void RefreshGuide();
    // The slot the guide points at: on the second floor the first one not hired; -1 otherwise.
    int GuidedSlot() const;
    // Whether the close controls work now.
    bool CanClose() const;

protected:
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Quindle
