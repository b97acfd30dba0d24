// The installed vendor services.
#include "game/services/ServiceHub.h"

namespace Quindle
{

ServiceHub::Services& ServiceHub::Current()
{
    // Made on first use, with null services and no pump, so the getters give null before anything
    // is installed.
    static Services services;
    return services;
}

void ServiceHub::Install(Services services)
{
    Current() = std::move(services);
}

void ServiceHub::Clear()
{
    Current() = Services{};
}

bool ServiceHub::Installed()
{
    // Any one of these three is enough; a remote configuration, host or attribution on its own
    // does not count.
    return Current().ads || Current().purchases || Current().maker;
}

sdk::ads::IAdsSdk* ServiceHub::Ads()
{
    return Current().ads;
}
sdk::purchases::IPurchasesSdk* ServiceHub::Purchases()
{
    return Current().purchases;
}
sdk::remoteconfig::IRemoteConfig* ServiceHub::RemoteConfig()
{
    return Current().remoteConfig;
}
sdk::bridge::IMakerSdk* ServiceHub::Maker()
{
    return Current().maker;
}
sdk::bridge::IHostActivity* ServiceHub::Host()
{
    return Current().host;
}
sdk::attribution::IAttribution* ServiceHub::Attribution()
{
    return Current().attribution;
}

void ServiceHub::Pump(double realSeconds)
{
    // A copy: a service's callback may install or clear services.
    const std::function<void(double)> pump = Current().pump;
    // Empty before Install and after Clear, and calling an empty std::function would throw.
    if (pump) pump(realSeconds);
}

} // namespace Quindle
