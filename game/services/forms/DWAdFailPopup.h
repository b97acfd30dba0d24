// The page-stack dialog that tells the player an advert failed: a title, a message and a confirm button over
// a mask. Nothing opens it yet; its confirm button does nothing.
#pragma once

#include <string>

#include "game/ui/PageBase.h"

namespace Quindle
{

class DWAdFailPopupBase : public Common::Dialog
{
public:
    Common::PageItem Mask;
    Common::PageItem Panel;
    Common::PageItem ComfirmBtn;
    Common::PageItem Text;
    Common::PageItem TitleText;
    Common::PageItem BodyText;

    virtual void PressComfirmBtn() {}

protected:
    void InitItems() override;
};

class DWAdFailPopup : public DWAdFailPopupBase
{
public:
    // The popup's look: the named children the base binds.
    static void BuildTemplate(engine::GameObject& root);

    // Shown the next time the popup fills its content.
    void SetData(const std::string& title, const std::string& message);
    void PressComfirmBtn() override {}

protected:
    void SetContent() override;

private:
    std::string m_title;
    std::string m_message;
};

} // namespace Quindle
