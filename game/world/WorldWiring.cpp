/*
 * Keeps a bare pointer to the object given last, with a blank static before that.
 */
#include "game/world/WorldWiring.h"

namespace Quindle
{

namespace
{
WorldWiring* s_used = nullptr;
} // namespace

WorldWiring& WorldWiring::Get()
{
    static WorldWiring blank;
    return s_used ? *s_used : blank;
}

void WorldWiring::Use(WorldWiring& wiring)
{
    s_used = &wiring;
}

} // namespace Quindle
