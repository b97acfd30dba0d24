// The parameters of a dialog shown by the platform rather than by a form.
#pragma once

#include <any>
#include <functional>
#include <string>

namespace Quindle
{

struct DialogParams
{
    int Mode = 0;
    std::string Title;
    std::string Message;
    bool PauseGame = false;
    std::string ConfirmText;
    std::function<void(const std::any&)> OnClickConfirm;
    std::string CancelText;
    std::function<void(const std::any&)> OnClickCancel;
    std::string OtherText;
    std::function<void(const std::any&)> OnClickOther;
    std::string UserData;
};

} // namespace Quindle
