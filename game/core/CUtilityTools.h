// Device checks of the no-network dialog.
#pragma once

namespace Quindle::CUtility
{

class Tools
{
public:
    // True when the device has any way out: a network interface other than loopback that is up.
    static bool HasNetwork();
};

} // namespace Quindle::CUtility
