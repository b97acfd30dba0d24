// The page-stack dialog that tells the player an advert failed: a title, a message and a confirm button over
// a mask. Nothing in the game opens it yet; confirming closes it.
#pragma once

#include <string>

#include "game/ui/PageBase.h"

namespace Quindle
{

class DWAdFailPopupBase : public Common::Dialog
{
public:
    Common::UIItem Mask;
    Common::UIItem Panel;
    Common::UIItem ComfirmBtn;
    Common::UIItem Text;
    Common::UIItem TitleText;
    Common::UIItem BodyText;

    virtual void PressComfirmBtn() {}

protected:
    void InitItems() override;
};

class DWAdFailPopup : public DWAdFailPopupBase
{
public:
    static constexpr const char* TemplateName = "DWAdFailPopup";
    // The popup's look, the template "UI/DWAdFailPopup": the named children the base binds.
    static void BuildTemplate(engine::GameObject& root);

    // Shown the next time the popup fills its content.
    void SetData(const std::string& title, const std::string& message);
    // Takes the popup off the page stack.
    void PressComfirmBtn() override;

protected:
    void SetContent() override;

private:
    std::string m_title;
    std::string m_message;
};

} // namespace Quindle
