// Thin file and folder calls on full paths, shared by the picture caches. Failures come back as values
// with the reason in `error` (never an exception), so every caller decides what a failure means.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quindle
{

class FileHelper
{
public:
    using Clock = std::chrono::system_clock;

    static bool Exists(const std::string& path);
    // False when there is no file (a folder is not a file); true once it is deleted.
    static bool Delete(const std::string& path, std::string* error = nullptr);
    static bool Copy(const std::string& source, const std::string& destination, std::string* error = nullptr);
    // When the file was last written; none when it cannot be read.
    static std::optional<Clock::time_point> GetLastWriteTime(const std::string& path,
                                                             std::string* error = nullptr);
    static std::optional<std::string> ReadAllText(const std::string& path, std::string* error = nullptr);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path,
                                                                 std::string* error = nullptr);
    // Creates or replaces the file whole: a failed write leaves no partial file and keeps an old one.
    static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> data,
                              std::string* error = nullptr);
};

class DirectoryHelper
{
public:
    static bool Exists(const std::string& path);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool Create(const std::string& path, std::string* error = nullptr);
    // False when there is no folder. A folder with contents is deleted only when `recursive`.
    static bool Delete(const std::string& path, bool recursive, std::string* error = nullptr);
};

} // namespace Quindle
