// The advert prompt.
#include "game/services/forms/AdDialogUI.h"

#include "game/services/forms/TableTexts.h"

namespace Quindle
{

void AdDialogUI::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    if (const TableTexts* texts = GetComponent<TableTexts>()) texts->Apply();
    const auto* data = framework::UserDataAs<AdDialogData>(userData);
    adDialogData = data ? std::optional<AdDialogData>(*data) : std::nullopt;
    if (!adDialogData) return;
    if (desText) desText->text = adDialogData->description;
    if (adText) adText->text = adDialogData->adText;
}

void AdDialogUI::OnClickAd()
{
    // The action may open other forms or close this one; it runs on a copy.
    const std::optional<AdDialogData> data = adDialogData;
    if (data && data->OnClickAd) data->OnClickAd();
    Close();
}

void AdDialogUI::OnClickClose()
{
    const std::optional<AdDialogData> data = adDialogData;
    if (data && data->OnClickClose) data->OnClickClose();
    Close();
}

} // namespace Quindle
