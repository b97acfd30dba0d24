// The core proxy registry's typed accessors of the puzzle's proxies.
#include "game/core/ProxyManager.h"
#include "game/match3/levels/ThreeMatchProxy.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"

namespace Quindle
{

Pombrel::Game::Common::ThreeMatchUserProxy* ProxyManager::GetThreeMatchUserProxy()
{
    using Pombrel::Game::Common::ThreeMatchUserProxy;
    return Typed<ThreeMatchUserProxy>(ThreeMatchUserProxy::RegistryName);
}
Pombrel::Game::Common::ThreeMatchProxy* ProxyManager::GetThreeMatchProxy()
{
    using Pombrel::Game::Common::ThreeMatchProxy;
    return Typed<ThreeMatchProxy>(ThreeMatchProxy::RegistryName);
}

} // namespace Quindle
