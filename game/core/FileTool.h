// File steps of the download task: existence, the folder of a file, whole-file writes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Quindle
{

class FileTool
{
public:
    static bool FileExists(const std::string& path);
    // Creates the folder part of a non-empty path when it is missing; false when it could not.
    static bool EnsureDirectoryFor(const std::string& filePath);
    // Creates or replaces the file; a reader sees the old file or the whole new one, never a part.
    static bool WriteAllBytes(const std::string& filePath, std::span<const std::uint8_t> bytes,
                              std::string* error = nullptr);
};

} // namespace Quindle
