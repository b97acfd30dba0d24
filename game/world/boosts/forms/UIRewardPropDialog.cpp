// The free first reward of the reward pickups' dialogs.
#include "game/world/boosts/forms/UIRewardPropDialog.h"

#include "engine/core/GameObject.h"

namespace Quindle
{

// Swaps a reward dialog between its plain state, with the close button showing, and its free
// state, where the free button replaces it. Refreshing starts from the plain state, which also
// drops old click listeners, so one press gives one reward.
void UIRewardPropDialog::HideButtonFirstReward()
{
    if (engine::ui::Button* button = ButtonFirstReward.Get())
    {
        button->onClick.RemoveAllListeners();
        button->GetGameObject().SetActive(false);
    }
    if (engine::GameObject* close = CloseBtnObj.Get()) close->SetActive(true);
}

void UIRewardPropDialog::ReFreshButtonFirstReward(RewardPropFirstFreeType type)
{
    HideButtonFirstReward();
    if (!ABTestManager::GetIsRewardPropFirstFree(type)) return;
    engine::ui::Button* button = ButtonFirstReward.Get();
    if (!button) return;
    button->GetGameObject().SetActive(true);
    if (engine::GameObject* close = CloseBtnObj.Get()) close->SetActive(false);
    engine::Ref<UIRewardPropDialog> self(this);
    button->onClick.AddListener(
        [self, type]
        {
            UIRewardPropDialog* dialog = self.Get();
            if (!dialog) return;
            // The reward comes before the mark, since a dialog's OnRewardClick may still ask
            // whether the claim is free, as the cash box does.
            dialog->OnRewardClick();
            ABTestManager::SetRewardPropFirstFreeDone(type);
        });
}

} // namespace Quindle
