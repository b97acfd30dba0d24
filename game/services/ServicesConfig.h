// The settings the vendor services are started with (the ads network's key), kept out of the code.
#pragma once

#include <string>

namespace Quindle
{

// Read from the built-in "Configs/ServicesConfig.csv" (rows in the global configuration's form) the first
// time a value is asked for: a service may start before the global configuration has loaded, and must
// not start without its settings. The file is read again only when the asset root changes.
class ServicesConfig
{
public:
    static constexpr const char* ResourcePath = "Configs/ServicesConfig.csv";
    // The ads mediation network's key for this app.
    static constexpr const char* AdsSdkKey = "Ads.SdkKey";

    // The value of `name`; empty, with the file and the name in the log, when it is not there.
    static std::string GetString(const std::string& name);
    // Why the file could not be used; empty when it was read.
    static const std::string& Problem();
};

} // namespace Quindle
