// The two-choice dialog.
#include "game/ui/forms/SelectionDialogUI.h"

namespace Quindle
{

// Fills the two-choice dialog from a record and runs the record's action for the button pressed.
// Create moves its arguments into a record, OnOpen copies that record into the dialog, and the
// click handlers read the copy, so the opener need not keep its own.
SelectionDialogData SelectionDialogData::Create(std::string _description, std::string _yes, std::string _no,
                                                engine::SpritePtr _sprite, std::function<void()> _OnClickYes,
                                                std::function<void()> _OnClickNo)
{
    SelectionDialogData d;
    d.description = std::move(_description);
    d.yesText = std::move(_yes);
    d.noText = std::move(_no);
    d.iconSprite = std::move(_sprite);
    d.OnClickYes = std::move(_OnClickYes);
    d.OnClickNo = std::move(_OnClickNo);
    return d;
}

void SelectionDialogUI::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Opening without a record of this type keeps the one from the previous opening.
    if (const auto* d = framework::UserDataAs<SelectionDialogData>(userData)) selectionDialogData = *d;
    if (!selectionDialogData) return;
    if (desText) desText->text = selectionDialogData->description;
    if (yesText) yesText->text = selectionDialogData->yesText;
    if (noText) noText->text = selectionDialogData->noText;
    if (iconImage) iconImage->sprite = selectionDialogData->iconSprite;
}

void SelectionDialogUI::OnClickYes()
{
    // Calling an empty std::function throws, so a missing action is skipped and the button just
    // closes the dialog.
    if (selectionDialogData && selectionDialogData->OnClickYes) selectionDialogData->OnClickYes();
    Close();
}

void SelectionDialogUI::OnClickNo()
{
    if (selectionDialogData && selectionDialogData->OnClickNo) selectionDialogData->OnClickNo();
    Close();
}

} // namespace Quindle
