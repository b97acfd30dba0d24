// The confirm dialog: a message with a confirm button and, when there is a cancel action, a cancel button.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/forms/CommonDialogData.h"

namespace Quindle
{

// Opened with a std::shared_ptr<CommonDialogData>.
class UICommonDialog : public UGuiForm
{
public:
    engine::Ref<engine::ui::Text> m_ContextText;
    engine::Ref<engine::ui::Text> m_ConfirmText;
    engine::Ref<engine::ui::Text> m_CancelText;
    engine::Ref<engine::GameObject> m_ConfirmGo;
    engine::Ref<engine::GameObject> m_CancelGo;

    void OnConfirm();
    void OnCancel();
    const std::shared_ptr<CommonDialogData>& DialogData() const { return m_DialogData; }

protected:
    void OnOpen(const framework::UserData& userData) override;

private:
    std::shared_ptr<CommonDialogData> m_DialogData;
};

} // namespace Quindle
