// Device checks of the no-network dialog.
#pragma once

#include <optional>

namespace Quindle::CUtility
{

class Tools
{
public:
    // True when the device has any way out: a network interface other than loopback that is up.
    static bool HasNetwork();
    // Tests say whether there is a network; nothing goes back to asking the device.
    static void SetNetworkForTests(std::optional<bool> reachable);
};

} // namespace Quindle::CUtility
