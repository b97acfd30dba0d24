// The toast opener.
#include "game/ui/MessageManager.h"

#include "framework/ui/UIManager.h"
#include "game/core/UIServices.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

void MessageManager::Toast(const std::string& msg)
{
    if (framework::UIManager* ui = UIServices::UI())
        UIComponentExtend::OpenUIForm(*ui, UIFormType::GlobalToast, framework::UserData(msg), true);
}

} // namespace Quindle
