// File helpers over the engine's crash-safe writes.
#include "game/core/FileTool.h"

#include <filesystem>
#include <system_error>

#include "engine/formats/FileUtil.h"

namespace Quindle
{

bool FileTool::FileExists(const std::string& path)
{
    // The error_code overload turns a failed lookup into false instead of an exception. A folder
    // at the path also gives false.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool FileTool::EnsureDirectoryFor(const std::string& filePath)
{
    if (filePath.empty()) return true;
    const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
    // A bare name such as "a.bin" has an empty parent path, so there is no folder to make and that
    // counts as success.
    if (folder.empty()) return true;
    std::string error;
    return engine::FileUtil::EnsureDirectory(folder, &error);
}

bool FileTool::WriteAllBytes(const std::string& filePath, std::span<const std::uint8_t> bytes,
                             std::string* error)
{
    return engine::FileUtil::WriteAllBytes(filePath, bytes, error);
}

} // namespace Quindle
