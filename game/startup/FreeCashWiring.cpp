// The free cash gift's manager.
#include "game/startup/FreeCashWiring.h"

#include "game/meta/freecash/FreeCashGiftManager.h"

namespace Quindle
{

void FreeCashWiring::Wire()
{
    // Made now, so that it hears the world's start.
    FreeCashGiftManager::Instance();
}

} // namespace Quindle
