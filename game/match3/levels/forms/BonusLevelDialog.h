// The dialog before the bonus level.
#pragma once

#include <optional>

#include "game/match3/levels/forms/LevelGoalDialog.h"
#include "game/ui/BaseDialog.h"

namespace Pombrel::Game::Common
{

// Form 10323.
class BonusLevelDialog : public Quindle::BaseDialog
{
public:
    static void BuildLayout(engine::GameObject& root);
    void OnPlayButtonPressed();
    void OnCloseButtonPressed();

    // Set anew by each open. It is empty when the user data is not a LevelGoalDialogData, and both
    // button handlers then use a default-built one.
    std::optional<LevelGoalDialogData> data;

protected:
    void OnOpen(const framework::UserData& userData) override;
};

} // namespace Pombrel::Game::Common
