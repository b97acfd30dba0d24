// Joins the services' view of the player (PlayerAccount) to the player's proxies.
#pragma once

namespace Quindle
{

// Idempotent; the proxies are read at each call, so it may come before they are made.
void JoinPlayerAccount();

} // namespace Quindle
