// Facts about the running application that the entry sets once: version text and data folder.
#pragma once

#include <string>

namespace Quindle
{

struct AppInfo
{
    // "1.2.3"; the entry sets it from the build.
    static inline std::string Version;
    // The persistent data folder (saves, logs); the entry sets it from the runner.
    static inline std::string DataFolder;
};

} // namespace Quindle
