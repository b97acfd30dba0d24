// Where the program's own files lie (its assets, its modules), found beside the program itself: a build
// tree, an installed copy and a copy moved elsewhere all run without being told.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine
{

class ProgramFolders
{
public:
    // The folder of the running program; empty when the system does not say.
    static std::filesystem::path ProgramDir();
    // The first of `candidates` (relative to `from`, or absolute) that holds `probe`, as a clean absolute
    // path; empty when none does.
    static std::filesystem::path FindBeside(const std::filesystem::path& from,
                                            const std::vector<std::filesystem::path>& candidates,
                                            const std::filesystem::path& probe);

    // The folder the modules (the web view, the video decoder) are opened from: QUINDLE_MODULE_DIR of the
    // environment, else the folder set at start, else `fallback` (the build's own).
    static std::string ModuleDir(const std::string& fallback);
    static void SetModuleDir(const std::filesystem::path& dir);
};

} // namespace engine
