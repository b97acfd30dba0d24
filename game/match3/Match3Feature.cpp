// The puzzle's proxies.
#include "game/match3/Match3Feature.h"

#include "game/core/GameRegistry.h"
#include "game/match3/levels/ThreeMatchProxy.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"

namespace Quindle
{

void Match3Feature::Register(GameRegistry& registry)
{
    registry.AddProxy<Pombrel::Game::Common::ThreeMatchUserProxy>();
    registry.AddProxy<Pombrel::Game::Common::ThreeMatchProxy>();
}

} // namespace Quindle
