// The account the services reach.
#include "game/services/PlayerAccount.h"

namespace Quindle
{

namespace
{
PlayerAccount* s_joined = nullptr;
} // namespace

PlayerAccount& PlayerAccount::Get()
{
    static PlayerAccount empty;
    return s_joined ? *s_joined : empty;
}

void PlayerAccount::Join(PlayerAccount* account)
{
    s_joined = account;
}

} // namespace Quindle
