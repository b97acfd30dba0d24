// The game's one list of its features. Each feature registers itself (its proxies, forms, steps and parts of
// the seams) from its own folder; start-up reads the registry at each moment that a part is due.
#pragma once

#include "game/core/GameRegistry.h"
#include "game/core/ProxyManager.h"

namespace Quindle
{

struct WorldServices;

struct GameFeatures
{
    // Every feature registered, in the list's order: made at the first ask, for the whole run.
    static const GameRegistry& Registry();
    // What the features serve every world start-up builds (nothing when none serves it anything).
    static const WorldServices& Services();
    // The features' proxies (keeping the context), and the joins over them that are due once they are all
    // there.
    static void InitProxies(ProxyContext context);
};

} // namespace Quindle
