// The program's folder from the system, and the folders found relative to it.
#include "engine/core/ProgramFolders.h"

#include <cstdlib>
#include <mutex>

namespace engine
{

namespace
{
// Finds the running program's folder through /proc and tests candidate folders for a probe entry,
// while the module folder, shared by the whole process, sits behind a mutex and gives way to the
// environment.
std::mutex g_mutex;
std::filesystem::path g_moduleDir;
} // namespace

std::filesystem::path ProgramFolders::ProgramDir()
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path ProgramFolders::FindBeside(const std::filesystem::path& from,
                                                 const std::vector<std::filesystem::path>& candidates,
                                                 const std::filesystem::path& probe)
{
    for (const std::filesystem::path& candidate : candidates)
    {
        if (candidate.empty()) continue;
        const std::filesystem::path folder = candidate.is_absolute() ? candidate : from / candidate;
        std::error_code ec;
        // With the error code overload, a candidate that cannot be examined counts as absent
        // instead of throwing, so the search goes on to the next.
        if (!std::filesystem::exists(folder / probe, ec)) continue;
        const std::filesystem::path clean = std::filesystem::weakly_canonical(folder, ec);
        return ec ? folder.lexically_normal() : clean;
    }
    return {};
}

std::string ProgramFolders::ModuleDir(const std::string& fallback)
{
    // A variable that is set but empty counts as unset; otherwise it wins even over SetModuleDir.
    if (const char* dir = std::getenv("QUINDLE_MODULE_DIR"); dir && *dir) return dir;
    std::lock_guard lock(g_mutex);
    return g_moduleDir.empty() ? fallback : g_moduleDir.string();
}

void ProgramFolders::SetModuleDir(const std::filesystem::path& dir)
{
    std::lock_guard lock(g_mutex);
    g_moduleDir = dir;
}

} // namespace engine
