// Facts about the running application that the entry sets once: version text, data folder and
// whether the developer panel may open.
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
    // A testers' run, whose developer panel may open (quindle --debug-panel); the entry sets it from the
    // runner.
    static inline bool DebugPanel = false;
};

} // namespace Quindle
