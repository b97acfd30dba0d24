// The cover's turning sign.
#include "game/ui/forms/UILaunchCandy.h"

#include "game/ui/forms/LoadingUI.h"

namespace Quindle
{

void UILaunchCandy::Start()
{
    UGuiForm::Start();
    if (engine::Transform* t = loading.Get()) LoadingUI::Spin(*t, LoadingUI::TurnSeconds / 4);
}

} // namespace Quindle
