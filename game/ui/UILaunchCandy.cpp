// The cover's turning sign.
#include "game/ui/UILaunchCandy.h"

#include "game/ui/LoadingUI.h"

namespace Quindle
{

void UILaunchCandy::Start()
{
    UGuiForm::Start();
    if (engine::Transform* t = loading.Get()) LoadingUI::Spin(*t, LoadingUI::TurnSeconds / 4);
}

} // namespace Quindle
