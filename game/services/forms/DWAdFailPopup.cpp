// The ad-fail popup.
#include "game/services/forms/DWAdFailPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/services/forms/TableTexts.h"
#include "game/ui/PageStack.h"

namespace Quindle
{

// Binds the members by child name, so these names have to match the ones BuildTemplate gives its
// objects.
void DWAdFailPopupBase::InitItems()
{
    Common::Dialog::InitItems();
    Mask = Item("Mask");
    Panel = Item("Panel");
    ComfirmBtn = Item("ComfirmBtn");
    Text = Item("Text");
    TitleText = Item("TitleText");
    BodyText = Item("BodyText");
    if (auto* b = FindCom<engine::ui::Button>("Panel/ComfirmBtn"))
    {
        // The listener tests its reference before the call, so a press does nothing once the popup
        // is gone. The call is virtual and reaches the derived popup's handler.
        const engine::Ref<DWAdFailPopupBase> self(this);
        b->onClick.AddListener(
            [self]
            {
                if (self) self->PressComfirmBtn();
            });
    }
}

// Only stores the texts; what is on screen stays as it was until SetContent runs again.
void DWAdFailPopup::SetData(const std::string& title, const std::string& message)
{
    m_title = title;
    m_message = message;
}

void DWAdFailPopup::SetContent()
{
    DWAdFailPopupBase::SetContent();
    // Table texts go in first, so the title and message set by the caller have the last word.
    if (Root)
        if (const TableTexts* texts = Root->GetComponent<TableTexts>()) texts->Apply();
    if (auto* t = TitleText.Get<engine::ui::Text>()) t->text = m_title;
    if (auto* t = BodyText.Get<engine::ui::Text>()) t->text = m_message;
}

void DWAdFailPopup::PressComfirmBtn()
{
    if (PageStack* stack = PageStack::Instance()) stack->Close<DWAdFailPopup>(true);
}

} // namespace Quindle
