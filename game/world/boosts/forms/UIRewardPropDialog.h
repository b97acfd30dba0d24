// The base of the dialogs that grant a reward pickup's reward (the cash box, double revenue): the first
// reward of a kind can be free, through a button that stands in for the close button until it is used.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "game/services/ABTestManager.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

class UIRewardPropDialog : public BaseDialog
{
public:
    engine::Ref<engine::ui::Button> ButtonFirstReward;
    engine::Ref<engine::GameObject> CloseBtnObj;

    // Grants the dialog's reward; the derived dialog says what that is.
    virtual void OnRewardClick() {}

protected:
    // Shows the free button (and hides the close button) while the first reward of `type` is still free; its
    // click grants the reward and then marks the free one used.
    void ReFreshButtonFirstReward(RewardPropFirstFreeType type);
    // Hides the free button and shows the close button.
    void HideButtonFirstReward();
};

} // namespace Quindle
