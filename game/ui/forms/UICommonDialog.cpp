// The confirm dialog's texts and buttons.
#include "game/ui/forms/UICommonDialog.h"

namespace Quindle
{

void UICommonDialog::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    const auto* data = framework::UserDataAs<std::shared_ptr<CommonDialogData>>(userData);
    if (!data || !*data)
    {
        m_DialogData.reset();
        Close();
        return;
    }
    m_DialogData = *data;
    if (m_ContextText) m_ContextText->text = m_DialogData->Context();
    if (m_ConfirmText) m_ConfirmText->text = m_DialogData->Confirm();
    const bool cancellable = static_cast<bool>(m_DialogData->CancelEvent());
    if (m_CancelGo) m_CancelGo->SetActive(cancellable);
    if (cancellable && m_CancelText) m_CancelText->text = m_DialogData->Cancel();
}

void UICommonDialog::OnConfirm()
{
    // The record stays alive through its own action even if the action opens the dialog again.
    const auto data = m_DialogData;
    if (data && data->ConfirmEvent()) data->ConfirmEvent()();
    Close();
    m_DialogData.reset();
}

void UICommonDialog::OnCancel()
{
    const auto data = m_DialogData;
    if (data && data->CancelEvent()) data->CancelEvent()();
    Close();
    m_DialogData.reset();
}

} // namespace Quindle
