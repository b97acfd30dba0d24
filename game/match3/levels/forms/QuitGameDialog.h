// The dialog that asks whether to leave the match-3 level.
#pragma once

#include <functional>
#include <optional>

#include "game/ui/BaseDialog.h"

namespace Quindle
{

struct QuitGameDialogData
{
    int levelNum = 0;
    int levelType = 0; // the match-3 level type
    std::function<void()> ConfirmBlock;
};

// Form 10303, opened by the match-3 scene with a QuitGameDialogData.
class QuitGameDialog : public BaseDialog
{
public:
    // Builds the form's template under `root`: the objects, their look and the links to this component.
    static void BuildLayout(engine::GameObject& root);
    // Runs the scene's quit action, then closes at once.
    void OnConfirmBtnClick();
    // Both close at once and hide the scene's settings page if it shows.
    void OnCloseBtnClick();
    void OnContinueBtnClick();
    const std::optional<QuitGameDialogData>& Data() const { return data; }

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    void CloseAndHideSettings();

    std::optional<QuitGameDialogData> data;
};

} // namespace Quindle
