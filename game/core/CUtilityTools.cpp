// The network reachability check on the device's interfaces.
#include "game/core/CUtilityTools.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Quindle::CUtility
{

namespace
{
// Answers whether some non-loopback IPv4 or IPv6 interface is up and running, by walking the
// system's interface list. A stored override is returned instead of asking the device, and storing
// an empty one brings the device check back.
std::optional<bool> g_networkForTests;
}

void Tools::SetNetworkForTests(std::optional<bool> reachable)
{
    g_networkForTests = reachable;
}

bool Tools::HasNetwork()
{
    if (g_networkForTests) return *g_networkForTests;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next)
    {
        // getifaddrs may list an interface without an address, so this test has to come before
        // sa_family is read.
        if (!a->ifa_addr) continue;
        const int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        found = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

} // namespace Quindle::CUtility
