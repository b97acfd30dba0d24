// The vendor services the game's managers talk to: set once at start (the local stand-ins on a desktop),
// reached by the managers only through the services' interfaces.
#pragma once

#include <functional>

namespace sdk::ads
{
class IAdsSdk;
}
namespace sdk::purchases
{
class IPurchasesSdk;
}
namespace sdk::remoteconfig
{
class IRemoteConfig;
}
namespace sdk::bridge
{
class IMakerSdk;
class IHostActivity;
} // namespace sdk::bridge
namespace sdk::attribution
{
class IAttribution;
}

namespace Quindle
{

class ServiceHub
{
public:
    struct Services
    {
        sdk::ads::IAdsSdk* ads = nullptr;
        sdk::purchases::IPurchasesSdk* purchases = nullptr;
        sdk::remoteconfig::IRemoteConfig* remoteConfig = nullptr;
        sdk::bridge::IMakerSdk* maker = nullptr;
        sdk::bridge::IHostActivity* host = nullptr;
        sdk::attribution::IAttribution* attribution = nullptr;
        // Advances every service by real seconds (their callbacks run from it).
        std::function<void(double realSeconds)> pump;
    };

    static void Install(Services services);
    // Forgets the services (their owner is going away).
    static void Clear();
    static bool Installed();

    // Null while no service of that kind is installed; callers treat that as the service being unavailable.
    static sdk::ads::IAdsSdk* Ads();
    static sdk::purchases::IPurchasesSdk* Purchases();
    static sdk::remoteconfig::IRemoteConfig* RemoteConfig();
    static sdk::bridge::IMakerSdk* Maker();
    static sdk::bridge::IHostActivity* Host();
    static sdk::attribution::IAttribution* Attribution();

    static void Pump(double realSeconds);

private:
    static Services& Current();
};

} // namespace Quindle
