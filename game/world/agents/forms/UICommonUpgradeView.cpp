// Opening stops the character and fills the rows; the default prices.
#include "game/world/agents/forms/UICommonUpgradeView.h"

#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/world/player/Joystick.h"

namespace Quindle
{

// Sets the default prices and the opening order: the base dialog opens, an existing joystick stops
// the character, then FreshItems, being virtual, fills the rows of the dialog that was opened.
// Cash grows with the player's level and is 0 at level 1.
int UICommonUpgradeView::GetPayCashNumBtn1(int level) const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int playerLevel = user ? user->Level() : 1;
    const int factor = level == 2 ? 300 : level == 1 ? 200 : 100;
    return factor * (playerLevel - 1);
}

int UICommonUpgradeView::GetDiamondValueBtn2(int level) const
{
    if (level <= 0) return 30;
    if (level == 1) return 50;
    if (level == 2) return 100;
    // Level 3 costs 200, level 4 costs 300.
    return 100 * level - 100;
}

void UICommonUpgradeView::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    if (Joystick* joystick = Joystick::Existing()) joystick->StopBossMoving();
    FreshItems();
}

} // namespace Quindle
