// The world's floor dialogs.
#include "game/world/forms/SuccessDialog.h"

#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"

namespace Pombrel::Game::Common
{

// Next adds one user level, if there is a UserProxy, before closing; Retry closes and leaves the
// level alone.
void SuccessDialog::OnClickNext()
{
    if (Quindle::UserProxy* user = Quindle::ProxyManager::Get<Quindle::UserProxy>()) user->AddLevel(1);
    Close();
}

void FailDialog::OnClickRetry()
{
    Close();
}

} // namespace Pombrel::Game::Common
