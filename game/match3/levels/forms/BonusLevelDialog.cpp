// The bonus level's dialog.
#include "game/match3/levels/forms/BonusLevelDialog.h"

#include "game/core/UIServices.h"
#include "game/ui/UIComponentExtend.h"

namespace Pombrel::Game::Common
{

// Keeps the goal data the form is opened with and runs its play or close action when the matching
// button is pressed. Play runs the action and then closes the form, while the close button closes
// first and runs its action afterwards.
void BonusLevelDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    const auto* d = framework::UserDataAs<LevelGoalDialogData>(userData);
    data = d ? std::optional(*d) : std::nullopt;
}

void BonusLevelDialog::OnPlayButtonPressed()
{
    const LevelGoalDialogData d = data.value_or(LevelGoalDialogData{});
    if (d.playAction) d.playAction();
    if (framework::UIManager* ui = Quindle::UIServices::Get().ui)
        Quindle::UIComponentExtend::CloseUIForm(*ui, *this);
}

void BonusLevelDialog::OnCloseButtonPressed()
{
    // A copy taken before the close, so the action that runs after it does not depend on data,
    // which another open would replace.
    const LevelGoalDialogData d = data.value_or(LevelGoalDialogData{});
    if (framework::UIManager* ui = Quindle::UIServices::Get().ui)
        Quindle::UIComponentExtend::CloseUIForm(*ui, *this);
    if (d.closeAction) d.closeAction();
}

} // namespace Pombrel::Game::Common
